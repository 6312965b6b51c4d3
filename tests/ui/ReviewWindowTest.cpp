// The review panel: its lines, tallies and depth note after each refresh, read-only
// cells, copying, the flow strip, and the step a line or cell asks for.

#include "panels/ReviewWindow.h"
#include "GameState.h"
#include "panels/GameFlowStrip.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using pellix::GameState;
using pellix::Position;
using pellix::ReviewWindow;

namespace {

void SetGame(GameState& state, const std::vector<Position>& steps, int firstMover, int depth)
{
    state.history.clear();
    for (const Position& step : steps)
        pellix::Append(state.history, step);
    state.rowCount = steps.empty() ? 3 : static_cast<int>(steps.front().size());
    state.firstMover = firstMover;
    state.depth = depth;
}

// The standard start played against a table of depth 3: at step 2 the computer
// only sees rows fuller than its table and misses the win.
const std::vector<Position> kGameBeyondDepth = {
    {3, 5, 7}, {3, 5, 5}, // 1 player: mistake
    {3, 4, 5}, // 2 computer: mistake, {0,5,5} was beyond its table
    {1, 4, 5}, // 3 player: good
    {1, 3, 5}, // 4 computer: lost
    {1, 3, 2}, // 5 player: good
    {1, 2, 2}, // 6 computer: lost
    {1, 2, 1}, // 7 player: mistake
    {1, 1, 1}, // 8 computer: good
    {0, 1, 1}, // 9 player: lost
    {0, 0, 1}, // 10 computer: good
    {0, 0, 0}, // 11 player: the forced last card
};

// Only the player errs; the computer plays within its table.
const std::vector<Position> kGameWithinDepth = {
    {3, 5, 7}, {1, 5, 7}, // 1 player: mistake
    {1, 5, 4}, // 2 computer: good
    {1, 2, 4}, // 3 player: lost
    {1, 2, 3}, // 4 computer: good
};

QStringList Line(const ReviewWindow& window, int line)
{
    QStringList cells;
    const QAbstractItemModel& model = window.Model();
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(line, column).data().toString();
    return cells;
}

QStringList Headings(const ReviewWindow& window)
{
    QStringList headings;
    for (int column = 0; column < window.Model().columnCount(); ++column)
        headings << window.table->horizontalHeader()
                        ->model()
                        ->headerData(column, Qt::Horizontal)
                        .toString();
    return headings;
}

} // namespace

TEST(ReviewWindow, ListsEveryStepWithItsVerdictAndTheBetterMove)
{
    GameState state;
    SetGame(state, kGameBeyondDepth, 1, 3);
    ReviewWindow window(state);
    EXPECT_EQ(window.objectName(), QStringLiteral("ReviewWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("复盘"));
    EXPECT_EQ(Headings(window), (QStringList{"步", "一方", "走法", "局面", "评价", "更好的走法"}));
    EXPECT_TRUE(window.table->verticalHeader()->isHidden());

    ASSERT_EQ(window.Model().rowCount(), 11);
    EXPECT_EQ(Line(window, 0),
              (QStringList{"1", "玩家", "第 3 行拿走 2 张", "3 5 5", "失误", "第 1 行留 2 张"}));
    EXPECT_EQ(Line(window, 1),
              (QStringList{"2", "电脑", "第 2 行拿走 1 张", "3 4 5", "失误（超出深度）",
                           "第 1 行留 0 张"}));
    EXPECT_EQ(Line(window, 2), (QStringList{"3", "玩家", "第 1 行拿走 2 张", "1 4 5", "好棋", ""}));
    EXPECT_EQ(Line(window, 3),
              (QStringList{"4", "电脑", "第 2 行拿走 1 张", "1 3 5", "已处败势", ""}));
    EXPECT_EQ(Line(window, 6),
              (QStringList{"7", "玩家", "第 3 行拿走 1 张", "1 2 1", "失误", "第 1 行留 0 张"}));
    EXPECT_EQ(Line(window, 10),
              (QStringList{"11", "玩家", "第 3 行拿走 1 张", "0 0 0", "拿走最后一张", ""}));
    EXPECT_EQ(window.summary->text(), QStringLiteral("玩家：好棋 2，失误 2　电脑：好棋 2，失误 1"));
    EXPECT_FALSE(window.depthNote->isHidden());
    // The note says how many steps it is about; their lines are marked.
    EXPECT_EQ(window.depthNote->text(),
              QStringLiteral("电脑有 1 步失误：那时有一行超过 3 张，超出了它的表。"));

    // The computer opening the same game swaps every side and tally; its
    // mistake in 1 2 2, within its table, is not marked.
    SetGame(state, kGameBeyondDepth, 0, 3);
    window.Refresh();
    EXPECT_EQ(Line(window, 0),
              (QStringList{"1", "电脑", "第 3 行拿走 2 张", "3 5 5", "失误（超出深度）",
                           "第 1 行留 2 张"}));
    EXPECT_EQ(Line(window, 6),
              (QStringList{"7", "电脑", "第 3 行拿走 1 张", "1 2 1", "失误", "第 1 行留 0 张"}));
    EXPECT_EQ(window.depthNote->text(),
              QStringLiteral("电脑有 1 步失误：那时有一行超过 3 张，超出了它的表。"));
    EXPECT_EQ(Line(window, 10),
              (QStringList{"11", "电脑", "第 3 行拿走 1 张", "0 0 0", "拿走最后一张", ""}));
    EXPECT_EQ(window.summary->text(), QStringLiteral("玩家：好棋 2，失误 1　电脑：好棋 2，失误 2"));
}

TEST(ReviewWindow, EachRefreshStartsOverFromTheState)
{
    GameState state;
    ReviewWindow window(state);
    const QString nothing = QStringLiteral("玩家：好棋 0，失误 0　电脑：好棋 0，失误 0");
    EXPECT_EQ(window.Model().rowCount(), 0);
    EXPECT_EQ(window.summary->text(), nothing);
    EXPECT_TRUE(window.depthNote->isHidden());

    SetGame(state, kGameBeyondDepth, 1, 3);
    window.Refresh();
    EXPECT_FALSE(window.depthNote->isHidden());

    // A take-back to before the computer's miss.
    state.history.resize(2);
    window.Refresh();
    EXPECT_EQ(window.Model().rowCount(), 1);
    EXPECT_EQ(window.summary->text(), QStringLiteral("玩家：好棋 0，失误 1　电脑：好棋 0，失误 0"));
    EXPECT_TRUE(window.depthNote->isHidden());

    SetGame(state, kGameWithinDepth, 1, 7);
    window.Refresh();
    ASSERT_EQ(window.Model().rowCount(), 4);
    EXPECT_EQ(Line(window, 1), (QStringList{"2", "电脑", "第 3 行拿走 3 张", "1 5 4", "好棋", ""}));
    EXPECT_EQ(window.summary->text(), QStringLiteral("玩家：好棋 0，失误 1　电脑：好棋 2，失误 0"));
    EXPECT_TRUE(window.depthNote->isHidden());

    // A new game not yet started: everything empties.
    SetGame(state, {}, 1, 7);
    window.Refresh();
    EXPECT_EQ(window.Model().rowCount(), 0);
    EXPECT_EQ(window.summary->text(), nothing);
}

TEST(ReviewWindow, NoteOnlyWhenTheComputerMissedBeyondItsDepth)
{
    struct Case
    {
        const std::vector<Position>* game;
        int firstMover;
        int depth;
        bool note;
    };
    const Case cases[] = {
        {&kGameBeyondDepth, 1, 3, true},  {&kGameBeyondDepth, 1, 4, true},
        {&kGameBeyondDepth, 1, 5, false}, // the missed win came from {3,5,5}, within the table
        {&kGameWithinDepth, 1, 3, false}, // rows above the depth, but no computer mistake
        {&kGameWithinDepth, 0, 3, true}, // the computer made the opening mistake from {3,5,7}
    };
    GameState state;
    ReviewWindow window(state);
    for (const Case& c : cases) {
        SetGame(state, *c.game, c.firstMover, c.depth);
        window.Refresh();
        EXPECT_EQ(!window.depthNote->isHidden(), c.note) << c.depth << " " << c.firstMover;
    }
}

TEST(ReviewWindow, CellsAreReadOnlyAndRangesCopyAsTabSeparatedText)
{
    GameState state;
    SetGame(state, kGameBeyondDepth, 1, 3);
    ReviewWindow window(state);
    const QAbstractItemModel& model = window.Model();
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);

    window.show();
    QApplication::processEvents();
    QTableView* view = window.table;
    view->selectionModel()->select(QItemSelection(model.index(0, 1), model.index(1, 5)),
                                   QItemSelectionModel::Select);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("玩家\t第 3 行拿走 2 张\t3 5 5\t失误\t第 1 行留 2 张\n"
                             "电脑\t第 2 行拿走 1 张\t3 4 5\t失误（超出深度）\t第 1 行留 0 张\n"));
}

// The strip above the lines: a cell per step, in the card colour where the
// player stands to win after it and grey where the computer does, mistakes
// marked; a cell or a line chooses its step.
TEST(ReviewWindow, TheFlowStripShowsWhoStandsToWinAndALineOrCellChoosesItsStep)
{
    GameState state;
    SetGame(state, kGameBeyondDepth, 1, 3);
    ReviewWindow window(state);
    const QColor card(255, 255, 100);
    window.SetCardColor(card);
    window.resize(600, 400);
    window.show();
    QApplication::processEvents();
    pellix::GameFlowStrip& strip = *window.flowStrip;
    // The start is won for the player, who errs at once; the computer errs back at step 2.
    const std::vector<bool> ahead
        = {false, true, true, true, true, true, false, false, false, false, false};
    EXPECT_EQ(strip.PlayerAhead(), ahead);
    const QImage picture = strip.grab().toImage();
    for (int step = 1; step <= 11; ++step) {
        const QRect cell = strip.CellRect(step);
        const QColor corner = picture.pixelColor(cell.topLeft());
        const bool mistake = step == 1 || step == 2 || step == 7;
        if (!mistake) {
            EXPECT_EQ(corner,
                      ahead[std::size_t(step) - 1] ? card
                                                   : pellix::GameFlowStrip::ComputerColor(card))
                << step;
        } else {
            EXPECT_EQ(picture.pixelColor(cell.center()), QColor(30, 30, 30)) << step;
        }
    }
    // Counted from the position the game started from: the first move lost the lead.
    EXPECT_EQ(strip.accessibleDescription(), QStringLiteral("局势在第 1、2、7 步转变"));
    // A cell chosen with the keys says its rating, for a mistake the better
    // move the table gives, and who stands to win.
    QSignalSpy cellSaid(&strip, &pellix::GameFlowStrip::cellSaid);
    strip.SetShownStep(1);
    QTest::keyClick(&strip, Qt::Key_Right);
    ASSERT_EQ(cellSaid.size(), 1);
    EXPECT_EQ(cellSaid.at(0).at(0).toString(),
              QStringLiteral("失误，更好的走法：第 1 行留 0 张，之后你占上风"));
    strip.SetShownStep(0);

    QSignalSpy chosen(&window, &ReviewWindow::stepChosen);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.CellRect(4).center());
    QTableView* view = window.table;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(window.Model().index(5, 2)).center());
    view->setFocus();
    view->setCurrentIndex(window.Model().index(8, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_EQ(chosen[0][0].toInt(), 4);
    EXPECT_EQ(chosen[1][0].toInt(), 6);
    EXPECT_EQ(chosen[2][0].toInt(), 9);
}

// Tab leaves the table for the next control rather than walking its cells round.
TEST(ReviewWindow, TabLeavesTheTable)
{
    GameState state;
    SetGame(state, kGameBeyondDepth, 1, 3);
    QWidget window;
    auto* review = new ReviewWindow(state, &window);
    auto* after = new QPushButton(QStringLiteral("next"), &window);
    QWidget::setTabOrder(review->table, after);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    review->table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(review->table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}
