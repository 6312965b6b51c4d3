// The score in the status bar: games won, lost and left unfinished.

#include "UiTestSupport.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

using pellix::Position;
using namespace pellix::testing;

// Each game counts once, at its first end seen: taking it back and ending it
// again, or going on from an earlier step, changes nothing.
TEST(Score, CountsEachGameOnceAtItsFirstEnd)
{
    Window w;
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 0 负 0"));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->geometry(), QRect(368, 0, 130, 26));

    w.NewGame(3, false);
    PlayByHints(w); // from a won position the hints win
    EXPECT_FALSE(w.form1->Game().PlayerLost());
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 0"));

    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 0"));
    PlayByHints(w);
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 0"));

    // The computer opens into a lost position for the player and never errs within its depth.
    w.NewGame(3, true);
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 0"));
    PlayByHints(w);
    EXPECT_TRUE(w.form1->Game().PlayerLost());
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 1"));

    w.NewGame(3, false);
    EXPECT_EQ(ScorePaneText(w), QStringLiteral("战绩 胜 1 负 1"));
}

// A lost game counts once: 悔棋 from the end, the same game ended again, its
// end redone and 从此步继续 after it leave the loss as it was, and the board
// says the result stays counted. The review and the result panel still work.
TEST(Score, ALostGameCannotBeRewritten)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, true); // the computer opens into a position lost for the player
    PlayByHints(w);
    ASSERT_TRUE(f.Game().PlayerLost());
    const QString lost = QStringLiteral("战绩 胜 0 负 1");
    EXPECT_EQ(ScorePaneText(w), lost);

    f.resultPanel->takeBackButton->click();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(ScorePaneText(w), lost);
    EXPECT_TRUE(f.img1->LineUnderCaption().endsWith(QStringLiteral("本局已计入战绩")))
        << f.img1->LineUnderCaption().toStdString();
    f.mm1->Item("reviewItem")->trigger();
    ASSERT_NE(f.Review(), nullptr);
    EXPECT_EQ(f.Review()->Model().rowCount(), f.Session().LastStep());

    const std::function<void()> endAgain[] = {
        [&] { PlayByHints(w); },
        [&] {
            f.mm1->Item("takeBackItem")->trigger();
            f.mm1->Item("redoItem")->trigger();
        },
        [&] {
            w.Choose(f.cbb3, QStringLiteral("Step 1"));
            ASSERT_TRUE(f.mm1->Item("continueItem")->isEnabled());
            f.mm1->Item("continueItem")->trigger();
            PlayByHints(w);
        },
    };
    for (const auto& again : endAgain) {
        again();
        ASSERT_TRUE(w.Settle());
        ASSERT_TRUE(f.Game().IsGameOver());
        EXPECT_EQ(ScorePaneText(w), lost);
        EXPECT_TRUE(f.resultPanel->isVisible());
        EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("你输了"));
    }
    // A new game after the counted one leaves nothing unfinished.
    w.NewGame(3, false);
    EXPECT_EQ(ScorePaneText(w), lost);
}

// A game in which a move was played and that is left before its end, by
// 游戏初始化 or Ctrl+N, counts as unfinished; one left untouched does not.
// The same between two people, in their own score.
TEST(Score, AGameLeftInTheMiddleIsUnfinished)
{
    for (const bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers ? "two players" : "against the computer");
        Window w;
        TForm1& f = *w.form1;
        if (twoPlayers)
            f.mm1->Item("friendOpponentItem")->trigger();
        const QString none
            = twoPlayers ? QStringLiteral("甲 0 : 乙 0") : QStringLiteral("战绩 胜 0 负 0");
        w.NewGame(3, false);
        f.btn1->click(); // nothing played yet
        EXPECT_EQ(ScorePaneText(w), none);
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
        f.btn1->click();
        EXPECT_EQ(ScorePaneText(w), none + QStringLiteral(" 未完 1"));
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
        f.mm1->Item("takeBackItem")->trigger(); // taken back to the start, but played in
        f.mm1->Item("newGameItem")->trigger();
        EXPECT_EQ(ScorePaneText(w), none + QStringLiteral(" 未完 2"));
    }
}
