// What the main window offers a player who wants to learn: the hint in both
// kinds of position, the review and strategy windows kept current, and the score.

#include "UiTestSupport.h"
#include <QTextEdit>

#include "Theory.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewModel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "views/BoardColors.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <functional>

using pellix::Move;
using pellix::Position;
using pellix::testing::InputColumn;
using pellix::testing::Window;

namespace {

// Follows every hint with "输入" until the game ends.
void PlayByHints(Window& w)
{
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
}

// The hint's whole line; the pane shows it cut short where the bar is narrow.
QString HintLine(const Window& w)
{
    return w.form1->rzstsbr2->hintPane->isVisible() ? w.form1->rzstsbr2->hintPane->accessibleName()
                                                    : QString();
}

QString ScoreText(const Window& w)
{
    return w.form1->rzstsbr2->scorePane->text();
}

} // namespace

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

// Each game counts once, at its first end seen: taking it back and ending it
// again, or going on from an earlier step, changes nothing.
TEST(Score, CountsEachGameOnceAtItsFirstEnd)
{
    Window w;
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 0 负 0"));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->geometry(), QRect(368, 0, 130, 26));

    w.NewGame(3, false);
    PlayByHints(w); // from a won position the hints win
    EXPECT_FALSE(w.form1->Game().PlayerLost());
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 0"));

    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 0"));
    PlayByHints(w);
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 0"));

    // The computer opens into a lost position for the player and never errs within its depth.
    w.NewGame(3, true);
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 0"));
    PlayByHints(w);
    EXPECT_TRUE(w.form1->Game().PlayerLost());
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 1"));

    w.NewGame(3, false);
    EXPECT_EQ(ScoreText(w), QStringLiteral("战绩 胜 1 负 1"));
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
    EXPECT_EQ(ScoreText(w), lost);

    f.resultPanel->takeBackButton->click();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(ScoreText(w), lost);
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
        EXPECT_EQ(ScoreText(w), lost);
        EXPECT_TRUE(f.resultPanel->isVisible());
        EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("你输了"));
    }
    // A new game after the counted one leaves nothing unfinished.
    w.NewGame(3, false);
    EXPECT_EQ(ScoreText(w), lost);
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
        EXPECT_EQ(ScoreText(w), none);
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
        f.btn1->click();
        EXPECT_EQ(ScoreText(w), none + QStringLiteral(" 未完 1"));
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
        f.mm1->Item("takeBackItem")->trigger(); // taken back to the start, but played in
        f.mm1->Item("newGameItem")->trigger();
        EXPECT_EQ(ScoreText(w), none + QStringLiteral(" 未完 2"));
    }
}

TEST(Companions, ReviewAndStrategyFollowTheGame)
{
    Window w;
    EXPECT_EQ(w.form1->mm1->Item("strategyItem")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.form1->mm1->Item("reviewItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(w.form1->mm1->Item("hintItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(w.form1->mm1->Item("takeBackItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));

    w.NewGame(3, false);
    w.form1->mm1->Item("reviewItem")->trigger();
    w.form1->mm1->Item("strategyItem")->trigger();
    pellix::ReviewWindow* review = w.form1->Review();
    pellix::StrategyWindow* strategy = w.form1->Strategy();
    ASSERT_TRUE(review->isVisible());
    ASSERT_TRUE(strategy->isVisible());
    EXPECT_EQ(review->Model().rowCount(), 0);
    EXPECT_EQ(strategy->Verdict(), QStringLiteral("轮到你：有必胜走法"));

    w.Enter({"3", "5", "4"}); // a mistake: 3 5 4 leaves the computer a win
    w.form1->btn3->click();
    EXPECT_EQ(review->Model().rowCount(), 2);
    EXPECT_EQ(review->Model().Reviews().front().verdict, pellix::StepVerdict::Mistake);
    EXPECT_EQ(strategy->Verdict(), QStringLiteral("轮到你：必败局面，对手不失误你就会输"));

    // The strategy view follows the step the board shows; the review the history.
    w.Choose(w.form1->cbb3, QStringLiteral("Step 1"));
    EXPECT_EQ(strategy->Verdict(), QStringLiteral("轮到电脑：有必胜走法"));
    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    w.form1->mm1->Item("continueItem")->trigger();
    EXPECT_EQ(review->Model().rowCount(), 0);
    EXPECT_EQ(strategy->Verdict(), QStringLiteral("轮到你：有必胜走法"));

    // Both beside the board, tabbed together.
    EXPECT_EQ(w.form1->dockWidgetArea(review), Qt::RightDockWidgetArea);
    EXPECT_EQ(w.form1->tabifiedDockWidgets(review), QList<QDockWidget*>{strategy});

    // Seven rows of binary still leave the rules whole; the text scrolls instead.
    w.NewGame(7, false);
    QApplication::processEvents();
    EXPECT_GE(strategy->rules->height(), strategy->rules->document()->size().height());
    EXPECT_LE(strategy->position->geometry().bottom(), strategy->scroller->widget()->height());

    // Closing the main window closes them too.
    w.form1->close();
    EXPECT_FALSE(review->isVisible());
    EXPECT_FALSE(strategy->isVisible());
}

// A played game: the player errs first, then the computer, whose table (depth 3)
// does not reach the one winning answer with rows of 4 and 5 cards.
TEST(Companions, TheReviewOfAPlayedGameNamesBothSidesMistakes)
{
    Window w;
    w.Choose(w.form1->cbb1, QStringLiteral("3"));
    w.Choose(w.form1->cbb2, QStringLiteral("3"));
    w.form1->btn1->click();
    ASSERT_EQ(w.form1->Game().depth, 3);
    ASSERT_EQ(w.History().front(), (Position{3, 5, 7}));
    w.Enter({"3", "5", "4"});
    w.form1->btn3->click();
    ASSERT_EQ(w.History().size(), 3u);

    w.form1->mm1->Item("reviewItem")->trigger();
    const pellix::ReviewWindow& review = *w.form1->Review();
    const pellix::ReviewModel& model = review.Model();
    auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ((QStringList{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5)}),
              (QStringList{"1", "玩家", "第 3 行拿走 3 张", "3 5 4", "失误", "第 1 行留 2 张"}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("电脑"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("失误（超出深度）"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("第 1 行留 1 张"));
    EXPECT_EQ(review.summary->text(), QStringLiteral("玩家：好棋 0，失误 1　电脑：好棋 0，失误 1"));
    EXPECT_TRUE(review.depthNote->isVisible());
    EXPECT_EQ(review.depthNote->text(),
              QStringLiteral("电脑有 1 步失误：那时有一行超过 3 张，超出了它的表。"));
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
