// The result panel over the board at the end of a game: what it says, its
// buttons, and the keys it takes from the board.

#include "panels/ResultPanel.h"
#include "UiTestSupport.h"
#include "panels/ReviewWindow.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::Window;

// On a narrow board a long winner's line wraps, and every one of its lines is
// whole, also when the board narrows under it (a panel docks beside it): the
// panel's first guess at its height is for a wider line.
TEST(ResultPanel, AWrappedLineIsWholeOnANarrowBoard)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    while (!f.Game().IsGameOver())
        w.TakeOneFromFirstRow();
    for (const QString& line :
         {QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~"),
          QStringLiteral("The computer wins. Practice a little and try again!")}) {
        f.resultPanel->ShowResult(false, line, Qt::blue, false);
        for (int width : {360, 320, 280, 250}) {
            f.img1->resize(width, f.img1->height());
            QApplication::processEvents();
            const QLabel* shown = f.resultPanel->winnerLine;
            EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()))
                << width << " " << line.toStdString();
        }
    }
}

// The panel's ways on: Return or "再来一局" starts a new game with the same
// settings, "复盘" opens the review, "悔棋" takes the last move back; it takes
// the focus when the game ends and is reached with Tab.
TEST(ResultPanel, ItsButtonsPlayAgainReviewAndTakeBack)
{
    const auto endGame = [](Window& w) {
        w.NewGame(4, false);
        ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    };
    {
        Window w;
        ASSERT_TRUE(Activate(w.form1.get()));
        endGame(w);
        pellix::ResultPanel* panel = w.form1->resultPanel;
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), panel->playAgainButton);
        EXPECT_EQ(panel->accessibleName(), panel->title->text());
        // Tab walks its buttons, after the grid, then the board, whose end is said.
        w.form1->advstrngrd1->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(stops,
                  (QStringList{"playAgainButton", "reviewButton", "takeBackButton", "img1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(w.form1->Game().IsGameOver()); // "悔棋"
        EXPECT_FALSE(panel->isVisible());
    }
    {
        Window w;
        ASSERT_TRUE(Activate(w.form1.get()));
        endGame(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7, 9}}));
        EXPECT_FALSE(w.form1->resultPanel->isVisible());
    }
    {
        Window w;
        endGame(w);
        w.form1->resultPanel->reviewButton->click();
        ASSERT_NE(w.form1->Review(), nullptr);
        EXPECT_TRUE(w.form1->Review()->isVisible());
        EXPECT_TRUE(w.form1->mm1->Item("reviewItem")->isChecked());
    }
}

// Played to its end by the keys with the animation on, the board keeps the
// focus while the last steps are shown, then hands it to the result panel,
// never to a control between them.
TEST(ResultPanel, TakesTheFocusFromTheBoardWithNoStopOnTheWay)
{
    Window w({0}, true);
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.img1->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> focused;
    QObject listening; // goes before what it fills
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&](QWidget*, QWidget* now) { focused.push_back(now); });
    // Each move once the one before has been shown.
    for (int turn = 0; turn < 40 && !f.Game().IsGameOver(); ++turn) {
        ASSERT_TRUE(w.Settle());
        QTest::keyClick(f.img1, Qt::Key_Down);
        QTest::keyClick(f.img1, Qt::Key_Return);
    }
    ASSERT_TRUE(f.Game().IsGameOver());
    if (f.Animation()->IsRunning()) {
        EXPECT_TRUE(f.img1->hasFocus());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Animation()->IsRunning(); }, 3000));
    }
    EXPECT_EQ(QApplication::focusWidget(), f.resultPanel->playAgainButton);
    EXPECT_EQ(focused, std::vector<QWidget*>{f.resultPanel->playAgainButton});
}
