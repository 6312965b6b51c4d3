<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
