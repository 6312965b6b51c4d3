// Taking moves back: to the start, after the end, from an earlier step, and by
// Ctrl+Z while a number is being typed into the grid.

#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

using pellix::Move;
using pellix::testing::InputColumn;
using pellix::testing::TakeOneFromTheFullest;
using pellix::testing::Window;
using pellix::testing::board::Click;

namespace {

// What the windows show of a game, to compare two ways of reaching one step.
struct Views
{
    QString log;
    QStringList steps;
    int currentStep;
    QStringList grid;
    QImage board;
    bool operator==(const Views&) const = default;
};

// withPicture: false where the board's line is compared apart.
Views Snapshot(const Window& w, bool withPicture = true)
{
    Views views{w.Log(),
                {},
                w.form1->cbb3->currentIndex(),
                {},
                withPicture ? w.form1->img1->Bitmap() : QImage()};
    for (int i = 0; i < w.form1->cbb3->count(); ++i)
        views.steps << w.form1->cbb3->itemText(i);
    for (int row = 1; row <= w.form1->Game().rowCount; ++row) {
        for (int column = 0; column < 4; ++column)
            views.grid << w.form1->CellText(row, column);
    }
    return views;
}

} // namespace

TEST(TakeBack, ToTheStartAndReplay)
{
    // Draws that never run out the same way, so both windows answer alike.
    Window w;
    w.NewGame(3, false);
    EXPECT_FALSE(w.form1->mm1->Item("takeBackItem")->isEnabled());
    Click(w, Move{2, 4});
    Click(w, TakeOneFromTheFullest(w.form1->Game().Latest()));
    ASSERT_EQ(w.form1->Game().history.size(), 5u);
    EXPECT_TRUE(w.form1->mm1->Item("takeBackItem")->isEnabled());

    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_EQ(w.form1->Game().history.size(), 3u);
    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_EQ(w.form1->Game().history.size(), 1u);
    EXPECT_FALSE(w.form1->mm1->Item("takeBackItem")->isEnabled());

    Window fresh;
    fresh.NewGame(3, false);
    EXPECT_EQ(Snapshot(w), Snapshot(fresh));

    // Play goes on as in a new game.
    Click(w, Move{0, 2});
    Click(fresh, Move{0, 2});
    EXPECT_EQ(Snapshot(w), Snapshot(fresh));
}

TEST(TakeBack, AfterTheEndAndFromAnEarlierStep)
{
    const std::deque<std::int32_t> draws{0};
    Window w(draws);
    w.NewGame(3, false);
    std::vector<Move> moves;
    for (int turn = 0; turn < 30 && !w.form1->Game().IsGameOver(); ++turn) {
        moves.push_back(TakeOneFromTheFullest(w.form1->Game().Latest()));
        Click(w, moves.back());
    }
    ASSERT_TRUE(w.form1->Game().IsGameOver());
    ASSERT_GE(moves.size(), 3u);

    // After the end: back to where the player made the last move of their own.
    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_FALSE(w.form1->Game().IsGameOver());
    EXPECT_EQ(w.form1->Game().TakeBackStep(), static_cast<int>(w.History().size()) - 3);
    Window replay(draws);
    replay.NewGame(3, false);
    for (std::size_t i = 0; i + 1 < moves.size(); ++i)
        Click(replay, moves[i]);
    // The same but for the line: the game taken back was counted at its end.
    const QString kept = QStringLiteral("；本局已计入战绩");
    EXPECT_EQ(Snapshot(w, false), Snapshot(replay, false));
    EXPECT_EQ(w.form1->img1->LineUnderCaption(), replay.form1->img1->LineUnderCaption() + kept);

    // From an earlier step at which the player was to move: only those are offered.
    // Where it cannot be used, 从此步继续 says why: in its tooltip and the status bar.
    w.Choose(w.form1->cbb3, QStringLiteral("Step 1"));
    EXPECT_FALSE(w.form1->mm1->Item("continueItem")->isEnabled());
    const QString why = QStringLiteral("这一步之后轮到电脑，选一步轮到你走的");
    EXPECT_EQ(w.form1->mm1->Item("continueItem")->toolTip(), why);
    EXPECT_TRUE(w.form1->rzstsbr2->hintPane->isVisible());
    EXPECT_EQ(w.form1->rzstsbr2->hintPane->accessibleName(), QStringLiteral("从此步继续：") + why);
    w.Choose(w.form1->cbb3, QStringLiteral("Step 2"));
    ASSERT_TRUE(w.form1->mm1->Item("continueItem")->isEnabled());
    w.form1->mm1->Item("continueItem")->trigger();
    Window twoSteps(draws);
    twoSteps.NewGame(3, false);
    Click(twoSteps, moves[0]);
    EXPECT_EQ(Snapshot(w, false), Snapshot(twoSteps, false));
    EXPECT_EQ(w.form1->img1->LineUnderCaption(), twoSteps.form1->img1->LineUnderCaption() + kept);
    EXPECT_FALSE(w.form1->mm1->Item("continueItem")->isEnabled());
}

// Ctrl+Z is 悔棋 also while a number is being typed into the grid: the field
// would take it for undoing a keystroke, and the take-back did nothing.
TEST(TakeBack, CtrlZWorksWhileTheGridIsBeingTypedIn)
{
    Window w;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    w.form1->btn3->click(); // the computer answers 1 5 4
    ASSERT_EQ(w.History().size(), 3u);
    ASSERT_TRUE(pellix::testing::Activate(w.form1.get()));
    QWidget* editor = w.OpenEditor(2);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("3"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.History().size(), 1u);
    EXPECT_EQ(InputColumn(w), (QStringList{"3", "5", "7"}));
}
