// The strategy window: the shown step in binary with its xor, and the verdict for
// the side to move, as the board moves through a game.

#include "panels/StrategyWindow.h"
#include "GameState.h"
#include "session/GameTexts.h"

#include <QLabel>

#include <QTextEdit>
#include <gtest/gtest.h>

using pellix::GameState;
using pellix::Position;
using pellix::StrategyWindow;

namespace {

void SetGame(GameState& state, const std::vector<Position>& steps, int firstMover)
{
    state.history.clear();
    for (const Position& step : steps)
        pellix::Append(state.history, step);
    state.rowCount = static_cast<int>(steps.front().size());
    state.firstMover = firstMover;
}

const std::vector<Position> kGame = {
    {3, 5, 7}, // 0 won for the side to move
    {3, 5, 5}, // 1 won for the side to move
    {3, 4, 5}, // 2 won
    {1, 4, 5}, // 3 lost for the side to move
    {1, 3, 5}, // 4 won
    {1, 3, 2}, // 5 lost
    {1, 2, 2}, // 6 won
    {1, 2, 1}, // 7 won
    {1, 1, 1}, // 8 lost
    {0, 1, 1}, // 9 won
    {0, 0, 1}, // 10 lost: the single card is forced
    {0, 0, 0}, // 11
};

} // namespace

TEST(StrategyWindow, VerdictForTheSideToMoveFollowsTheShownStep)
{
    const QString youWin = QStringLiteral("轮到你：有必胜走法");
    const QString youLose = QStringLiteral("轮到你：必败局面，对手不失误你就会输");
    const QString itWins = QStringLiteral("轮到电脑：有必胜走法");
    const QString itLoses = QStringLiteral("轮到电脑：必败局面，你不失误电脑就会输");
    const QString over = QStringLiteral("游戏结束");
    struct Case
    {
        int viewStep;
        QString playerOpened; // the verdict when the player made step 1
        QString computerOpened;
    };
    const Case cases[] = {
        {0, youWin, itWins},    {1, itWins, youWin}, {3, itLoses, youLose}, {4, youWin, itWins},
        {5, itLoses, youLose},  {6, youWin, itWins}, {8, youLose, itLoses}, {9, itWins, youWin},
        {10, youLose, itLoses}, {11, over, over},
    };
    GameState state;
    StrategyWindow window(state);
    for (int firstMover : {1, 0}) {
        SetGame(state, kGame, firstMover);
        for (const Case& c : cases) {
            window.SetShownStep(c.viewStep);
            window.Refresh();
            EXPECT_EQ(window.Verdict(), firstMover == 1 ? c.playerOpened : c.computerOpened)
                << c.viewStep << " " << firstMover;
        }
    }
}

TEST(StrategyWindow, ShowsTheRowsInBinaryWithTheirXor)
{
    GameState state;
    SetGame(state, kGame, 1);
    StrategyWindow window(state);
    EXPECT_EQ(window.objectName(), QStringLiteral("StrategyWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("玩法与策略"));
    EXPECT_EQ(window.StepLine(), QStringLiteral("初始局面"));
    EXPECT_EQ(window.RowsInBinary(),
              QStringLiteral("第 1 行   3   0011\n"
                             "第 2 行   5   0101\n"
                             "第 3 行   7   0111\n"
                             "------------------\n"
                             "异或和    1   0001"));
    // The columns keep the start's width as the counts drop.
    window.SetShownStep(10);
    window.Refresh();
    EXPECT_EQ(window.StepLine(), QStringLiteral("第 10 步后的局面"));
    EXPECT_EQ(window.RowsInBinary(),
              QStringLiteral("第 1 行   0   0000\n"
                             "第 2 行   0   0000\n"
                             "第 3 行   1   0001\n"
                             "------------------\n"
                             "异或和    1   0001"));

    SetGame(state, {{3, 5, 7, 9, 11, 13, 15}, {3, 5, 7, 9, 11, 13, 8}}, 1);
    window.SetShownStep(1);
    window.Refresh();
    const QStringList lines = window.RowsInBinary().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[5], QStringLiteral("第 6 行  13   1101"));
    EXPECT_EQ(lines[6], QStringLiteral("第 7 行   8   1000"));
    EXPECT_EQ(lines[8], QStringLiteral("异或和    6   0110"));
    EXPECT_EQ(window.Verdict(), QStringLiteral("轮到电脑：有必胜走法"));
}

TEST(StrategyWindow, BeforeTheFirstGame)
{
    GameState state;
    StrategyWindow window(state);
    EXPECT_EQ(window.Verdict(), QStringLiteral("还没有开始游戏"));
    EXPECT_TRUE(window.RowsInBinary().isEmpty());
    EXPECT_TRUE(window.StepLine().isEmpty());
    EXPECT_TRUE(window.rules->Text().contains(QStringLiteral("异或和")));
    // Who opens matters: the standard starts are all won for the opener.
    EXPECT_TRUE(window.rules->Text().contains(
        QStringLiteral("所以选“电脑先下”，又让电脑的深度不小于最多的一行，这一局你赢不了。")));

    SetGame(state, kGame, 1);
    window.Refresh();
    EXPECT_FALSE(window.RowsInBinary().isEmpty());
    state.history.clear();
    window.Refresh();
    EXPECT_EQ(window.Verdict(), QStringLiteral("还没有开始游戏"));
    EXPECT_TRUE(window.RowsInBinary().isEmpty());

    // The board's marks are explained with the rules, whoever plays (each
    // mark's words; the text lays out the blanks between them its own way).
    for (bool twoPlayers : {true, false}) {
        state.twoPlayers = twoPlayers;
        window.Refresh();
        for (const QString& mark : pellix::BoardMarksLegend().split(QChar(0x3000)))
            EXPECT_TRUE(window.rules->Text().contains(mark)) << mark.toStdString();
    }
}
