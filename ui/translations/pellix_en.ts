<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
    <name>pellix::CompactReviewModel</name>
    <message>
        <source>%1，%2</source>
        <extracomment>A cell of the narrow review, read out: %1 its upper field, %2 its lower.</extracomment>
        <translation>%1, %2</translation>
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
        <source>%1，%2</source>
        <extracomment>A step&apos;s rating (%1, &quot;好棋&quot; or &quot;失误&quot;...) before who stands to win after it (%2).</extracomment>
        <translation>%1, %2</translation>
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
        <source>甲</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>乙</source>
        <translation>Player B</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1（超出深度）</source>
        <extracomment>A computer mistake made where its table ended; %1: the rating (&quot;失误&quot;).</extracomment>
        <translation>%1 (beyond its depth)</translation>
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
        <translation>&lt;b&gt;Who moves first&lt;/b&gt;: in the standard start for every number of rows, the side that moves first wins by making the right move every time. So if you choose “Computer first” and give the computer a depth no smaller than the longest row, you cannot win that game.</translation>
    </message>
    <message>
        <source>&lt;b&gt;为什么能赢电脑&lt;/b&gt;：电脑只认识每行不超过“深度”张的局面，那是它的表。有一行的牌比深度多时，它可能找不到必胜走法，这就是你的机会。</source>
        <translation>&lt;b&gt;Why you can beat the computer&lt;/b&gt;: the computer only knows the positions with no more cards in any row than its “Depth”; that is its table. When a row has more cards than its depth, it may miss the winning move, and that is your chance.</translation>
    </message>
    <message>
        <source>&lt;b&gt;牌桌上的标记&lt;/b&gt;：%1</source>
        <extracomment>%1: what each mark on the board means, in one line.</extracomment>
        <translation>&lt;b&gt;Marks on the table&lt;/b&gt;: %1</translation>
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
        <source>还没有开始游戏</source>
        <translation>No game started yet</translation>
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
        <translation>Next to move: you — a losing position; unless your opponent makes a mistake, you will lose</translation>
    </message>
    <message>
        <source>轮到%1：必败局面，%2不失误%1就会输</source>
        <extracomment>%1: the side to move; %2: the other side; as a sentence names them.</extracomment>
        <translation>Next to move: %1 — a losing position; without a mistake by %2, %1 will lose</translation>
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
