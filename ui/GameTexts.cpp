/*
 * Turns game steps, results, refusals and hints into the sentences the player reads. The functions
 * keep no state: each text is built from its arguments alone. Rows and moves count from 0 inside
 * the program, so the texts add 1 to each row they name.
 */
#include "GameTexts.h"

#include "ReviewModel.h"

namespace pellix {

QString StepText(const PositionList& history, int step, int firstMover)
{
    QString side;
    if (step == 0)
        side = QStringLiteral(" 初始 : ");
    else if (IsPlayerStep(step, firstMover))
        side = QStringLiteral(" 玩家: ");
    else
        side = QStringLiteral(" 电脑: ");

    QString text = QStringLiteral("Step ") + QString::number(step) + side;
    // Reads history without a bounds check, so step must be an existing index. Step 0 with counts
    // 3, 5 and 7 gives "Step 0 初始 : 3 5 7 ", trailing blank included.
    for (std::int32_t count : *history[static_cast<std::size_t>(step)])
        text += QString::number(count) + QLatin1Char(' ');
    return text;
}

QString StoryText(const PositionList& history, int step, int firstMover, bool lookingBack)
{
    const StepStory story = DescribeStep(history, step, firstMover);
    QString text;
    switch (story.kind) {
    case StepKind::Start:
        text = story.playerToMove ? QStringLiteral("轮到你了") : QStringLiteral("轮到电脑了");
        break;
    case StepKind::ForcedLastCard:
        text = QStringLiteral("只剩一张牌，只能拿走它");
        break;
    case StepKind::Move:
        text = (story.byPlayer ? QStringLiteral("你从第 %1 行拿走 %2 张")
                               : QStringLiteral("电脑从第 %1 行拿走 %2 张"))
                   .arg(story.row + 1)
                   .arg(story.taken);
        // The end of the game wins over the turn note; when the computer moves next, nothing is
        // added.
        if (story.gameOver)
            text += QStringLiteral("，游戏结束");
        else if (story.playerToMove)
            text += QStringLiteral("，轮到你了");
        break;
    }
    if (lookingBack)
        text += QStringLiteral("（正在回看第 %1 步，选最后一步继续对局）").arg(step);
    return text;
}

QString WinnerLine(const GameState& game)
{
    return game.PlayerLost() ? QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~")
                             : QStringLiteral("玩家胜，你很牛，打败了电脑，恭喜~~");
}

QString ResultTitle(bool playerWon)
{
    return playerWon ? QStringLiteral("你赢了！") : QStringLiteral("你输了");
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
    // These results need no message and fall out of the switch to the empty string. They are
    // listed instead of using a default, so a compiler can warn about an enumerator that is not
    // handled.
    case PlayerMoveResult::NoGame:
    case PlayerMoveResult::GameOver:
    case PlayerMoveResult::Accepted:
        break;
    }
    return {};
}

QString HintText(const Position& pos, Move move)
{
    // Apply gives the position the opponent would face. If that is won for the side leaving it,
    // the hint promises the win; otherwise it admits the position is lost.
    if (IsWonForLeaver(Apply(pos, move)))
        return QStringLiteral("提示：") + MoveText(move) + QStringLiteral("，对手就落入必败局面。");
    // Only the row comes from move here; the single card is fixed in the wording.
    return QStringLiteral(
               "提示：这是必败局面，对手不失误你就会输。先从第 %1 行拿走一张牌，等对手失误。")
        .arg(move.row + 1);
}

} // namespace pellix
