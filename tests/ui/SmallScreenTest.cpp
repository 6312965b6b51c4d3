// On a screen smaller than the windows they stay whole inside its available
// area, title bar, menu and settings in reach; the board and the log give way.
// CTest runs these on screens of 640 x 480, 800 x 600 and 640 x 480 at twice
// the pixel density; on the large screen of the other tests they skip.

#include "PanelChecks.h"
#include "Tips.h"
#include "UiTestSupport.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "panels/WinTableView.h"
#include "screen/ScreenFit.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using pellix::testing::Window;

TEST(ScreenFit, MovesAndShrinksAFrameIntoTheAvailableArea)
{
    const QRect screen(0, 0, 640, 480);
    struct Case
    {
        QRect frame;
        QRect fitted;
    };
    const Case cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}}, // inside already
        {{-44, -60, 900, 640}, {0, 0, 640, 480}}, // centred over a smaller screen
        {{500, 400, 300, 200}, {340, 280, 300, 200}}, // over the right and bottom edges
        {{-20, 10, 300, 600}, {0, 0, 300, 480}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellix::FitInside(c.frame, screen), c.fitted);
    // A screen that does not start at the origin (a panel on the left and top).
    EXPECT_EQ(pellix::FitInside({0, 0, 900, 700}, {40, 30, 600, 450}), QRect(40, 30, 600, 450));
}

TEST(SmallScreen, EveryWindowLiesWholeOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= 888 + 100)
        GTEST_SKIP() << "the screen is large; CTest runs this with PELLIX_TEST_SCREEN=640x480";
    Window w;
    TForm1& f = *w.form1;
    QApplication::processEvents();
    EXPECT_TRUE(available.contains(f.frameGeometry()))
        << f.frameGeometry().x() << "," << f.frameGeometry().y() << " " << f.frameGeometry().width()
        << "x" << f.frameGeometry().height();
    // The settings and buttons are all on the screen, and in the window's client
    // area, where the mouse reaches them; the log shows a line or more.
    for (QWidget* control : {static_cast<QWidget*>(f.cbb1), static_cast<QWidget*>(f.btn1),
                             static_cast<QWidget*>(f.btn3), static_cast<QWidget*>(f.cbb3),
                             static_cast<QWidget*>(f.advstrngrd1)}) {
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_TRUE(available.contains(onScreen)) << control->objectName().toStdString();
        EXPECT_TRUE(f.centralWidget()->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
    EXPECT_GE(f.mmo1->height(), f.mmo1->fontMetrics().lineSpacing() + 20);
    EXPECT_LE(f.mmo1->geometry().bottom(), f.centralWidget()->height());
    EXPECT_EQ(f.btn1->geometry(), QRect(8, 128, 95, 25));
    // The board and the log gave way, and still show.
    EXPECT_LT(f.img1->width(), 640);
    EXPECT_GT(f.img1->width(), 100);
    EXPECT_GT(f.mmo1->height(), 10);
    // The status panes keep clear of the clock.
    for (const QLabel* pane : {f.rzfldsts3, f.rzfldsts1, f.rzfldsts4, f.rzstsbr2->scorePane})
        EXPECT_FALSE(pane->geometry().intersects(f.jvclck1->geometry()))
            << pane->objectName().toStdString();

    w.NewGame(3, false);
    f.btn2->click();
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(available.contains(w.form2->frameGeometry()));
    // The panels dock beside the board, taking room from it, but not all of it,
    // or, where a readable panel leaves no playable board beside the controls,
    // take the controls' room: the window stays whole and the board is still
    // one to play on, clear of them.
    EXPECT_TRUE(available.contains(f.frameGeometry()));
    pellix::testing::ExpectTheBoardClearOfThePanels(f);
    for (pellix::CompanionDock* panel : {static_cast<pellix::CompanionDock*>(f.Review()),
                                         static_cast<pellix::CompanionDock*>(f.Strategy())}) {
        SCOPED_TRACE(panel->windowTitle().toStdString());
        EXPECT_FALSE(panel->isFloating());
        if (panel->visibleRegion().isEmpty())
            continue; // the tab behind the other, parked out of sight
        const QRect inWindow(panel->mapTo(&f, QPoint(0, 0)), panel->size());
        EXPECT_TRUE(f.rect().contains(inWindow));
    }
    // Floated, a panel is a window of its own beside the main one, kept on the
    // screen; where the screen leaves no room beside the window, it docks again.
    f.Review()->setFloating(true);
    QApplication::processEvents();
    if (f.Review()->isFloating()) {
        EXPECT_TRUE(available.contains(f.Review()->frameGeometry()));
        EXPECT_FALSE(f.Review()->frameGeometry().intersects(f.frameGeometry()));
    } else {
        EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(f.Review()));
    }
}

// A panel docked into a window that was made larger than the screen leaves a
// board to play on, clear of it; the board follows the game.
TEST(SmallScreen, ADockedPanelNeverSqueezesTheBoardAway)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= 888 + 100)
        GTEST_SKIP() << "the screen is large; CTest runs this with PELLIX_TEST_SCREEN=640x480";
    for (const QSize made : {QSize(1154, 1083), QSize(1000, 470), QSize(900, 600)}) {
        SCOPED_TRACE(std::to_string(made.width()) + "x" + std::to_string(made.height()));
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        f.resize(made);
        QApplication::processEvents();
        f.mm1->Item("reviewItem")->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(f.Review()->isFloating());
        pellix::testing::ExpectTheBoardClearOfThePanels(f);
        // The board still follows the game: its rows and, at the end, the result.
        w.Enter({"0", "5", "7"});
        f.btn3->click();
        EXPECT_EQ(f.img1->ShownRows(), f.Game().Latest());
        ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
        ASSERT_NE(f.resultPanel, nullptr);
        EXPECT_TRUE(f.resultPanel->isVisible());
    }
}

// The about box, larger than a small screen, shows within it, its OK button
// on the screen where the mouse reaches it.
TEST(SmallScreen, TheAboutBoxAndItsButtonLieOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= 888 + 100)
        GTEST_SKIP() << "the screen is large; CTest runs this with PELLIX_TEST_SCREEN=640x480";
    Window w;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(box->frameGeometry()));
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        EXPECT_TRUE(box->rect().contains(ok->geometry()));
        box->reject();
    });
    w.form1->mniAbout2->trigger();
    EXPECT_TRUE(seen);
}

// The table window shows every column at every row count, on any screen, and
// opens beside the main window where the screen has room for it there.
TEST(SmallScreen, TheTableWindowShowsEveryColumn)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int rows : {3, 5, 7}) {
        SCOPED_TRACE(rows);
        Window w;
        w.NewGame(rows, false);
        w.form1->btn2->click();
        QApplication::processEvents();
        const QTableView* grid = w.form2->strngrd1;
        const QHeaderView* headings = grid->horizontalHeader();
        ASSERT_EQ(headings->count(), rows);
        EXPECT_LE(headings->sectionViewportPosition(rows - 1) + headings->sectionSize(rows - 1),
                  grid->viewport()->width());
        EXPECT_TRUE(available.contains(w.form2->frameGeometry()));
        const QRect main = w.form1->frameGeometry();
        if (available.right() - main.right() >= w.form2->frameGeometry().width()) {
            EXPECT_FALSE(main.intersects(w.form2->frameGeometry()));
        }
    }
}

// With the review open on a small screen the board stays the largest thing
// in the window, wider than the review.
TEST(SmallScreen, TheBoardStaysWiderThanTheReview)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= 888 + 100 || available.width() < 800)
        GTEST_SKIP() << "CTest runs this with PELLIX_TEST_SCREEN=800x600";
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(5, false);
    for (int turn = 0; turn < 3; ++turn)
        w.TakeOneFromFirstRow();
    f.mm1->Item("reviewItem")->trigger();
    QApplication::processEvents();
    EXPECT_GT(f.img1->width(), f.Review()->width());
    pellix::testing::ExpectTheBoardClearOfThePanels(f);
}

// On a small screen the board's words stay whole and clear of the cards: the
// line under the caption covers no slot's outline, the result panel lies whole
// on the board with its buttons whole, and the log shows three whole lines
// where the screen is 480 px high.
TEST(SmallScreen, TheBoardsWordsStayWholeAndClearOfTheCards)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= 888 + 100)
        GTEST_SKIP() << "the screen is large; CTest runs this with PELLIX_TEST_SCREEN=640x480";
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    QApplication::processEvents();
    if (available.height() >= 480 - 48) { // the menu and the status bar take the rest
        EXPECT_GE(f.mmo1->height(), f.mmo1->HeightForLines(3));
    }
    const auto expectOutlinesClear = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage& board = f.img1->Bitmap();
        const qreal ratio = board.devicePixelRatio();
        const pellix::BoardGeometry g = pellix::BoardGeometry::For({3, 5, 7}, f.img1->size());
        for (int row : {0, 2}) {
            for (int c = 0; c < 3; ++c) {
                // Just outside the slot, on its top and bottom outline.
                for (int y : {-2, g.cardHeight + 1}) {
                    const QPoint at = g.CardTopLeft(row, c) + QPoint(g.cardWidth / 2, y);
                    EXPECT_NE(board.pixelColor(at * ratio), QColor(Qt::white))
                        << row << " " << c << " " << y;
                }
            }
        }
    };
    expectOutlinesClear("at the start");
    w.TakeOneFromFirstRow();
    w.Choose(f.cbb3, QStringLiteral("Step 1")); // the long line of a step looked back at
    expectOutlinesClear("looking back");
    w.Choose(f.cbb3, QStringLiteral("Step 2"));
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(f.resultPanel && f.resultPanel->isVisible());
    EXPECT_TRUE(f.img1->rect().contains(f.resultPanel->geometry()))
        << f.resultPanel->width() << "x" << f.resultPanel->height() << " on " << f.img1->width()
        << "x" << f.img1->height();
    for (QPushButton* button : {f.resultPanel->playAgainButton, f.resultPanel->reviewButton,
                                f.resultPanel->takeBackButton}) {
        EXPECT_TRUE(f.resultPanel->rect().contains(button->geometry()));
        EXPECT_GE(button->width(), button->minimumSizeHint().width());
    }
}

namespace {

QStringList negativeSizes; // what Qt said of sizes asked for below zero

void CatchNegativeSizes(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QStringLiteral("Negative sizes")))
        negativeSizes << message;
}

} // namespace

// On a screen shorter than the menu and status bars (320 x 160 at four times
// the scale is 80 x 40 to the window) the fit keeps every size it asks for at
// zero or above, with the panels open too: Qt would refuse a negative one.
// CTest runs this on such a screen; elsewhere it passes as well.
TEST(TinyScreen, NoSizeTheFitAsksForIsNegative)
{
    negativeSizes.clear();
    const QtMessageHandler before = qInstallMessageHandler(CatchNegativeSizes);
    {
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        f.mm1->Item("reviewItem")->trigger();
        f.mm1->Item("strategyItem")->trigger();
        QApplication::processEvents();
        const QSize least = f.centralWidget()->minimumSize();
        EXPECT_GE(least.width(), 0);
        EXPECT_GE(least.height(), 0);
        for (const pellix::CompanionDock* panel : pellix::testing::OpenPanels(f))
            EXPECT_GE(panel->minimumWidth(), 0);
        f.Review()->close();
        f.Strategy()->close();
        QApplication::processEvents();
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(negativeSizes.isEmpty()) << negativeSizes.join(QLatin1Char('\n')).toStdString();
}
