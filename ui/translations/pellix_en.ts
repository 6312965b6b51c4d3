<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ClockAccessible</name>
    <message>
        <source>时钟 %1</source>
        <extracomment>The status bar&apos;s clock read by a screen reader; %1 is the time it shows.</extracomment>
        <translation>Clock %1</translation>
    </message>
</context>
<context>
    <name>LabelledComboBoxAccessible</name>
    <message>
        <source>%1：选项</source>
        <extracomment>The list that drops down from a list named %1 (its label, &quot;Rows&quot;).</extracomment>
        <translation>%1 options</translation>
    </message>
</context>
<context>
    <name>PlainMessage</name>
    <message>
        <source>Information</source>
        <extracomment>The title of the box that refuses a move the player entered.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A cell of the move grid holds no whole number; %1 quotes it.</extracomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>RowNames</name>
    <message numerus="yes">
        <source>第 %1 行：%n 张，空</source>
        <extracomment>A board row&apos;s name for a screen reader, when the row is empty; %1 is the row&apos;s number, counted from 1.</extracomment>
        <translation>
            <numerusform>Row %1: empty</numerusform>
            <numerusform>Row %1: empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行：%n 张</source>
        <extracomment>A board row&apos;s name for a screen reader; %1 is the row&apos;s number, counted from 1, %n the cards in it.</extracomment>
        <translation>
            <numerusform>Row %1: %n card</numerusform>
            <numerusform>Row %1: %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，有必胜走法</source>
        <extracomment>Added to a row&apos;s name (%1) when the row holds a winning move.</extracomment>
        <translation>%1, has a winning move</translation>
    </message>
    <message numerus="yes">
        <source>%1，留 %n 张</source>
        <extracomment>Added to a row&apos;s name (%1) when the keys choose to leave %n cards in it.</extracomment>
        <translation>
            <numerusform>%1, leave %n card</numerusform>
            <numerusform>%1, leave %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>A row&apos;s name (%1) followed by what the chosen move is worth (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>无法打开浏览器，请手动访问：%1</source>
        <extracomment>A box&apos;s text when no browser took a page; %1 is the page&apos;s address, to copy.</extracomment>
        <translation>Could not open a browser. Go to this address yourself: %1</translation>
    </message>
    <message>
        <source>游戏里也有说明：「%1」</source>
        <extracomment>Under the address no browser took: the same help is in the game, behind the button named %1.</extracomment>
        <translation>The game has this help too: “%1”</translation>
    </message>
</context>
<context>
    <name>pellix::Announcer</name>
    <message>
        <source>。！？!?</source>
        <extracomment>The marks that end a sentence: a sentence said after one ending so follows with no stop put in.</extracomment>
        <translation>。！？!?.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>Two sentences said as one, the first (%1) ending with its own stop.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>Two sentences said as one: the first (%1) gets a stop before the second (%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>pellix::BoardSpeech</name>
    <message numerus="yes">
        <source>留 %n 张</source>
        <extracomment>Said as the keys choose how many cards to leave in their row.</extracomment>
        <translation>
            <numerusform>Leave %n card</numerusform>
            <numerusform>Leave %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>The count left (%1) followed by what that move is worth (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>已打开显示胜负</source>
        <translation>Show Winning Moves on</translation>
    </message>
    <message>
        <source>已关闭显示胜负</source>
        <translation>Show Winning Moves off</translation>
    </message>
</context>
<context>
    <name>pellix::GameNarrator</name>
    <message>
        <source>%1%2</source>
        <comment>after a stop</comment>
        <extracomment>Two parts of the board&apos;s description: the first (%1) ends with its own stop, the second (%2) follows.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>Two parts of the board&apos;s description: what the shown step did (%1), then its caption (%2); the hint and the result follow the same way.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>新的一局。%1</source>
        <extracomment>The board&apos;s description at the start of a game; %1 is the rest of it.</extracomment>
        <translation>New game. %1</translation>
    </message>
    <message>
        <source>新的一局</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>回到第 %1 步</source>
        <extracomment>Said after a take-back; %1 is the step the game is back at.</extracomment>
        <translation>Back to step %1</translation>
    </message>
</context>
<context>
    <name>pellix::GridSpeech</name>
    <message>
        <source>第 %1 行，%2</source>
        <extracomment>A cell of the move grid: %1 is its row, counted from 1; %2 names the cell with its column&apos;s heading (&quot;Enter 5&quot;).</extracomment>
        <translation>Row %1, %2</translation>
    </message>
    <message>
        <source>只有这一列可以输入</source>
        <translation>only this column takes a count</translation>
    </message>
    <message>
        <source>已是第一行</source>
        <translation>first row</translation>
    </message>
    <message>
        <source>已是最后一行</source>
        <translation>last row</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>An arrow key that could not move: %1 is the cell the cursor stays on, %2 why it stayed.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>最多 %n 张，已改为 %n</source>
        <extracomment>A count typed into the move grid was above the row&apos;s bounds and was set to the bound, %n cards.</extracomment>
        <translation>
            <numerusform>At most %n card, set to %n</numerusform>
            <numerusform>At most %n cards, set to %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最少 %n 张，已改为 %n</source>
        <extracomment>A count typed into the move grid was below the row&apos;s bounds and was set to the bound, %n cards.</extracomment>
        <translation>
            <numerusform>At least %n card, set to %n</numerusform>
            <numerusform>At least %n cards, set to %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pellix::MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>牌色</source>
        <translation>Card Co&amp;lor</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>粉</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>灰</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>对手</source>
        <translation>&amp;Opponent</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>The Computer</translation>
    </message>
    <message>
        <source>朋友（两人轮流）</source>
        <translation>A Friend (Taking Turns)</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>R&amp;ule</translation>
    </message>
    <message>
        <source>拿走最后一张牌的输</source>
        <translation>Last Card Loses</translation>
    </message>
    <message>
        <source>拿走最后一张牌的赢</source>
        <translation>Last Card Wins</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>&amp;Take Back</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>从此步继续</source>
        <translation>&amp;Continue from This Step</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>显示胜负</source>
        <translation>Show &amp;Winning Moves</translation>
    </message>
    <message>
        <source>复盘</source>
        <translation>Re&amp;view</translation>
    </message>
    <message>
        <source>说出局面</source>
        <translation>&amp;Describe the Position</translation>
    </message>
    <message>
        <source>再说一遍</source>
        <translation>&amp;Say Again</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>How to play?</source>
        <translation>How to play?</translation>
    </message>
    <message>
        <source>玩法与策略</source>
        <translation>&amp;Rules and Strategy</translation>
    </message>
    <message>
        <source>Donation(捐助 %1)</source>
        <extracomment>The Help menu&apos;s item that opens the page for gifts; %1 is the site&apos;s domain.</extracomment>
        <translation>Donation (%1)</translation>
    </message>
    <message>
        <source>访问 %1</source>
        <extracomment>The Help menu&apos;s item that opens the game&apos;s web site; %1 is its host name.</extracomment>
        <translation>Visit %1</translation>
    </message>
</context>
<context>
    <name>pellix::SettingsNote</name>
    <message>
        <source>下一局生效：按「游戏初始化」开始</source>
        <extracomment>Added to the tooltip of a setting changed during a game.</extracomment>
        <translation>Takes effect next game: press Start Game to begin</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A setting&apos;s tooltip (%1), ending with its stop, and on the next line that the change waits for the next game (%2).</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1。
%2</source>
        <extracomment>A setting&apos;s tooltip (%1), and on the next line that the change waits for the next game (%2).</extracomment>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>设置已改，下一局生效：按「游戏初始化」开始</source>
        <extracomment>The status bar&apos;s note while a setting changed during a game waits for the next game.</extracomment>
        <translation>Settings changed. They take effect next game: press Start Game to begin</translation>
    </message>
</context>
<context>
    <name>pellix::SettingsSpeech</name>
    <message>
        <source>下一局生效</source>
        <translation>Takes effect next game</translation>
    </message>
    <message>
        <source>%1，下一局生效</source>
        <extracomment>A setting chosen from the menu (%1, the item&apos;s caption) waits for the next game.</extracomment>
        <translation>%1, takes effect next game</translation>
    </message>
    <message>
        <source>深度随之改为 %1</source>
        <extracomment>Said after a new row count or mode when the depth followed it; %1 is the new depth.</extracomment>
        <translation>Depth changed to %1</translation>
    </message>
</context>
<context>
    <name>pellix::SettingsTable</name>
    <message>
        <source>牌桌上摆几行牌，3 到 7 行</source>
        <translation>How many rows of cards the table has, 3 to 7</translation>
    </message>
    <message>
        <source>电脑只认识每行不超过这么多张牌的局面；深度不小于最多的一行时，电脑从不失误</source>
        <translation>The computer knows only positions with no more cards in a row than this; at a depth no less than the longest row, it never makes a mistake</translation>
    </message>
    <message>
        <source>第 1 行 3 张，往下每行多 2 张：3、5、7……</source>
        <translation>Row 1 has 3 cards, each row after it 2 more: 3, 5, 7...</translation>
    </message>
    <message>
        <source>每行随机发 1 到“深度”张牌</source>
        <translation>Each row gets 1 to Depth cards at random</translation>
    </message>
    <message>
        <source>你先走第一步</source>
        <translation>You make the first move</translation>
    </message>
    <message>
        <source>电脑先走第一步</source>
        <translation>The computer makes the first move</translation>
    </message>
</context>
</TS>
