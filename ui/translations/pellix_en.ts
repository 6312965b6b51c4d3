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
    <name>CoachTexts</name>
    <message>
        <source>失误：这步之后对手能赢；本来可以%1</source>
        <extracomment>The coach&apos;s sentence when a move gave away a win; %1: the move that would have won (&quot;第 1 行留 2 张&quot;).</extracomment>
        <translation>Mistake: after this move the opponent can win; the winning move was to %1</translation>
    </message>
    <message>
        <source>%1失误：这步之后对手能赢；本来可以%2</source>
        <extracomment>The same between two people; %1: who erred (&quot;甲&quot; or &quot;乙&quot;); %2: the move.</extracomment>
        <translation>%1 made a mistake: after this move the opponent can win; the winning move was to %2</translation>
    </message>
    <message>
        <source>找出必胜走法</source>
        <translation>Find the winning move</translation>
    </message>
    <message>
        <source>%1 规则：%2</source>
        <extracomment>The practice&apos;s caption under the other rule. %1: the question; %2: the rule&apos;s name.</extracomment>
        <translation>%1 Rule: %2</translation>
    </message>
    <message>
        <source>练习 答对 %1 / 共 %2</source>
        <extracomment>The practice&apos;s tally for the run. %1: puzzles answered right; %2: puzzles answered.</extracomment>
        <translation>Practice: %1 right of %2</translation>
    </message>
    <message>
        <source>走完异或和为 0，对手必败</source>
        <translation>after it the XOR sum is 0 and the opponent is lost</translation>
    </message>
    <message>
        <source>走完留下奇数个单张，对手必败</source>
        <translation>after it an odd number of single cards is left and the opponent is lost</translation>
    </message>
    <message>
        <source>答对了：%1，%2</source>
        <extracomment>A right answer. %1: the move made; %2: why it wins.</extracomment>
        <translation>Right: %1; %2</translation>
    </message>
    <message>
        <source>答错了：这步之后对手能赢。必胜走法：%1，%2</source>
        <extracomment>A wrong answer. %1: the winning moves, joined by &quot;或&quot;; %2: why the first of them wins.</extracomment>
        <translation>Wrong: after this move the opponent can win. To win: %1; %2</translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行 %n 张</source>
        <extracomment>One row of a puzzle said to a screen reader. %1: the row; %n: its cards.</extracomment>
        <translation>
            <numerusform>%n card in row %1</numerusform>
            <numerusform>%n cards in row %1</numerusform>
        </translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Joins the rows&apos; counts of a puzzle said to a screen reader.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1拿走了最后一张牌</source>
        <extracomment>%1: who took it (&quot;你&quot;, &quot;电脑&quot;, &quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>%1 took the last card</translation>
    </message>
    <message numerus="yes">
        <source>%1从第 %2 行拿走 %n 张</source>
        <extracomment>%1: who moved (&quot;你&quot;, &quot;电脑&quot;, &quot;甲&quot; or &quot;乙&quot;); %2: the row, from 1; %n: the cards taken.</extracomment>
        <translation>
            <numerusform>%1 took %n card from row %2</numerusform>
            <numerusform>%1 took %n cards from row %2</numerusform>
        </translation>
    </message>
    <message>
        <source>轮到%1了</source>
        <extracomment>%1: whose turn it is between two people (&quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>轮到你了</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>轮到电脑了</source>
        <translation>The computer&apos;s turn</translation>
    </message>
    <message>
        <source>甲</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>乙</source>
        <translation>Player B</translation>
    </message>
    <message>
        <source>你</source>
        <extracomment>The player, as the subject of a sentence about the game.</extracomment>
        <translation>you</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>the computer</translation>
    </message>
    <message>
        <source>Step %1 初始 : %2</source>
        <extracomment>A step in the step list and the board&apos;s caption. %1: the step&apos;s number; %2: the rows&apos; counts, each followed by a blank.</extracomment>
        <translation>Step %1 Start: %2</translation>
    </message>
    <message>
        <source>Step %1 甲: %2</source>
        <translation>Step %1 Player A: %2</translation>
    </message>
    <message>
        <source>Step %1 乙: %2</source>
        <translation>Step %1 Player B: %2</translation>
    </message>
    <message>
        <source>Step %1 玩家: %2</source>
        <translation>Step %1 Player: %2</translation>
    </message>
    <message>
        <source>Step %1 电脑: %2</source>
        <translation>Step %1 Computer: %2</translation>
    </message>
    <message>
        <source>%1 规则：%2</source>
        <extracomment>The board&apos;s caption under the other rule. %1: the step; %2: the rule&apos;s name.</extracomment>
        <translation>%1 Rule: %2</translation>
    </message>
    <message>
        <source>拿走最后一张牌的赢</source>
        <translation>last card wins</translation>
    </message>
    <message>
        <source>拿走最后一张牌的输</source>
        <translation>last card loses</translation>
    </message>
    <message>
        <source>规则：%1。点「游戏初始化」开始新的一局</source>
        <extracomment>The blank board before the first game. %1: the rule&apos;s name. 「游戏初始化」 is the button.</extracomment>
        <translation>Rule: %1. Click “Start Game” to begin a new game</translation>
    </message>
    <message>
        <source>%1先走</source>
        <extracomment>%1: who opens between two people (&quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>%1 goes first</translation>
    </message>
    <message>
        <source>只剩一张牌，%1只能拿走它</source>
        <extracomment>%1: who had to take it between two people (&quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>Only one card was left, and %1 had to take it</translation>
    </message>
    <message>
        <source>只剩一张牌，你只能拿走它</source>
        <translation>Only one card was left, and you had to take it</translation>
    </message>
    <message>
        <source>只剩一张牌，电脑只能拿走它</source>
        <translation>Only one card was left, and the computer had to take it</translation>
    </message>
    <message>
        <source>%1，游戏结束</source>
        <extracomment>%1: what the step took (&quot;电脑从第 2 行拿走 1 张&quot;).</extracomment>
        <translation>%1. Game over</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>%1: what the step took; %2: whose turn it is now (&quot;轮到你了&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1；本局已计入战绩</source>
        <extracomment>%1: the story of the step, after a take-back from a counted end.</extracomment>
        <translation>%1; this game is already in the score</translation>
    </message>
    <message>
        <source>（正在回看第 %1 步，选最后一步回到终局）</source>
        <extracomment>Follows the board&apos;s story while an earlier step is shown. %1: the step.</extracomment>
        <translation> (looking back at step %1; choose the last step to return to the end)</translation>
    </message>
    <message>
        <source>（正在回看第 %1 步，选最后一步继续对局）</source>
        <translation> (looking back at step %1; choose the last step to play on)</translation>
    </message>
    <message>
        <source>%1拿走了最后一张牌，%1胜</source>
        <extracomment>The log&apos;s last line between two people. %1: the winner (&quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>%1 took the last card and wins</translation>
    </message>
    <message>
        <source>%1胜，%2拿走了最后一张牌</source>
        <extracomment>%1: the winner; %2: the loser (&quot;甲&quot; or &quot;乙&quot;).</extracomment>
        <translation>%1 wins; %2 took the last card</translation>
    </message>
    <message>
        <source>你拿走了最后一张牌，你赢了！</source>
        <translation>You took the last card. You win!</translation>
    </message>
    <message>
        <source>电脑拿走了最后一张牌，电脑胜</source>
        <translation>The computer took the last card and wins</translation>
    </message>
    <message>
        <source>玩家胜，你很牛，打败了电脑，恭喜~~</source>
        <translation>You beat the computer. Well played, congratulations!</translation>
    </message>
    <message>
        <source>电脑胜，你输了，回去再练练吧，呜呜~~</source>
        <translation>The computer wins. Practice a little and try again!</translation>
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
    <message>
        <source>甲赢了！</source>
        <translation>Player A wins!</translation>
    </message>
    <message>
        <source>乙赢了！</source>
        <translation>Player B wins!</translation>
    </message>
    <message>
        <source>你赢了！</source>
        <translation>You win!</translation>
    </message>
    <message>
        <source>你输了</source>
        <translation>You lose</translation>
    </message>
    <message>
        <source>甲 %1 : 乙 %2</source>
        <extracomment>The score pane. %1: games won; %2: games lost (甲&apos;s against 乙 between two people).</extracomment>
        <translation>Player A %1 : Player B %2</translation>
    </message>
    <message>
        <source>战绩 胜 %1 负 %2</source>
        <translation>Score: won %1, lost %2</translation>
    </message>
    <message>
        <source>%1 未完 %2</source>
        <extracomment>%1: the score as above; %2: the games left before their end.</extracomment>
        <translation>%1, unfinished %2</translation>
    </message>
    <message>
        <source>请输入与上一步不同的数据!!</source>
        <translation>Please enter a position different from the last step.</translation>
    </message>
    <message>
        <source>每次仅能减一行数据，请修改输入的数据!!</source>
        <translation>You can lower only one row at a time. Please change what you entered.</translation>
    </message>
    <message>
        <source>每行只能减少，且不能少于 0，请修改输入的数据!!</source>
        <translation>A row can only go down, and not below 0. Please change what you entered.</translation>
    </message>
    <message>
        <source>提示：%1，对手就落入必败局面。</source>
        <extracomment>%1: the move (&quot;第 2 行留 3 张&quot;).</extracomment>
        <translation>Hint: %1, and your opponent is left in a losing position.</translation>
    </message>
    <message>
        <source>提示：这是必败局面，对手不失误%1就会输。先从第 %2 行拿走一张牌，等对手失误。</source>
        <extracomment>%1: who is to move (&quot;你&quot;, &quot;甲&quot; or &quot;乙&quot;); %2: the row to take one card from.</extracomment>
        <translation>Hint: this is a losing position. Unless the opponent makes a mistake, %1 will lose. Take one card from row %2 and wait for a mistake.</translation>
    </message>
    <message>
        <source>这步必胜</source>
        <translation>This move wins</translation>
    </message>
    <message>
        <source>这步之后对手能赢</source>
        <translation>After this move the opponent can win</translation>
    </message>
    <message>
        <source>行左边的竖条：这一行有必胜走法（显示胜负）</source>
        <translation>Bar left of a row: the row has a winning move (Show Winning Moves)</translation>
    </message>
    <message>
        <source>浅色的牌：鼠标指着的牌和它右边的牌，点一下就拿走（打开“显示胜负”时，这步之后对手能赢则为灰色）&#x3000;方框：键盘选中的走法，按回车就走这一步&#x3000;斜纹：提示的走法&#x3000;行左边的竖条：打开“显示胜负”时，这一行有必胜走法&#x3000;加粗的空位边框：上一步拿走的牌</source>
        <translation>Pale cards: the card under the mouse and those right of it; a click takes them (gray when, with “Show Winning Moves” on, the opponent can win after that move). Box: the move chosen with the keys; Enter plays it. Stripes: the hinted move. Bar left of a row: with “Show Winning Moves” on, the row has a winning move. Bold empty slots: the cards the last step took.</translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行留 %n 张</source>
        <extracomment>%1: the row, from 1; %n: the cards left in it.</extracomment>
        <translation>
            <numerusform>leave %n card in row %1</numerusform>
            <numerusform>leave %n cards in row %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行拿走 %n 张</source>
        <extracomment>%1: the row, from 1; %n: the cards taken from it.</extracomment>
        <translation>
            <numerusform>Took %n card from row %1</numerusform>
            <numerusform>Took %n cards from row %1</numerusform>
        </translation>
    </message>
    <message>
        <source>好棋</source>
        <translation>Good move</translation>
    </message>
    <message>
        <source>失误</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>已处败势</source>
        <translation>Already losing</translation>
    </message>
    <message>
        <source>拿走最后一张</source>
        <translation>Last card</translation>
    </message>
    <message>
        <source>好棋：走完对手就落入必败局面&#x3000;失误：本有必胜走法却没有走&#x3000;已处败势：走之前已是必败局面，错在更早的一步&#x3000;拿走最后一张：只剩一张，只能拿走</source>
        <translation>Good move: leaves the opponent in a losing position. Mistake: there was a winning move, and this was not it. Already losing: the position was lost before this move; the mistake came earlier. Last card: only one card was left, so it had to be taken.</translation>
    </message>
    <message>
        <source>还没有开始游戏，点「游戏初始化」开始新的一局</source>
        <translation>No game yet. Click “Start Game” to begin a new game</translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行 %n 张</source>
        <extracomment>One row in the position said to a screen reader. %1: the row; %n: its cards.</extracomment>
        <translation>
            <numerusform>%n card in row %1</numerusform>
            <numerusform>%n cards in row %1</numerusform>
        </translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Joins the rows&apos; counts in the position said to a screen reader.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>上一步：%1</source>
        <extracomment>%1: what the last step took (&quot;电脑从第 2 行拿走 1 张&quot;).</extracomment>
        <translation>Last move: %1</translation>
    </message>
    <message>
        <source>还没有人走棋</source>
        <translation>No one has moved yet</translation>
    </message>
    <message>
        <source>（正在回看第 %1 步，点牌桌回到终局）</source>
        <extracomment>Follows the board&apos;s story while an earlier step is shown. %1: the step.</extracomment>
        <translation> (looking back at step %1; click the board to return to the end)</translation>
    </message>
    <message>
        <source>（正在回看第 %1 步，点牌桌继续对局）</source>
        <translation> (looking back at step %1; click the board to play on)</translation>
    </message>
    <message>
        <source>。！？!?~～</source>
        <extracomment>The marks that end a sentence (&quot;呜呜~~&quot; ends one too): a sentence said after one ending so follows with no stop put in.</extracomment>
        <translation>!?.</translation>
    </message>
    <message>
        <source>这步必胜</source>
        <comment>after a comma</comment>
        <translation>this move wins</translation>
    </message>
    <message>
        <source>这步之后对手能赢</source>
        <comment>after a comma</comment>
        <translation>after this move the opponent can win</translation>
    </message>
    <message numerus="yes">
        <source>第 %1 行留 %n 张</source>
        <comment>a cell</comment>
        <extracomment>A cell of the review. %1: the row, from 1; %n: the cards left in it.</extracomment>
        <translation>
            <numerusform>Leave %n card in row %1</numerusform>
            <numerusform>Leave %n cards in row %1</numerusform>
        </translation>
    </message>
    <message>
        <source>入门</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>电脑水平：%1</source>
        <extracomment>Where the game names the computer&apos;s strength. %1: the level (&quot;入门&quot;).</extracomment>
        <translation>Computer strength: %1</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <extracomment>The start&apos;s story (%1, whose turn it is) and the computer&apos;s level (%2, &quot;电脑水平：入门&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>The result panel&apos;s winner line (%1) and under it the computer&apos;s level (%2).</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>规则：%1</source>
        <extracomment>%1: the rule&apos;s name (&quot;拿走最后一张牌的输&quot;).</extracomment>
        <translation>Rule: %1</translation>
    </message>
    <message>
        <source>玩家</source>
        <comment>a cell</comment>
        <translation>Player</translation>
    </message>
    <message>
        <source>电脑</source>
        <comment>a cell</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>还没有开始游戏</source>
        <translation>No game yet</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <comment>clauses</comment>
        <extracomment>Two clauses of one sentence (%1, %2), the second after a comma.</extracomment>
        <translation>%1, %2</translation>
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
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version : 1.0</source>
        <translation>Version : 1.0</translation>
    </message>
    <message>
        <source>Developers :</source>
        <translation>Developers :</translation>
    </message>
    <message>
        <source>E-mail : %1</source>
        <extracomment>%1: the author&apos;s e-mail address.</extracomment>
        <translation>E-mail : %1</translation>
    </message>
    <message>
        <source>QQ : %1</source>
        <extracomment>%1: the author&apos;s QQ number.</extracomment>
        <translation>QQ : %1</translation>
    </message>
    <message>
        <source>Website (网站) : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>Donation (捐助) :</source>
        <translation>Donation :</translation>
    </message>
    <message>
        <source>WeChat Subscription (微信订阅号): %1</source>
        <extracomment>%1: the name of the WeChat subscription account, which readers search for as it is.</extracomment>
        <translation>WeChat Official Account: %1</translation>
    </message>
    <message>
        <source>扫描二维码关注微信公众号</source>
        <translation>Scan the QR code to follow us on WeChat</translation>
    </message>
    <message>
        <source>二维码：扫描关注微信公众号</source>
        <translation>QR code: scan to follow us on WeChat</translation>
    </message>
    <message>
        <source>欢迎关注：</source>
        <translation>Follow us:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDonationBox</name>
    <message>
        <source>Donation (捐助)</source>
        <translation>Donation</translation>
    </message>
    <message>
        <source>欢迎扫码捐助，支持 %1 做出更多好玩的游戏！</source>
        <extracomment>The payment codes&apos; tooltip; %1: the web site the gifts support.</extracomment>
        <translation>Scan to donate and help %1 make more fun games!</translation>
    </message>
    <message>
        <source>二维码：扫码捐助</source>
        <translation>QR code: scan to donate</translation>
    </message>
    <message>
        <source>Donation (捐助) :</source>
        <translation>Donation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>标准模式</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>次序</source>
        <translation>First move</translation>
    </message>
    <message>
        <source>电脑先下</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>玩家先下</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>游戏初始化</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>必胜秘籍</source>
        <translation>Winning Positions</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>开始新游戏（%1）</source>
        <translation>Start a new game (%1)</translation>
    </message>
    <message>
        <source>确认这一步（%1，或在输入格上按 %2）</source>
        <translation>Play this move (%1, or %2 in an input cell)</translation>
    </message>
    <message>
        <source>请输入 第【%1】行 的数据!!</source>
        <extracomment>%1: the row whose input cell is empty, from 1.</extracomment>
        <translation>Please enter a count for row %1.</translation>
    </message>
    <message>
        <source>玩法与策略</source>
        <translation>Rules and Strategy</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>必胜秘籍</source>
        <translation>Winning Positions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>必胜局面</source>
        <translation>Winning positions</translation>
    </message>
    <message numerus="yes">
        <source>%1 行 · 深度 %2 · %n 个必胜局面</source>
        <extracomment>The table window&apos;s summary: %1 the rows, %2 the depth, %n the winning positions listed.</extracomment>
        <translation>
            <numerusform>Rows: %1 · Depth: %2 · %n winning position</numerusform>
            <numerusform>Rows: %1 · Depth: %2 · %n winning positions</numerusform>
        </translation>
    </message>
    <message>
        <source>必胜局面：%1</source>
        <extracomment>The table&apos;s name for a screen reader; %1: the summary of the table.</extracomment>
        <translation>Winning positions: %1</translation>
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
        <source>已打开显示胜负</source>
        <translation>Show Winning Moves on</translation>
    </message>
    <message>
        <source>已关闭显示胜负</source>
        <translation>Show Winning Moves off</translation>
    </message>
    <message>
        <source>这局已经结束</source>
        <translation>This game is over</translation>
    </message>
    <message>
        <source>正在回看，按回车回到对局</source>
        <translation>Looking back; press Enter to return to the game</translation>
    </message>
    <message>
        <source>现在不能走棋</source>
        <translation>No move can be made now</translation>
    </message>
    <message>
        <source>已是第一行</source>
        <translation>Already the first row</translation>
    </message>
    <message>
        <source>已是最后一行</source>
        <translation>Already the last row</translation>
    </message>
</context>
<context>
    <name>pellix::BoardView</name>
    <message>
        <source>牌桌</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The board&apos;s line with a hint. %1: what the step did; %2: the hint.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>pellix::ClockLabel</name>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
</context>
<context>
    <name>pellix::CoachAndPractice</name>
    <message>
        <source>练习结束，回到对局</source>
        <translation>Practice over, back to the game</translation>
    </message>
    <message>
        <source>%1：%2。%3</source>
        <extracomment>A puzzle said to a screen reader. %1: the question (&quot;找出必胜走法&quot;); %2: its rows&apos; counts; %3: the tally.</extracomment>
        <translation>%1: %2. %3</translation>
    </message>
</context>
<context>
    <name>pellix::CoachBar</name>
    <message>
        <source>重走这步</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Go On</translation>
    </message>
    <message>
        <source>让电脑走</source>
        <translation>Let the Computer Move</translation>
    </message>
    <message>
        <source>下一题</source>
        <translation>Next Puzzle</translation>
    </message>
    <message>
        <source>教练</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>练习</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>pellix::GameFlowStrip</name>
    <message>
        <source>局势</source>
        <translation>Flow of the game</translation>
    </message>
    <message>
        <source>%1拿走最后一张牌</source>
        <extracomment>%1: who moved, as a sentence names them (you, the computer, Player A or B).</extracomment>
        <translation>%1 took the last card</translation>
    </message>
    <message numerus="yes">
        <source>%1第 %2 行拿走 %n 张</source>
        <extracomment>%1: who moved, as a sentence names them; %2: the row, from 1; %n: the cards taken.</extracomment>
        <translation>
            <numerusform>%1 took %n card from row %2</numerusform>
            <numerusform>%1 took %n cards from row %2</numerusform>
        </translation>
    </message>
    <message>
        <source>之后%1占上风</source>
        <extracomment>Who stands to win after a step; %1: that side, as a sentence names them.</extracomment>
        <translation>advantage to %1</translation>
    </message>
    <message>
        <source>第 %1 步，%2，%3</source>
        <extracomment>A cell&apos;s tooltip; %1: the step; %2: what it took; %3: its rating and who stands to win.</extracomment>
        <translation>Step %1: %2 — %3</translation>
    </message>
    <message>
        <source>还没有走棋</source>
        <translation>No moves yet</translation>
    </message>
    <message>
        <source>局势没有变过</source>
        <translation>The advantage never changed sides</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the steps where the game turned, in a list of them.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>局势在第 %1 步转变</source>
        <extracomment>%1: the steps where the game turned, as a list; %n: how many there are.</extracomment>
        <translation>
            <numerusform>The advantage changed sides at step %1</numerusform>
            <numerusform>The advantage changed sides at steps %1</numerusform>
        </translation>
    </message>
    <message>
        <source>已是第一步</source>
        <translation>Already the first step</translation>
    </message>
    <message>
        <source>已是最后一步</source>
        <translation>Already the last step</translation>
    </message>
    <message>
        <source>%1，更好的走法：%2</source>
        <extracomment>A mistake&apos;s rating (%1, &quot;失误&quot;) and the move that would have won (%2).</extracomment>
        <translation>%1, better move: %2</translation>
    </message>
</context>
<context>
    <name>pellix::GameNarrator</name>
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
    <message>
        <source>规则：%1</source>
        <extracomment>The rule said at a new game; %1: its name (&quot;the last card loses&quot;).</extracomment>
        <translation>Rule: %1</translation>
    </message>
    <message>
        <source>上一局未完：%1</source>
        <extracomment>Said as a new game starts after one left before its end; %1: the score.</extracomment>
        <translation>The last game was left unfinished. %1</translation>
    </message>
</context>
<context>
    <name>pellix::GameSession</name>
    <message>
        <source>没有可以悔的棋</source>
        <translation>No move to take back</translation>
    </message>
    <message>
        <source>没有可以重做的棋</source>
        <translation>No move to redo</translation>
    </message>
    <message>
        <source>这局已经结束</source>
        <translation>This game is over</translation>
    </message>
    <message>
        <source>走棋还在演示</source>
        <translation>The moves are still being shown</translation>
    </message>
    <message>
        <source>这局已经结束，选更早的一步</source>
        <translation>This game is over; choose an earlier step</translation>
    </message>
    <message>
        <source>已是最后一步，直接走棋即可</source>
        <translation>This is the last step; just play your move</translation>
    </message>
    <message>
        <source>这一步之后轮到电脑，选一步轮到你走的</source>
        <translation>The computer moves after this step; choose one where it is your turn</translation>
    </message>
    <message>
        <source>这里只剩一张牌，选更早的一步</source>
        <translation>Only one card is left here; choose an earlier step</translation>
    </message>
    <message>
        <source>练习时不能用</source>
        <translation>Not while practising</translation>
    </message>
    <message>
        <source>先选「重走这步」或「让电脑走」</source>
        <translation>First choose “Retry” or “Let the Computer Move”</translation>
    </message>
    <message>
        <source>这题已经答过了</source>
        <translation>This puzzle has been answered</translation>
    </message>
</context>
<context>
    <name>pellix::GameStatusBar</name>
    <message>
        <source>从此步继续：%1</source>
        <extracomment>The status bar while looking back. %1: why play cannot go on from the step.</extracomment>
        <translation>Continue from This Step: %1</translation>
    </message>
    <message>
        <source>设置已改，下一局生效：按「游戏初始化」开始</source>
        <extracomment>The status bar&apos;s note while a setting changed during a game waits for the next game.</extracomment>
        <translation>Settings changed. They take effect next game: press “Start Game” to begin</translation>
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
    <message>
        <source>练习</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>电脑水平</source>
        <translation>Computer Strength</translation>
    </message>
    <message>
        <source>入门</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>自动调整</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>教练</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>两人轮流时没有电脑，电脑水平用不上</source>
        <translation>Two people are playing: there is no computer to set</translation>
    </message>
</context>
<context>
    <name>pellix::MoveGridDelegate</name>
    <message>
        <source>第 %1 行的新张数</source>
        <extracomment>The editor of the grid&apos;s input cell. %1: the row, from 1.</extracomment>
        <translation>New count for row %1</translation>
    </message>
</context>
<context>
    <name>pellix::MoveGridView</name>
    <message>
        <source>行号</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>初始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>走棋表格</source>
        <translation>Move grid</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A grid cell for a screen reader. %1: its column&apos;s heading; %2: its text.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>pellix::MoveLogView</name>
    <message>
        <source>游戏结束!!</source>
        <translation>Game over!</translation>
    </message>
    <message>
        <source>对局记录</source>
        <translation>Game log</translation>
    </message>
</context>
<context>
    <name>pellix::ResultPanel</name>
    <message>
        <source>再来一局</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>Take Back</translation>
    </message>
</context>
<context>
    <name>pellix::ReviewModel</name>
    <message>
        <source>%1（超出深度）</source>
        <extracomment>A computer mistake made where its table ended; %1: the rating (&quot;失误&quot;).</extracomment>
        <translation>%1 (beyond its depth)</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>步</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>一方</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>走法</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>局面</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>评价</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>更好的走法</source>
        <translation>Better move</translation>
    </message>
    <message>
        <source>%1（有意让棋）</source>
        <extracomment>A computer mistake made on purpose at a weaker level; %1: the rating (&quot;失误&quot;).</extracomment>
        <translation>%1 (on purpose)</translation>
    </message>
</context>
<context>
    <name>pellix::ReviewWindow</name>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>复盘停在最后一步，第 %1 步</source>
        <extracomment>Said as the review opens on the game&apos;s last step; %1: that step.</extracomment>
        <translation>Review at the last step, step %1</translation>
    </message>
    <message numerus="yes">
        <source>复盘停在第 %1 步，共 %n 步</source>
        <extracomment>Said as the review opens; %1: the step it opens on; %n: the steps of the game.</extracomment>
        <translation>
            <numerusform>Review at step %1 of %n</numerusform>
            <numerusform>Review at step %1 of %n</numerusform>
        </translation>
    </message>
    <message>
        <source>彩色格：%1占上风&#x3000;灰色格：%2占上风&#x3000;带点：失误&#x3000;下划线：正在看的一步
%3</source>
        <extracomment>The flow strip&apos;s key. %1: the player&apos;s side, %2: the other, as a sentence names them (you, the computer, Player A or B); %3: what each rating means.</extracomment>
        <translation>Colored cell: advantage to %1 · Gray cell: advantage to %2 · Dot: mistake · Underline: the step shown
%3</translation>
    </message>
    <message>
        <source>%1：%2，%3</source>
        <extracomment>One side&apos;s tally in the review&apos;s summary; %1: the side; %2: its good moves (&quot;好棋 %n&quot;); %3: its mistakes (&quot;失误 %n&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>好棋 %n</source>
        <extracomment>How many good moves a side made, in the review&apos;s summary.</extracomment>
        <translation>
            <numerusform>%n good move</numerusform>
            <numerusform>%n good moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>失误 %n</source>
        <extracomment>How many mistakes a side made, in the review&apos;s summary.</extracomment>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>The review&apos;s summary: the player&apos;s tally (%1), then the other side&apos;s (%2).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>电脑有 %n 步失误：那时有一行超过 %1 张，超出了它的表。</source>
        <extracomment>%n: the computer&apos;s mistakes beyond its depth; %1: its depth, in cards.</extracomment>
        <translation>
            <numerusform>The computer made %n mistake where a row held more cards than its depth (%1), beyond its table.</numerusform>
            <numerusform>The computer made %n mistakes where a row held more cards than its depth (%1), beyond its table.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>电脑水平是“%1”：它有 %n 步失误是有意走错，给你留了机会。</source>
        <extracomment>%n: the computer&apos;s mistakes made on purpose; %1: its level (&quot;入门&quot;).</extracomment>
        <translation>
            <numerusform>At %1 strength the computer made %n mistake on purpose, to give you a chance.</numerusform>
            <numerusform>At %1 strength the computer made %n mistakes on purpose, to give you a chance.</numerusform>
        </translation>
    </message>
    <message>
        <source>图例</source>
        <extracomment>The text under the flow strip that says what its colours and marks, and the ratings, mean.</extracomment>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>pellix::ScreenReader</name>
    <message>
        <source>已是第一项</source>
        <translation>Already the first option</translation>
    </message>
    <message>
        <source>已是最后一项</source>
        <translation>Already the last option</translation>
    </message>
</context>
<context>
    <name>pellix::SettingsNote</name>
    <message>
        <source>下一局生效：按「游戏初始化」开始</source>
        <extracomment>Added to the tooltip of a setting changed during a game.</extracomment>
        <translation>Takes effect next game: press “Start Game” to begin</translation>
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
        <translation>How many rows of cards are on the board, 3 to 7</translation>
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
        <translation>Each row is dealt 1 to “Depth” cards at random</translation>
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
<context>
    <name>pellix::SidePanels</name>
    <message>
        <source>复盘已关闭</source>
        <translation>Review closed</translation>
    </message>
</context>
<context>
    <name>pellix::StrategyWindow</name>
    <message>
        <source>&lt;b&gt;规则&lt;/b&gt;：每步从一行里拿走至少一张牌，可以把一行拿完。只剩一张牌时，轮到的一方必须拿走它。&lt;b&gt;拿走最后一张牌的一方输。&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rules&lt;/b&gt;: on each move, take at least one card from a single row; you may take the whole row. When only one card is left, the side to move must take it. &lt;b&gt;Whoever takes the last card loses.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;规则&lt;/b&gt;：每步从一行里拿走至少一张牌，可以把一行拿完。只剩一张牌时，轮到的一方必须拿走它。&lt;b&gt;拿走最后一张牌的一方赢。&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rules&lt;/b&gt;: on each move, take at least one card from a single row; you may take the whole row. When only one card is left, the side to move must take it. &lt;b&gt;Whoever takes the last card wins.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;必胜方法&lt;/b&gt;：</source>
        <translation>&lt;b&gt;How to win&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>把每行的张数写成二进制。</source>
        <translation>Write the number of cards in each row in binary.</translation>
    </message>
    <message>
        <source>各行按位异或：某一位上 1 的个数是奇数，这一位记 1，否则记 0。得到的数叫“异或和”。</source>
        <translation>XOR the rows bit by bit: where a bit has an odd number of 1s across the rows, write 1, otherwise 0. The result is called the “XOR sum”.</translation>
    </message>
    <message>
        <source>走完后还有一行不少于 2 张时，让异或和为 0。</source>
        <translation>If a row will still have 2 or more cards after your move, make the XOR sum 0.</translation>
    </message>
    <message>
        <source>走完后每行都不超过 1 张时，留下奇数个单张。</source>
        <translation>If no row will have more than 1 card after your move, leave an odd number of single cards.</translation>
    </message>
    <message>
        <source>每走一步，都让异或和为 0。</source>
        <translation>Make the XOR sum 0 with every move.</translation>
    </message>
    <message>
        <source>牌拿完时异或和也是 0，所以最后一张牌总是这样走的一方拿走。</source>
        <translation>When the cards run out, the XOR sum is 0 as well, so the side that plays this way always takes the last card.</translation>
    </message>
    <message>
        <source>牌拿完时异或和也是 0，所以最后一张牌总是你拿走。</source>
        <translation>When the cards run out, the XOR sum is 0 as well, so you always take the last card.</translation>
    </message>
    <message>
        <source>每一步都做到，对方怎么走，走棋的一方都会赢。</source>
        <translation>Do this on every move, and the side that plays this way wins, whatever the other side does.</translation>
    </message>
    <message>
        <source>&lt;b&gt;谁先走&lt;/b&gt;：每种行数的标准开局，先走的一方只要每步走对就必胜。所以甲和乙轮流先走：第一局甲先走，下一局乙先走，依次轮换。</source>
        <translation>&lt;b&gt;Who moves first&lt;/b&gt;: in the standard start for every number of rows, the side that moves first wins by making the right move every time. So Player A and Player B take turns to open: Player A opens the first game, Player B the next, and so on.</translation>
    </message>
    <message>
        <source>&lt;b&gt;轮到谁&lt;/b&gt;：下面的局面写着轮到甲还是乙，这一方有没有必胜走法。没有时，只能少拿一些，等对方失误。</source>
        <translation>&lt;b&gt;Whose turn&lt;/b&gt;: the position below says whether it is Player A&apos;s or Player B&apos;s turn, and whether that side has a winning move. If not, take only a few cards and wait for the other side to make a mistake.</translation>
    </message>
    <message>
        <source>每一步都做到，对手怎么走你都会赢。</source>
        <translation>Do this on every move and you win, whatever your opponent does.</translation>
    </message>
    <message>
        <source>&lt;b&gt;谁先走&lt;/b&gt;：每种行数的标准开局，先走的一方只要每步走对就必胜。所以选“电脑先下”，又让电脑的深度不小于最多的一行，这一局你赢不了。</source>
        <translation>&lt;b&gt;Who moves first&lt;/b&gt;: in the standard start for every number of rows, the side that moves first wins by making the right move every time. So if you set “First move” to “Computer” and give the computer a depth no smaller than the longest row, you cannot win that game.</translation>
    </message>
    <message>
        <source>&lt;b&gt;为什么能赢电脑&lt;/b&gt;：电脑只认识每行不超过“深度”张的局面，那是它的表。有一行的牌比深度多时，它可能找不到必胜走法，这就是你的机会。</source>
        <translation>&lt;b&gt;Why you can beat the computer&lt;/b&gt;: the computer only knows the positions with no more cards in any row than its “Depth”; that is its table. When a row has more cards than its depth, it may miss the winning move, and that is your chance.</translation>
    </message>
    <message>
        <source>&lt;b&gt;牌桌上的标记&lt;/b&gt;：%1</source>
        <extracomment>%1: what each mark on the board means, in one line.</extracomment>
        <translation>&lt;b&gt;Marks on the board&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;复盘的评语&lt;/b&gt;：%1</source>
        <extracomment>%1: what each rating of the review means, in one line.</extracomment>
        <translation>&lt;b&gt;Ratings in the review&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <extracomment>A row&apos;s name at the start of its line in binary; %1: the row, from 1.</extracomment>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>异或和</source>
        <extracomment>The name of the line under the rows in binary: their bitwise xor.</extracomment>
        <translation>XOR sum</translation>
    </message>
    <message>
        <source>玩法与策略</source>
        <translation>Rules and Strategy</translation>
    </message>
    <message>
        <source>规则和必胜方法</source>
        <translation>Rules and how to win</translation>
    </message>
    <message>
        <source>局面</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>初始局面</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>第 %1 步后的局面</source>
        <extracomment>%1: the number of the step the board shows.</extracomment>
        <translation>Position after step %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>轮到%1：有必胜走法</source>
        <extracomment>%1: the side to move, as a sentence names it: you, the computer, Player A or B.</extracomment>
        <translation>Next to move: %1 — there is a winning move</translation>
    </message>
    <message>
        <source>轮到你：必败局面，对手不失误你就会输</source>
        <translation>Next to move: you — a losing position; unless the opponent makes a mistake, you will lose</translation>
    </message>
    <message>
        <source>轮到%1：必败局面，%2不失误%1就会输</source>
        <extracomment>%1: the side to move; %2: the other side; as a sentence names them.</extracomment>
        <translation>Next to move: %1 — a losing position; unless %2 makes a mistake, %1 will lose</translation>
    </message>
</context>
<context>
    <name>pellix::WinTableModel</name>
    <message>
        <source>第 %1 个：%2</source>
        <extracomment>A line&apos;s first cell read out; %1: the line&apos;s number; %2: the cell&apos;s count.</extracomment>
        <translation>No. %1: %2</translation>
    </message>
    <message>
        <source>Row: %1</source>
        <extracomment>A column&apos;s heading: the row of the game it lists, from 1.</extracomment>
        <translation>Row: %1</translation>
    </message>
</context>
</TS>
