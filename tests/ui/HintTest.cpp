// The hint: given on request, shown on the board and in the status bar, and
// gone when it no longer fits the game.

#include "UiTestSupport.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "views/BoardColors.h"
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

using pellix::Move;
using pellix::Position;
using namespace pellix::testing;

TEST(Hint, ShowsTheWinningMoveWithoutPlayingIt)
{
    Window w;
    w.NewGame(3, false); // 3 5 7: the xor is 1, so there is a winning move
    w.form1->mm1->Item("hintItem")->trigger();
    EXPECT_EQ(HintLine(w), QStringLiteral("提示：第 1 行留 2 张，对手就落入必败局面。"));
    EXPECT_EQ(InputColumn(w), (QStringList{"2", "5", "7"}));
    EXPECT_EQ(w.form1->img1->Preview(), (Move{0, 2}));
    EXPECT_EQ(w.History().size(), 1u);
    // While the hint shows, the status panes make room for it, all but the score.
    EXPECT_FALSE(w.form1->rzfldsts1->isVisible());
    EXPECT_TRUE(w.form1->rzstsbr2->scorePane->isVisible());
    EXPECT_FALSE(w.form1->rzstsbr2->hintPane->geometry().intersects(
        w.form1->rzstsbr2->scorePane->geometry()));
    EXPECT_FALSE(w.form1->rzstsbr2->scorePane->geometry().intersects(w.form1->jvclck1->geometry()));

    // "输入" plays it; the hint line goes with the position it was for.
    w.form1->btn3->click();
    EXPECT_EQ(w.History()[1], (Position{2, 5, 7}));
    EXPECT_TRUE(HintLine(w).isEmpty());
    EXPECT_TRUE(w.form1->rzfldsts1->isVisible());
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->geometry(), QRect(368, 0, 130, 26));
}

TEST(Hint, InALostPositionTakesOneFromTheFullestRow)
{
    Window w;
    w.NewGame(3, true); // the computer opens to 2 5 7, a position lost for the player
    ASSERT_EQ(w.History().back(), (Position{2, 5, 7}));
    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    w.form1->mm1->Item("hintItem")->trigger();
    EXPECT_EQ(HintLine(w),
              QStringLiteral(
                  "提示：这是必败局面，对手不失误你就会输。先从第 3 行拿走一张牌，等对手失误。"));
    EXPECT_EQ(InputColumn(w), (QStringList{"2", "5", "6"}));
    // The hint is for the position on the table, so the board shows it again.
    EXPECT_EQ(w.form1->Session().ChosenStep(), 1);
    EXPECT_EQ(w.form1->cbb3->currentIndex(), 1);
    EXPECT_EQ(w.form1->img1->Preview(), (Move{2, 6}));
}

TEST(Hint, IsOfferedOnlyWhileThePlayerIsToMove)
{
    Window w;
    EXPECT_FALSE(w.form1->mm1->Item("hintItem")->isEnabled());
    w.NewGame(3, false);
    EXPECT_TRUE(w.form1->mm1->Item("hintItem")->isEnabled());
    PlayByHints(w);
    EXPECT_FALSE(w.form1->mm1->Item("hintItem")->isEnabled());
}

// A hint is for the position it was given for: whatever changes the history or
// the step shown takes its preview, its line and its input column away.
TEST(Hint, GoesWithThePositionItWasGivenFor)
{
    struct Case
    {
        const char* action;
        std::function<void(Window&)> act;
    };
    const Case cases[] = {
        {"游戏初始化", [](Window& w) { w.form1->btn1->click(); }},
        {"Ctrl+N",
         [](Window& w) {
             ASSERT_TRUE(pellix::testing::Activate(w.form1.get()));
             QTest::keyClick(w.form1.get(), Qt::Key_N, Qt::ControlModifier);
         }},
        {"悔棋", [](Window& w) { w.form1->mm1->Item("takeBackItem")->trigger(); }},
        {"a step chosen", [](Window& w) { w.Choose(w.form1->cbb3, QStringLiteral("Step 2")); }},
        {"从此步继续",
         [](Window& w) {
             w.Choose(w.form1->cbb3, QStringLiteral("Step 2"));
             w.form1->mm1->Item("continueItem")->trigger();
         }},
    };
    const QColor blue(100, 100, 255);
    const QColor tint = pellix::PreviewTint(blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Window w;
        w.NewGame(3, false);
        w.Enter({"3", "5", "4"});
        w.form1->btn3->click(); // the computer answers 1 5 4
        w.Enter({"1", "3", "4"});
        w.form1->btn3->click();
        ASSERT_EQ(w.History().size(), 5u);
        w.form1->mm1->Item("hintItem")->trigger();
        ASSERT_FALSE(HintLine(w).isEmpty());
        const Move hinted = *w.form1->img1->Preview();

        c.act(w);
        EXPECT_TRUE(HintLine(w).isEmpty());
        EXPECT_TRUE(w.form1->rzfldsts1->isVisible());
        EXPECT_FALSE(w.form1->img1->Preview().has_value());
        QStringList latest;
        for (std::int32_t count : w.form1->Game().Latest())
            latest << QString::number(count);
        EXPECT_EQ(InputColumn(w), latest);
        // No card of the board keeps the hint's tint.
        const pellix::BoardGeometry g
            = pellix::BoardGeometry::For(*w.form1->Game().history.front(), w.form1->img1->size());
        for (int card = hinted.keep; card < 7; ++card) {
            const QPoint middle
                = g.CardTopLeft(hinted.row, card) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
            EXPECT_NE(w.form1->img1->Bitmap().pixelColor(middle), tint) << card;
        }
    }
}

// Taking the hint away restores only what it wrote: a number the player typed
// after it stays for "输入".
TEST(Hint, GoesWithoutWhatThePlayerTypedAfterIt)
{
    Window w;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    w.form1->btn3->click(); // the computer answers 1 5 4
    w.form1->mm1->Item("hintItem")->trigger(); // 1 5 4 is lost for the player: one from row 2
    ASSERT_EQ(InputColumn(w), (QStringList{"1", "4", "4"}));
    w.Type(3, QStringLiteral("2")); // the player goes their own way in row 3
    w.Choose(w.form1->cbb3, QStringLiteral("Step 1"));
    EXPECT_FALSE(HintLine(w).startsWith(QStringLiteral("提示")));
    EXPECT_EQ(InputColumn(w), (QStringList{"1", "5", "2"}));
}

// A hint in a game of many rows goes with it when the next game has fewer: its
// cells are not walked past the new game's rows.
TEST(Hint, GoesWhenTheNextGameHasFewerRows)
{
    Window w;
    w.NewGame(7, false);
    w.form1->mm1->Item("hintItem")->trigger();
    ASSERT_FALSE(HintLine(w).isEmpty());
    w.NewGame(3, false);
    EXPECT_TRUE(HintLine(w).isEmpty());
    EXPECT_EQ(InputColumn(w), (QStringList{"3", "5", "7"}));
}
