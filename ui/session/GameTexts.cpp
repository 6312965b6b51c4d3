#include "session/GameTexts.h"

#include "Score.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

// The context the translations of these texts are found under; outside the
// namespace, so that the name the program asks for is the one lupdate writes.
class GameTexts
{
    Q_DECLARE_TR_FUNCTIONS(GameTexts)
};

namespace pellix {

namespace {

// A sentence that starts with a side's name starts with a capital where the
// language has them ("you" → "You took 2 cards…"); Chinese has none.
QString Capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// What a step took, by whom: "电脑从第 2 行拿走 1 张", or who took the forced
// last card; nothing for the start.
QString StepTakenBy(const StepStory& story, const Match& match)
{
    const QString side = SideName(story.byPlayer, match);
    switch (story.kind) {
    case StepKind::Start:
        return {};
    case StepKind::ForcedLastCard:
        //: %1: who took it ("你", "电脑", "甲" or "乙").
        return Capitalized(GameTexts::tr("%1拿走了最后一张牌").arg(side));
    case StepKind::Move:
        break;
    }
    //: %1: who moved ("你", "电脑", "甲" or "乙"); %2: the row, from 1; %n: the cards taken.
    return Capitalized(
        GameTexts::tr("%1从第 %2 行拿走 %n 张", nullptr, story.taken).arg(side).arg(story.row + 1));
}

} // namespace

QString TurnText(bool playerToMove, const Match& match)
{
    //: %1: whose turn it is between two people ("甲" or "乙").
    if (match.twoPlayers)
        return GameTexts::tr("轮到%1了").arg(SideName(playerToMove, match));
    return playerToMove ? GameTexts::tr("轮到你了") : GameTexts::tr("轮到电脑了");
}

QString SideName(bool byPlayer, const Match& match)
{
    if (match.twoPlayers)
        return byPlayer ? GameTexts::tr("甲") : GameTexts::tr("乙");
    //: The player, as the subject of a sentence about the game.
    return byPlayer ? GameTexts::tr("你") : GameTexts::tr("电脑");
}

QString SideLabel(bool byPlayer, bool twoPlayers)
{
    if (twoPlayers)
        return byPlayer ? GameTexts::tr("甲") : GameTexts::tr("乙");
    return byPlayer ? GameTexts::tr("玩家", "a cell") : GameTexts::tr("电脑", "a cell");
}

QString NoGameText()
{
    return GameTexts::tr("还没有开始游戏");
}

QString JoinClauses(const QString& first, const QString& second)
{
    //: Two clauses of one sentence (%1, %2), the second after a comma.
    return GameTexts::tr("%1，%2", "clauses").arg(first, second);
}

QString StepText(const PositionList& history, int step, const Match& match)
{
    QString counts;
    for (std::int32_t count : *history[static_cast<std::size_t>(step)])
        counts += QString::number(count) + QLatin1Char(' ');
    //: A step in the step list and the board's caption. %1: the step's number;
    //: %2: the rows' counts, each followed by a blank.
    if (step == 0)
        return GameTexts::tr("Step %1 初始 : %2").arg(step).arg(counts);
    if (match.twoPlayers)
        return IsPlayerStep(step, match.firstMover)
            ? GameTexts::tr("Step %1 甲: %2").arg(step).arg(counts)
            : GameTexts::tr("Step %1 乙: %2").arg(step).arg(counts);
    return IsPlayerStep(step, match.firstMover)
        ? GameTexts::tr("Step %1 玩家: %2").arg(step).arg(counts)
        : GameTexts::tr("Step %1 电脑: %2").arg(step).arg(counts);
}

QString CaptionText(const PositionList& history, int step, const Match& match)
{
    const QString text = StepText(history, step, match);
    if (match.rule != Rule::LastCardWins)
        return text;
    //: The board's caption under the other rule. %1: the step; %2: the rule's name.
    return GameTexts::tr("%1 规则：%2").arg(text, RuleName(match.rule));
}

QString RuleName(Rule rule)
{
    return rule == Rule::LastCardWins ? GameTexts::tr("拿走最后一张牌的赢")
                                      : GameTexts::tr("拿走最后一张牌的输");
}

QString LevelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner:
        return GameTexts::tr("入门");
    case ComputerLevel::Intermediate:
        return GameTexts::tr("中等");
    case ComputerLevel::Expert:
        break;
    }
    return GameTexts::tr("高手");
}

QString LevelText(ComputerLevel level)
{
    //: Where the game names the computer's strength. %1: the level ("入门").
    return GameTexts::tr("电脑水平：%1").arg(LevelName(level));
}

QString BlankBoardText(Rule rule)
{
    //: The blank board before the first game. %1: the rule's name. 「游戏初始化」 is the button.
    return GameTexts::tr("规则：%1。点「游戏初始化」开始新的一局").arg(RuleName(rule));
}

QString StoryText(const PositionList& history, int step, const Match& match, bool lookingBack,
                  bool resultKept)
{
    const StepStory story = DescribeStep(history, step, match.firstMover);
    const QString next = TurnText(story.playerToMove, match);
    QString text;
    switch (story.kind) {
    case StepKind::Start:
        // Two people take turns to open, so the start says whose turn it is.
        //: %1: who opens between two people ("甲" or "乙").
        text = match.twoPlayers ? GameTexts::tr("%1先走").arg(SideName(story.playerToMove, match))
                                : next;
        //: The start's story (%1, whose turn it is) and the computer's level (%2,
        //: "电脑水平：入门").
        if (match.NamesLevel())
            text = GameTexts::tr("%1；%2").arg(text, LevelText(match.level));
        break;
    case StepKind::ForcedLastCard:
        // Who took it: the side whose turn it was.
        //: %1: who had to take it between two people ("甲" or "乙").
        if (match.twoPlayers)
            text = GameTexts::tr("只剩一张牌，%1只能拿走它").arg(SideName(story.byPlayer, match));
        else
            text = story.byPlayer ? GameTexts::tr("只剩一张牌，你只能拿走它")
                                  : GameTexts::tr("只剩一张牌，电脑只能拿走它");
        break;
    case StepKind::Move:
        text = StepTakenBy(story, match);
        // Against the computer its answer follows at once; only the player's turn is told.
        //: %1: what the step took ("电脑从第 2 行拿走 1 张").
        if (story.gameOver)
            text = GameTexts::tr("%1，游戏结束").arg(text);
        //: %1: what the step took; %2: whose turn it is now ("轮到你了").
        else if (story.playerToMove || match.twoPlayers)
            text = GameTexts::tr("%1，%2").arg(text, next);
        break;
    }
    //: %1: the story of the step, after a take-back from a counted end.
    if (resultKept)
        text = GameTexts::tr("%1；本局已计入战绩").arg(text);
    const bool finished = !history.empty() && IsBoardEmpty(*history.back());
    if (lookingBack)
        text += LookBackText(step, finished);
    return text;
}

QString LookBackText(int step, bool finished, bool stepListShown)
{
    // A finished game has nothing to continue: the last step shows its end again.
    if (!stepListShown) {
        // No step list to choose from in sight: the board itself brings the game back.
        //: Follows the board's story while an earlier step is shown. %1: the step.
        return finished ? GameTexts::tr("（正在回看第 %1 步，点牌桌回到终局）").arg(step)
                        : GameTexts::tr("（正在回看第 %1 步，点牌桌继续对局）").arg(step);
    }
    //: Follows the board's story while an earlier step is shown. %1: the step.
    return finished ? GameTexts::tr("（正在回看第 %1 步，选最后一步回到终局）").arg(step)
                    : GameTexts::tr("（正在回看第 %1 步，选最后一步继续对局）").arg(step);
}

QString WinnerLine(const GameState& game)
{
    const bool playerWon = !game.PlayerLost();
    const bool lastCardWins = game.rule == Rule::LastCardWins;
    if (game.twoPlayers) {
        const QString winner = playerWon ? GameTexts::tr("甲") : GameTexts::tr("乙");
        const QString loser = playerWon ? GameTexts::tr("乙") : GameTexts::tr("甲");
        //: The log's last line between two people. %1: the winner ("甲" or "乙").
        return lastCardWins ? GameTexts::tr("%1拿走了最后一张牌，%1胜").arg(winner)
                            //: %1: the winner; %2: the loser ("甲" or "乙").
                            : GameTexts::tr("%1胜，%2拿走了最后一张牌").arg(winner, loser);
    }
    if (lastCardWins)
        return playerWon ? GameTexts::tr("你拿走了最后一张牌，你赢了！")
                         : GameTexts::tr("电脑拿走了最后一张牌，电脑胜");
    return playerWon ? GameTexts::tr("玩家胜，你很牛，打败了电脑，恭喜~~")
                     : GameTexts::tr("电脑胜，你输了，回去再练练吧，呜呜~~");
}

QString ResultLine(const GameState& game)
{
    const QString line = WinnerLine(game);
    if (!game.CurrentMatch().NamesLevel())
        return line;
    //: The result panel's winner line (%1) and under it the computer's level (%2).
    return GameTexts::tr("%1\n%2").arg(line, LevelText(game.level));
}

QString ResultSentence(const GameState& game)
{
    const QString title = ResultTitle(!game.PlayerLost(), game.twoPlayers);
    const QString winner = WinnerLine(game);
    // A line that ends with the title already says it ("…，你赢了！").
    return winner.contains(title) ? winner : JoinSentences(title, winner);
}

QString JoinSentences(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    //: The marks that end a sentence ("呜呜~~" ends one too): a sentence said
    //: after one ending so follows with no stop put in.
    if (GameTexts::tr("。！？!?~～").contains(first.back())) {
        //: Two sentences said as one, the first (%1) ending with its own stop.
        return GameTexts::tr("%1%2").arg(first, second);
    }
    //: Two sentences said as one: the first (%1) gets a stop before the second (%2).
    return GameTexts::tr("%1。%2").arg(first, second);
}

QString ResultTitle(bool playerWon, bool twoPlayers)
{
    if (twoPlayers)
        return playerWon ? GameTexts::tr("甲赢了！") : GameTexts::tr("乙赢了！");
    return playerWon ? GameTexts::tr("你赢了！") : GameTexts::tr("你输了");
}

QString ScoreText(const ScoreTally& tally, bool twoPlayers)
{
    //: The score pane. %1: games won; %2: games lost (甲's against 乙 between two people).
    const QString text = twoPlayers
        ? GameTexts::tr("甲 %1 : 乙 %2").arg(tally.wins).arg(tally.losses)
        : GameTexts::tr("战绩 胜 %1 负 %2").arg(tally.wins).arg(tally.losses);
    if (tally.unfinished == 0)
        return text;
    //: %1: the score as above; %2: the games left before their end.
    return GameTexts::tr("%1 未完 %2").arg(text).arg(tally.unfinished);
}

QString RefusalText(PlayerMoveResult result)
{
    switch (result) {
    case PlayerMoveResult::Unchanged:
        return GameTexts::tr("请输入与上一步不同的数据!!");
    case PlayerMoveResult::MoreThanOneRow:
        return GameTexts::tr("每次仅能减一行数据，请修改输入的数据!!");
    case PlayerMoveResult::NotALowering:
        return GameTexts::tr("每行只能减少，且不能少于 0，请修改输入的数据!!");
    case PlayerMoveResult::NoGame:
    case PlayerMoveResult::GameOver:
    case PlayerMoveResult::Accepted:
        break;
    }
    return {};
}

QString HintText(const Position& pos, Move move, Rule rule, const QString& mover)
{
    //: %1: the move ("第 2 行留 3 张").
    if (IsWonForLeaver(Apply(pos, move), rule))
        return GameTexts::tr("提示：%1，对手就落入必败局面。").arg(MoveText(move));
    //: %1: who is to move ("你", "甲" or "乙"); %2: the row to take one card from.
    return GameTexts::tr(
               "提示：这是必败局面，对手不失误%1就会输。先从第 %2 行拿走一张牌，等对手失误。")
        .arg(mover.isEmpty() ? GameTexts::tr("你") : mover)
        .arg(move.row + 1);
}

QString MoveValueText(bool wins, bool midSentence)
{
    // The same Chinese either way; English writes it in lower case after a comma.
    if (midSentence)
        return wins ? GameTexts::tr("这步必胜", "after a comma")
                    : GameTexts::tr("这步之后对手能赢", "after a comma");
    return wins ? GameTexts::tr("这步必胜") : GameTexts::tr("这步之后对手能赢");
}

QString WinningRowMarkText()
{
    return GameTexts::tr("行左边的竖条：这一行有必胜走法（显示胜负）");
}

QString BoardMarksLegend()
{
    return GameTexts::tr("浅色的牌：鼠标指着的牌和它右边的牌，点一下就拿走"
                         "（打开“显示胜负”时，这步之后对手能赢则为灰色）　"
                         "方框：键盘选中的走法，按回车就走这一步　"
                         "斜纹：提示的走法　"
                         "行左边的竖条：打开“显示胜负”时，这一行有必胜走法　"
                         "加粗的空位边框：上一步拿走的牌");
}

QString CountsText(const Position& pos)
{
    QString text;
    for (std::int32_t count : pos) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(count);
    }
    return text;
}

QString MoveText(Move move, bool cell)
{
    // The same Chinese either way; English starts a cell with a capital.
    if (cell)
        //: A cell of the review. %1: the row, from 1; %n: the cards left in it.
        return GameTexts::tr("第 %1 行留 %n 张", "a cell", move.keep).arg(move.row + 1);
    //: %1: the row, from 1; %n: the cards left in it.
    return GameTexts::tr("第 %1 行留 %n 张", nullptr, move.keep).arg(move.row + 1);
}

QString TakenText(int row, int taken)
{
    //: %1: the row, from 1; %n: the cards taken from it.
    return GameTexts::tr("第 %1 行拿走 %n 张", nullptr, taken).arg(row + 1);
}

QString VerdictText(StepVerdict verdict)
{
    switch (verdict) {
    case StepVerdict::Good:
        return GameTexts::tr("好棋");
    case StepVerdict::Mistake:
        return GameTexts::tr("失误");
    case StepVerdict::Lost:
        // The position was lost before the move: the mistake was an earlier one.
        return GameTexts::tr("已处败势");
    case StepVerdict::LastCard:
        return GameTexts::tr("拿走最后一张");
    }
    return {};
}

QString VerdictLegend()
{
    return GameTexts::tr("好棋：走完对手就落入必败局面　失误：本有必胜走法却没有走　"
                         "已处败势：走之前已是必败局面，错在更早的一步　"
                         "拿走最后一张：只剩一张，只能拿走");
}

QString LastMoveText(const PositionList& history, int step, const Match& match)
{
    return StepTakenBy(DescribeStep(history, step, match.firstMover), match);
}

QString StateSentence(const GameState& game, const PositionList& seen, const ScoreTally& score)
{
    const Match match = game.CurrentMatch();
    QStringList parts;
    if (seen.empty()) {
        parts << GameTexts::tr("还没有开始游戏，点「游戏初始化」开始新的一局");
    } else {
        const int last = static_cast<int>(seen.size()) - 1;
        const Position& now = *seen.back();
        if (IsBoardEmpty(now) && last == static_cast<int>(game.history.size()) - 1) {
            parts << ResultSentence(game);
        } else {
            const StepStory story = DescribeStep(seen, last, match.firstMover);
            parts << TurnText(story.playerToMove, match);
        }
        QStringList rows;
        for (std::size_t row = 0; row < now.size(); ++row) {
            //: One row in the position said to a screen reader. %1: the row; %n: its cards.
            rows << GameTexts::tr("第 %1 行 %n 张", nullptr, now[row]).arg(row + 1);
        }
        //: Joins the rows' counts in the position said to a screen reader.
        parts << rows.join(GameTexts::tr("，"));
        //: %1: what the last step took ("电脑从第 2 行拿走 1 张").
        if (last > 0)
            parts << GameTexts::tr("上一步：%1").arg(LastMoveText(seen, last, match));
        else
            parts << GameTexts::tr("还没有人走棋");
        //: %1: the rule's name ("拿走最后一张牌的输").
        parts << GameTexts::tr("规则：%1").arg(RuleName(match.rule));
        if (match.NamesLevel())
            parts << LevelText(match.level);
    }
    parts << ScoreText(score, game.twoPlayers);
    // A part that ends with its own stop ("你赢了！") gets no second one.
    QString sentence;
    for (const QString& part : std::as_const(parts))
        sentence = JoinSentences(sentence, part);
    return sentence;
}

} // namespace pellix
