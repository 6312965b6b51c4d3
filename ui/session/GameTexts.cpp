#include "session/GameTexts.h"

#include "Score.h"

#include <QStringList>

namespace pellix {

namespace {

// What a step took, by whom: "电脑从第 2 行拿走 1 张", or who took the forced
// last card; nothing for the start.
QString StepTakenBy(const StepStory& story, const Match& match)
{
    const QString side = SideName(story.byPlayer, match);
    switch (story.kind) {
    case StepKind::Start:
        return {};
    case StepKind::ForcedLastCard:
        return QStringLiteral("%1拿走了最后一张牌").arg(side);
    case StepKind::Move:
        break;
    }
    return QStringLiteral("%1从第 %2 行拿走 %3 张").arg(side).arg(story.row + 1).arg(story.taken);
}

} // namespace

QString SideName(bool byPlayer, const Match& match)
{
    if (match.twoPlayers)
        return byPlayer ? QStringLiteral("甲") : QStringLiteral("乙");
    return byPlayer ? QStringLiteral("你") : QStringLiteral("电脑");
}

QString StepText(const PositionList& history, int step, const Match& match)
{
    QString side;
    if (step == 0)
        side = QStringLiteral(" 初始 : ");
    else if (match.twoPlayers)
        side = IsPlayerStep(step, match.firstMover) ? QStringLiteral(" 甲: ")
                                                    : QStringLiteral(" 乙: ");
    else if (IsPlayerStep(step, match.firstMover))
        side = QStringLiteral(" 玩家: ");
    else
        side = QStringLiteral(" 电脑: ");

    QString text = QStringLiteral("Step ") + QString::number(step) + side;
    for (std::int32_t count : *history[static_cast<std::size_t>(step)])
        text += QString::number(count) + QLatin1Char(' ');
    return text;
}

QString CaptionText(const PositionList& history, int step, const Match& match)
{
    QString text = StepText(history, step, match);
    if (match.rule == Rule::LastCardWins)
        text += QStringLiteral(" 规则：") + RuleName(match.rule);
    return text;
}

QString RuleName(Rule rule)
{
    return rule == Rule::LastCardWins ? QStringLiteral("拿走最后一张牌的赢")
                                      : QStringLiteral("拿走最后一张牌的输");
}

QString BlankBoardText(Rule rule)
{
    return QStringLiteral("规则：") + RuleName(rule)
        + QStringLiteral("。点「游戏初始化」开始新的一局");
}

QString StoryText(const PositionList& history, int step, const Match& match, bool lookingBack,
                  bool resultKept)
{
    const StepStory story = DescribeStep(history, step, match.firstMover);
    const QString next = QStringLiteral("轮到%1了").arg(SideName(story.playerToMove, match));
    QString text;
    switch (story.kind) {
    case StepKind::Start:
        // Two people take turns to open, so the start says whose turn it is.
        text = match.twoPlayers ? QStringLiteral("%1先走").arg(SideName(story.playerToMove, match))
                                : next;
        break;
    case StepKind::ForcedLastCard:
        // Who took it: the side whose turn it was.
        text = QStringLiteral("只剩一张牌，%1只能拿走它").arg(SideName(story.byPlayer, match));
        break;
    case StepKind::Move:
        text = StepTakenBy(story, match);
        // Against the computer its answer follows at once; only the player's turn is told.
        if (story.gameOver)
            text += QStringLiteral("，游戏结束");
        else if (story.playerToMove || match.twoPlayers)
            text += QStringLiteral("，") + next;
        break;
    }
    if (resultKept)
        text += QStringLiteral("；本局已计入战绩");
    const bool finished = !history.empty() && IsBoardEmpty(*history.back());
    if (lookingBack)
        text += LookBackText(step, finished);
    return text;
}

QString LookBackText(int step, bool finished)
{
    // A finished game has nothing to continue: the last step shows its end again.
    return finished ? QStringLiteral("（正在回看第 %1 步，选最后一步回到终局）").arg(step)
                    : QStringLiteral("（正在回看第 %1 步，选最后一步继续对局）").arg(step);
}

QString WinnerLine(const GameState& game)
{
    const bool playerWon = !game.PlayerLost();
    const bool lastCardWins = game.rule == Rule::LastCardWins;
    if (game.twoPlayers) {
        const QString winner = playerWon ? QStringLiteral("甲") : QStringLiteral("乙");
        const QString loser = playerWon ? QStringLiteral("乙") : QStringLiteral("甲");
        return lastCardWins ? QStringLiteral("%1拿走了最后一张牌，%1胜").arg(winner)
                            : QStringLiteral("%1胜，%2拿走了最后一张牌").arg(winner, loser);
    }
    if (lastCardWins)
        return playerWon ? QStringLiteral("你拿走了最后一张牌，你赢了！")
                         : QStringLiteral("电脑拿走了最后一张牌，电脑胜");
    return playerWon ? QStringLiteral("玩家胜，你很牛，打败了电脑，恭喜~~")
                     : QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~");
}

QString ResultSentence(const GameState& game)
{
    const QString title = ResultTitle(!game.PlayerLost(), game.twoPlayers);
    return title + (title.endsWith(QStringLiteral("！")) ? QString() : QStringLiteral("。"))
        + WinnerLine(game);
}

QString ResultTitle(bool playerWon, bool twoPlayers)
{
    if (twoPlayers)
        return playerWon ? QStringLiteral("甲赢了！") : QStringLiteral("乙赢了！");
    return playerWon ? QStringLiteral("你赢了！") : QStringLiteral("你输了");
}

QString ScoreText(const ScoreTally& tally, bool twoPlayers)
{
    QString text = twoPlayers
        ? QStringLiteral("甲 %1 : 乙 %2").arg(tally.wins).arg(tally.losses)
        : QStringLiteral("战绩 胜 %1 负 %2").arg(tally.wins).arg(tally.losses);
    if (tally.unfinished > 0)
        text += QStringLiteral(" 未完 %1").arg(tally.unfinished);
    return text;
}

QString RefusalText(PlayerMoveResult result)
{
    switch (result) {
    case PlayerMoveResult::Unchanged:
        return QStringLiteral("请输入与上一步不同的数据!!");
    case PlayerMoveResult::MoreThanOneRow:
        return QStringLiteral("每次仅能减一行数据，请修改输入的数据!!");
    case PlayerMoveResult::NotALowering:
        return QStringLiteral("每行只能减少，且不能少于 0，请修改输入的数据!!");
    case PlayerMoveResult::NoGame:
    case PlayerMoveResult::GameOver:
    case PlayerMoveResult::Accepted:
        break;
    }
    return {};
}

QString HintText(const Position& pos, Move move, Rule rule, const QString& mover)
{
    if (IsWonForLeaver(Apply(pos, move), rule))
        return QStringLiteral("提示：") + MoveText(move) + QStringLiteral("，对手就落入必败局面。");
    return QStringLiteral(
               "提示：这是必败局面，对手不失误%1就会输。先从第 %2 行拿走一张牌，等对手失误。")
        .arg(mover)
        .arg(move.row + 1);
}

QString MoveValueText(bool wins)
{
    return wins ? QStringLiteral("这步必胜") : QStringLiteral("这步之后对手能赢");
}

QString WinningRowMarkText()
{
    return QStringLiteral("行左边的竖条：这一行有必胜走法（显示胜负）");
}

QString BoardMarksLegend()
{
    return QStringLiteral("浅色的牌：鼠标指着的牌和它右边的牌，点一下就拿走"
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

QString MoveText(Move move)
{
    return QStringLiteral("第 %1 行留 %2 张").arg(move.row + 1).arg(move.keep);
}

QString TakenText(int row, int taken)
{
    return QStringLiteral("第 %1 行拿走 %2 张").arg(row + 1).arg(taken);
}

QString VerdictText(StepVerdict verdict)
{
    switch (verdict) {
    case StepVerdict::Good:
        return QStringLiteral("好棋");
    case StepVerdict::Mistake:
        return QStringLiteral("失误");
    case StepVerdict::Lost:
        // The position was lost before the move: the mistake was an earlier one.
        return QStringLiteral("已处败势");
    case StepVerdict::LastCard:
        return QStringLiteral("拿走最后一张");
    }
    return {};
}

QString VerdictLegend()
{
    return QStringLiteral("好棋：走完对手就落入必败局面　失误：本有必胜走法却没有走　"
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
        parts << QStringLiteral("还没有开始游戏，点「游戏初始化」开始新的一局");
    } else {
        const int last = static_cast<int>(seen.size()) - 1;
        const Position& now = *seen.back();
        if (IsBoardEmpty(now) && last == static_cast<int>(game.history.size()) - 1) {
            parts << ResultSentence(game);
        } else {
            const StepStory story = DescribeStep(seen, last, match.firstMover);
            parts << QStringLiteral("轮到%1了").arg(SideName(story.playerToMove, match));
        }
        QStringList rows;
        for (std::size_t row = 0; row < now.size(); ++row)
            rows << QStringLiteral("第 %1 行 %2 张").arg(row + 1).arg(now[row]);
        parts << rows.join(QStringLiteral("，"));
        if (last > 0)
            parts << QStringLiteral("上一步：") + LastMoveText(seen, last, match);
        else
            parts << QStringLiteral("还没有人走棋");
        if (match.rule == Rule::LastCardWins)
            parts << QStringLiteral("规则：拿走最后一张牌的赢");
    }
    parts << ScoreText(score, game.twoPlayers);
    return parts.join(QStringLiteral("。"));
}

} // namespace pellix
