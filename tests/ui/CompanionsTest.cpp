// The review and strategy panels kept current as the game goes on.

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
