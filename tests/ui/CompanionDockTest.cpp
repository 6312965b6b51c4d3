// The review and strategy panels beside the board: docked at the right,
// tabbed together, toggled from their menu items, the window grown once to
// make room; no window of the game stays on top but the table window; and a
// review line shows its step on the board as the step list does.

#include "PanelChecks.h"
#include "UiTestSupport.h"

#include "panels/GameFlowStrip.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

using pellix::testing::Activate;
using pellix::testing::ExpectTheBoardClearOfThePanels;
using pellix::testing::Window;

TEST(Panels, DockBesideTheBoardTabbedTogetherAndToggledByTheirItems)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    EXPECT_TRUE(f.mm1->Item("reviewItem")->isCheckable());
    EXPECT_TRUE(f.mm1->Item("strategyItem")->isCheckable());
    const int width = f.width();
    const int board = f.img1->width();

    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    pellix::ReviewWindow* review = f.Review();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(f.mm1->Item("reviewItem")->isChecked());
    EXPECT_EQ(f.dockWidgetArea(review), Qt::RightDockWidgetArea);
    EXPECT_FALSE(review->isFloating());
    EXPECT_EQ(review->windowTitle(), QStringLiteral("复盘"));
    EXPECT_TRUE(review->features() & QDockWidget::DockWidgetClosable);
    EXPECT_TRUE(review->features() & QDockWidget::DockWidgetFloatable);
    // The screen has room: the window grew by the panel, the board kept its size.
    EXPECT_GE(f.width(), width + review->PreferredWidth());
    EXPECT_EQ(review->width(), review->PreferredWidth());
    EXPECT_EQ(f.img1->width(), board);
    const int grown = f.width();

    f.mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    pellix::StrategyWindow* strategy = f.Strategy();
    EXPECT_EQ(strategy->windowTitle(), QStringLiteral("玩法与策略"));
    EXPECT_EQ(f.tabifiedDockWidgets(strategy), QList<QDockWidget*>{review});
    EXPECT_EQ(f.width(), grown); // grown once only

    // The item of a panel behind the other's tab brings it forward; then it
    // closes it. The panels' own close boxes uncheck them.
    ASSERT_TRUE(review->IsTabbedAway());
    f.mm1->Item("reviewItem")->trigger();
    EXPECT_TRUE(f.mm1->Item("reviewItem")->isChecked());
    EXPECT_FALSE(review->IsTabbedAway());
    EXPECT_TRUE(strategy->IsTabbedAway());
    f.mm1->Item("reviewItem")->trigger();
    EXPECT_FALSE(f.mm1->Item("reviewItem")->isChecked());
    EXPECT_TRUE(review->isHidden());
    strategy->close();
    EXPECT_FALSE(f.mm1->Item("strategyItem")->isChecked());
    f.mm1->Item("strategyItem")->trigger();
    EXPECT_TRUE(f.mm1->Item("strategyItem")->isChecked());
    EXPECT_FALSE(strategy->isHidden());
}

TEST(Panels, NoWindowStaysOnTopButTheTableWindow)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.btn2->click();
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    const auto expectNoneOnTop = [&] {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (const QWidget* window : windows) {
            const bool onTop = window->windowFlags() & Qt::WindowStaysOnTopHint;
            EXPECT_EQ(onTop, window == w.form2) << window->objectName().toStdString();
        }
    };
    expectNoneOnTop();
    // Floated by the user, they are windows of their own, and still not on top.
    f.Review()->setFloating(true);
    f.Strategy()->setFloating(true);
    QApplication::processEvents();
    EXPECT_TRUE(f.Review()->isWindow());
    expectNoneOnTop();
}

// Activating a review line, by a click or Return, shows that step on the board
// exactly as choosing it in the step list does.
TEST(Panels, AReviewLineShowsItsStepAsTheStepListDoes)
{
    const auto play = [](Window& w) {
        w.NewGame(3, false);
        for (int turn = 0; turn < 2; ++turn)
            w.TakeOneFromFirstRow();
    };
    Window listed;
    play(listed);
    listed.Choose(listed.form1->cbb3, QStringLiteral("Step 2"));

    Window w;
    play(w);
    w.form1->mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    QTableView* lines = w.form1->Review()->table;
    lines->setFocus();
    lines->setCurrentIndex(lines->model()->index(1, 0)); // the line of step 2
    QTest::keyClick(lines, Qt::Key_Return);
    EXPECT_EQ(w.form1->Session().ChosenStep(), 2);
    EXPECT_EQ(w.form1->cbb3->currentIndex(), 2);
    EXPECT_EQ(w.form1->img1->Bitmap(), listed.form1->img1->Bitmap());
    EXPECT_EQ(w.form1->img1->accessibleDescription(), listed.form1->img1->accessibleDescription());
    EXPECT_TRUE(w.form1->mm1->Item("continueItem")->isEnabled()
                == listed.form1->mm1->Item("continueItem")->isEnabled());

    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                      lines->visualRect(lines->model()->index(0, 2)).center());
    EXPECT_EQ(w.form1->Session().ChosenStep(), 1);
    EXPECT_EQ(w.form1->cbb3->currentIndex(), 1);
}

// The review's strip follows the card colour chosen while it is open.
TEST(Panels, TheFlowStripTakesANewCardColour)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.mm1->Item("hintItem")->trigger();
    f.btn3->click(); // a good move: the player stands to win after it
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    const pellix::GameFlowStrip* strip = f.Review()->flowStrip;
    ASSERT_TRUE(strip->PlayerAhead().front());
    f.mniN2->trigger(); // 红
    const QImage picture = const_cast<pellix::GameFlowStrip*>(strip)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(strip->CellRect(1).topLeft()), QColor(255, 100, 100));
}

// An opened panel takes the keys, so Escape closes it at once, and the keys go
// back where they were.
TEST(Panels, OpenedWithTheKeysTheyTakeThemAndGiveThemBack)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(pellix::testing::Activate(&f));
    f.img1->setFocus(Qt::TabFocusReason);
    for (QAction* item : {f.mm1->Item("reviewItem"), f.mm1->Item("strategyItem")}) {
        SCOPED_TRACE(item->text().toStdString());
        QTest::keyClick(&f, item->shortcut()[0].key(), item->shortcut()[0].keyboardModifiers());
        QDockWidget* panel = item == f.mm1->Item("reviewItem")
            ? static_cast<QDockWidget*>(f.Review())
            : static_cast<QDockWidget*>(f.Strategy());
        ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), f.img1);
    }
}

// With both panels open, Escape (or Ctrl+W) closes one and the keys go to the
// other, so the next closes it too, whichever had the keys first and whether
// the other is behind its tab or floated; then the keys are back on the board.
TEST(Panels, TheKeysCloseThemOneAfterTheOther)
{
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        for (const bool reviewLast : {false, true}) {
            for (const bool floated : {false, true}) {
                SCOPED_TRACE(QKeySequence(keys).toString().toStdString() + " "
                             + std::to_string(reviewLast) + std::to_string(floated));
                Window w;
                TForm1& f = *w.form1;
                w.NewGame(3, false);
                ASSERT_TRUE(pellix::testing::Activate(&f));
                f.img1->setFocus(Qt::TabFocusReason);
                QAction* first
                    = reviewLast ? f.mm1->Item("strategyItem") : f.mm1->Item("reviewItem");
                QAction* last
                    = reviewLast ? f.mm1->Item("reviewItem") : f.mm1->Item("strategyItem");
                first->trigger();
                if (floated) {
                    QDockWidget* panel = reviewLast ? static_cast<QDockWidget*>(f.Strategy())
                                                    : static_cast<QDockWidget*>(f.Review());
                    panel->setFloating(true);
                    ASSERT_TRUE(pellix::testing::Activate(&f));
                    f.img1->setFocus(Qt::TabFocusReason);
                }
                last->trigger();
                QApplication::processEvents();
                for (int press = 0; press < 2; ++press) {
                    // A floated panel's window becomes the active one first.
                    QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000);
                    QWidget* focus = QApplication::focusWidget();
                    ASSERT_NE(focus, nullptr) << press;
                    if (focus->window() != QApplication::activeWindow())
                        ASSERT_TRUE(pellix::testing::Activate(focus->window()));
                    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
                    QApplication::processEvents();
                }
                EXPECT_FALSE(f.mm1->Item("reviewItem")->isChecked());
                EXPECT_FALSE(f.mm1->Item("strategyItem")->isChecked());
                EXPECT_TRUE(f.Review()->isHidden());
                EXPECT_TRUE(f.Strategy()->isHidden());
                EXPECT_EQ(QApplication::focusWidget(), f.img1);
            }
        }
    }
}

// F1 opens the strategy panel at the top of the rules, its heading the first
// line seen, the first time and after it was left scrolled down; the text's
// start is not scrolled past by the position's text below it.
TEST(Panels, TheStrategyOpensAtTheTopOfTheRules)
{
    Window w;
    TForm1& f = *w.form1;
    f.resize(f.width(), 420); // shorter than the rules and the position
    w.NewGame(5, false);
    for (int turn = 0; turn < 3; ++turn)
        w.TakeOneFromFirstRow();
    ASSERT_TRUE(pellix::testing::Activate(&f));
    for (int opening = 0; opening < 2; ++opening) {
        QTest::keyClick(&f, Qt::Key_F1);
        QApplication::processEvents();
        auto* scroller = f.Strategy()->findChild<QScrollArea*>(QStringLiteral("strategyText"));
        ASSERT_NE(scroller, nullptr);
        ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0) << "the panel scrolls";
        EXPECT_EQ(scroller->verticalScrollBar()->value(), 0) << opening;
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(f.Strategy()->isHidden());
    }
}

// Docked beside the board, the review shows every column whole, and the
// strategy panel is as wide as it can be read; the board keeps a playable size.
// CTest runs this again on a 1280 x 720 screen.
TEST(Panels, DockedTheyAreReadable)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(5, false);
    for (int turn = 0; turn < 3; ++turn)
        w.TakeOneFromFirstRow();
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    pellix::ReviewWindow& review = *f.Review();
    ASSERT_FALSE(review.isFloating());
    EXPECT_GE(review.width(), review.ReadableWidth());
    const QHeaderView* headings = review.table->horizontalHeader();
    for (int column = 0; column < headings->count(); ++column) {
        EXPECT_LE(headings->sectionViewportPosition(column) + headings->sectionSize(column),
                  review.table->viewport()->width())
            << column;
    }
    f.mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    EXPECT_GE(f.Strategy()->width(), f.Strategy()->ReadableWidth());
    EXPECT_GE(f.img1->width(), 200);
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.frameGeometry()));
}

// Closing the last panel gives back the width the window grew by, and the
// place it had (it moves to grow on a narrower screen), whichever panels were
// open and in whichever order they closed; unless the window was resized by
// hand meanwhile. Moved by hand, it keeps its new place and gets its width
// back. CTest runs this again on a 1280 x 720 screen.
TEST(Panels, ClosingTheLastGivesTheWidthAndThePlaceBack)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> opened; // "R" the review, "S" the strategy panel, in order
        std::vector<const char*> closed;
    };
    const Case cases[] = {
        {"the review", {"R"}, {"R"}},
        {"the strategy panel", {"S"}, {"S"}},
        {"both, the front one first", {"R", "S"}, {"S", "R"}},
        {"both, the one behind first", {"S", "R"}, {"S", "R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        const QRect before = f.frameGeometry();
        const auto item = [&f](const char* panel) {
            return *panel == 'R' ? f.mm1->Item("reviewItem") : f.mm1->Item("strategyItem");
        };
        for (const char* panel : c.opened)
            item(panel)->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry()));
        for (const char* panel : c.closed) {
            // A panel behind the other's tab comes forward first.
            if (item(panel)->isChecked())
                item(panel)->trigger();
            if (item(panel)->isChecked())
                item(panel)->trigger();
            QApplication::processEvents();
            ASSERT_FALSE(item(panel)->isChecked()) << panel;
        }
        EXPECT_EQ(f.frameGeometry(), before);
    }

    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    const QRect before = f.frameGeometry();
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    // By hand: the window system resizes the window, which never asked for it.
    const QSize byHand = f.size() - QSize(30, 40);
    f.windowHandle()->resize(byHand);
    QApplication::processEvents();
    ASSERT_EQ(f.size(), byHand);
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.size(), byHand);

    f.resize(before.size());
    f.move(before.topLeft());
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    f.windowHandle()->setPosition(f.windowHandle()->position() + QPoint(0, 15));
    QApplication::processEvents();
    const QPoint movedTo = f.pos();
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.size(), before.size());
    EXPECT_EQ(f.pos(), movedTo);
}

// On a screen with no room for a panel beside the controls and a playable
// board, the panels take the controls' room while they are open: the board,
// never covered, stays playable by click and key, the controls' keys still
// act, and every field of the review reads, in its compact form where the
// screen is narrow. Closing them brings the controls back. CTest runs this on
// screens of 640 x 480, 800 x 600 and 1024 x 768 too.
TEST(Panels, NeverCoverTheBoardWhichStaysPlayable)
{
    const std::vector<std::vector<const char*>> openings = {{"R"}, {"S"}, {"R", "S"}};
    for (const auto& opened : openings) {
        SCOPED_TRACE(std::string(opened.front()) + (opened.size() > 1 ? " and the other" : ""));
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(&f));
        w.TakeOneFromFirstRow();
        for (const char* panel : opened)
            (*panel == 'R' ? f.mm1->Item("reviewItem") : f.mm1->Item("strategyItem"))->trigger();
        QApplication::processEvents();
        for (const pellix::CompanionDock* panel : pellix::testing::OpenPanels(f))
            EXPECT_FALSE(panel->isFloating());
        EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry()));
        ExpectTheBoardClearOfThePanels(f);
        const bool controlsGaveWay = f.advstrngrd1->isHidden();
        EXPECT_EQ(f.btn3->isHidden(), controlsGaveWay);
        EXPECT_EQ(f.img1->x(), controlsGaveWay ? 8 : 240);

        // A click on a card, and the keys on the board, play.
        const std::size_t steps = f.Game().history.size();
        pellix::testing::board::Click(w, pellix::testing::TakeOneFromTheFullest(f.Game().Latest()));
        ASSERT_TRUE(w.Settle());
        EXPECT_GT(f.Game().history.size(), steps);
        const std::size_t clicked = f.Game().history.size();
        f.img1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.img1, Qt::Key_Down);
        QTest::keyClick(f.img1, Qt::Key_Return);
        ASSERT_TRUE(w.Settle());
        EXPECT_GT(f.Game().history.size(), clicked);
        // The hint fills the grid, hidden or not, and Ctrl+Return plays it.
        if (!f.Game().IsGameOver()) {
            const std::size_t keyed = f.Game().history.size();
            f.mm1->Item("hintItem")->trigger();
            QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier);
            ASSERT_TRUE(w.Settle());
            EXPECT_GT(f.Game().history.size(), keyed);
        }
        // The review's lines stand for the step list.
        if (f.Review()) {
            QTableView* lines = f.Review()->table;
            lines->setCurrentIndex(lines->model()->index(0, 0));
            QTest::keyClick(lines, Qt::Key_Return);
            EXPECT_EQ(f.Session().ChosenStep(), 1);
            EXPECT_EQ(f.cbb3->currentIndex(), 1);
            ExpectTheBoardClearOfThePanels(f);
        }

        for (pellix::CompanionDock* panel : pellix::testing::OpenPanels(f))
            panel->close();
        QApplication::processEvents();
        EXPECT_FALSE(f.advstrngrd1->isHidden());
        EXPECT_FALSE(f.btn3->isHidden());
        EXPECT_EQ(f.img1->x(), 240);
    }
}

// A panel floated and left partly off the screen opens again wholly on it.
TEST(Panels, AFloatedPanelOpensWhollyOnAScreen)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.mm1->Item("reviewItem")->trigger();
    f.Review()->setFloating(true);
    QApplication::processEvents();
    const QRect screen = f.screen()->availableGeometry();
    f.Review()->move(screen.right() - 40, screen.bottom() - 40);
    QApplication::processEvents();
    f.mm1->Item("reviewItem")->trigger(); // closes it
    ASSERT_TRUE(f.Review()->isHidden());
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(f.Review()->isFloating());
    EXPECT_TRUE(screen.contains(f.Review()->frameGeometry()))
        << f.Review()->frameGeometry().x() << "," << f.Review()->frameGeometry().y();
}
