// The coach and the practice in the window: the coach stops a move that gives
// a win away and takes it back or lets the computer answer, lets a move in a
// lost position pass, and the review counts its mistake once; the practice
// asks, answers and leaves the game exactly as it was.

#include "UiTestSupport.h"

#include "panels/CoachBar.h"
#include "panels/ReviewWindow.h"
#include "views/GameStatusBar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using pellix::CoachBar;
using pellix::Move;
using pellix::Position;
using pellix::testing::Window;
using pellix::testing::board::Click;

namespace {

CoachBar* Bar(const Window& w)
{
    return w.form1->img1->findChild<CoachBar*>();
}

void PressReturn(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// What the window shows of the game beside the board.
struct GameViews
{
    QString log;
    QStringList steps;
    int currentStep;
    QStringList grid;
    QString score;
    std::vector<Position> history;
    Position shownRows;
    bool operator==(const GameViews&) const = default;
};

GameViews Snapshot(const Window& w)
{
    GameViews views{w.Log(),
                    {},
                    w.form1->cbb3->currentIndex(),
                    {},
                    w.form1->rzstsbr2->scorePane->text(),
                    w.History(),
                    w.form1->img1->ShownRows()};
    for (int i = 0; i < w.form1->cbb3->count(); ++i)
        views.steps << w.form1->cbb3->itemText(i);
    for (int row = 1; row <= w.form1->Game().rowCount; ++row) {
        for (int column = 0; column < 4; ++column)
            views.grid << w.form1->CellText(row, column);
    }
    return views;
}

} // namespace

TEST(Coach, StopsAMistakeAndTakesItBackOrLetsTheComputerAnswer)
{
    Window w;
    ASSERT_FALSE(w.form1->mm1->coachItem->isChecked()); // off at start
    w.form1->mm1->coachItem->trigger();
    w.NewGame(3, false); // 3 5 7: keeping 2 in row 1 wins
    CoachBar* bar = Bar(w);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(w.History().size(), 2u); // the computer waits
    EXPECT_EQ(w.form1->img1->LineUnderCaption(),
              QStringLiteral("失误：这步之后对手能赢；本来可以第 1 行留 2 张"));
    EXPECT_EQ(bar->retryButton->text(), QStringLiteral("重走这步"));
    EXPECT_EQ(bar->goOnButton->text(), QStringLiteral("让电脑走"));
    EXPECT_TRUE(bar->goOnButton->hasFocus());
    EXPECT_FALSE(w.form1->img1->IsPlayable());

    // Ctrl+Z (the take-back item) brings back the position before, the player to move.
    w.form1->mm1->takeBackItem->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));
    EXPECT_TRUE(w.form1->img1->IsPlayable());

    // The same mistake again, and the bar's "重走这步".
    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->isVisible());
    bar->retryButton->click();
    EXPECT_EQ(w.History().size(), 1u);
    EXPECT_TRUE(w.form1->img1->hasFocus());

    // Return lets the computer answer.
    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->goOnButton->hasFocus());
    PressReturn(bar->goOnButton);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.History().size(), 3u);
    EXPECT_FALSE(w.form1->img1->LineUnderCaption().contains(QStringLiteral("失误")));

    // Lost now: a move does not stop the game.
    ASSERT_TRUE(pellix::WinningMoves(w.form1->Game().Latest()).empty());
    Click(w, pellix::testing::TakeOneFromTheFullest(w.form1->Game().Latest()));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_GT(w.History().size(), 3u);
}

TEST(Coach, TheReviewCountsAMistakeOnceTakenBackOrNot)
{
    Window w;
    w.form1->mm1->coachItem->trigger();
    w.NewGame(3, false);
    w.form1->mm1->reviewItem->trigger();
    ASSERT_NE(w.form1->Review(), nullptr);
    const auto playerTally
        = [&w] { return w.form1->Review()->summary->text().section(QStringLiteral("　"), 0, 0); };

    // Taken back and played right: one mistake, though the game holds none.
    Click(w, Move{0, 0});
    Bar(w)->retryButton->click();
    Click(w, Move{0, 2});
    EXPECT_EQ(playerTally(), QStringLiteral("玩家：好棋 1，失误 1"));

    // Let stand: one, from the game.
    w.NewGame(3, false);
    Click(w, Move{0, 0});
    Bar(w)->goOnButton->click();
    EXPECT_EQ(playerTally(), QStringLiteral("玩家：好棋 0，失误 1"));
}

TEST(Practice, AsksAnswersAndLeavesTheGameExactlyAsItWas)
{
    Window w;
    w.NewGame(3, false);
    Click(w, Move{2, 4});
    Click(w, pellix::testing::TakeOneFromTheFullest(w.form1->Game().Latest()));
    const GameViews before = Snapshot(w);
    CoachBar* bar = Bar(w);

    w.form1->mm1->practiceItem->trigger();
    ASSERT_TRUE(w.form1->Session().Practising());
    EXPECT_TRUE(w.form1->mm1->practiceItem->isChecked());
    const Position puzzle = w.form1->Game().Latest();
    const std::vector<Move> winning = pellix::WinningMoves(puzzle);
    ASSERT_FALSE(winning.empty());
    EXPECT_EQ(w.form1->img1->ShownRows(), puzzle);
    EXPECT_EQ(w.form1->advstrngrd1->rowCount(), static_cast<int>(puzzle.size()));
    EXPECT_TRUE(w.form1->img1->IsPlayable());
    EXPECT_EQ(w.Log(), before.log);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->nextButton->isEnabled());

    // A wrong answer on the board: told at once, the winning moves marked.
    Move wrong{0, 0};
    for (std::size_t row = 0; row < puzzle.size(); ++row) {
        for (int keep = 0; keep < puzzle[row]; ++keep) {
            const Move move{static_cast<int>(row), keep};
            if (!pellix::IsWonForLeaver(pellix::Apply(puzzle, move)))
                wrong = move;
        }
    }
    Click(w, wrong);
    EXPECT_TRUE(w.form1->img1->LineUnderCaption().startsWith(QStringLiteral("答错了")));
    EXPECT_EQ(bar->title->text(), QStringLiteral("练习 答对 0 / 共 1"));
    EXPECT_EQ(w.form1->Session().WinsShown(), winning);
    EXPECT_TRUE(bar->nextButton->isEnabled());
    EXPECT_TRUE(bar->nextButton->hasFocus());

    // Return: the next one, answered right through the grid.
    PressReturn(bar->nextButton);
    ASSERT_FALSE(w.form1->Session().Practice().answer);
    const Position next = w.form1->Game().Latest();
    const Position right = pellix::Apply(next, pellix::WinningMoves(next).front());
    for (std::size_t row = 0; row < right.size(); ++row)
        w.form1->advstrngrd1->item(static_cast<int>(row), TForm1::kInputColumn)
            ->setText(QString::number(right[row]));
    w.form1->btn3->click();
    EXPECT_TRUE(w.form1->img1->LineUnderCaption().startsWith(QStringLiteral("答对了")));
    EXPECT_EQ(bar->title->text(), QStringLiteral("练习 答对 1 / 共 2"));
    EXPECT_EQ(w.Log(), before.log);

    // Escape: the game as it was.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w.form1->Session().Practising());
    EXPECT_FALSE(w.form1->mm1->practiceItem->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Snapshot(w), before);

    // File → 练习 again leaves too; "游戏初始化" leaves and starts a new game.
    w.form1->mm1->practiceItem->trigger();
    w.form1->mm1->practiceItem->trigger();
    EXPECT_EQ(Snapshot(w), before);
    w.form1->mm1->practiceItem->trigger();
    w.form1->btn1->click();
    EXPECT_FALSE(w.form1->Session().Practising());
    EXPECT_FALSE(w.form1->mm1->practiceItem->isChecked());
    EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));
}
