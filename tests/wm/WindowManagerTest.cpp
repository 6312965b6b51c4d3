// The main window and its panels under a real window manager, on the screen
// the script gave it: the window gets its width and place back when the last
// panel closes, no panel covers the board (which stays playable by a real
// click and real keys), a panel floated by hand opens again where it was and
// docks on a double-click on its title, and nothing of the window's lies
// under its status bar. The window manager moves and resizes when it gets to
// it, so every measure waits until the frame has settled. Screenshots of each
// case go to PELLIX_SHOTS when it names a folder.

#include "PanelChecks.h"
#include "UiTestSupport.h"
#include "screen/ScreenFit.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cstdio>

using pellix::testing::Activate;
using pellix::testing::ExpectTheBoardClearOfThePanels;
using pellix::testing::OnScreen;
using pellix::testing::Window;

namespace {

// A window's place once the window manager is done with it: unchanged for a
// quarter of a second. The client's: Qt learns of the frame around it late
// under some managers, and its measure of the frame changes when it does.
QRect Settled(const QWidget* window)
{
    QRect last = window->geometry();
    QElapsedTimer still;
    still.start();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QTest::qWait(20);
        const QRect now = window->geometry();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= 250) {
            break;
        }
    }
    return last;
}

std::string Text(const QRect& frame)
{
    return std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at "
        + std::to_string(frame.x()) + "," + std::to_string(frame.y());
}

// Within the two pixels a window manager may round a frame by.
void ExpectNear(const QRect& frame, const QRect& expected)
{
    const int off[] = {frame.x() - expected.x(), frame.y() - expected.y(),
                       frame.width() - expected.width(), frame.height() - expected.height()};
    for (int by : off)
        EXPECT_LE(std::abs(by), 2) << Text(frame) << ", not " << Text(expected);
}

QString ScreenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The whole screen as the player sees it, for a person to look at.
void Shot(const QString& name)
{
    const QString folder = qEnvironmentVariable("PELLIX_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + ScreenName()
                                                         + QLatin1Char('-') + name
                                                         + QStringLiteral(".png"));
}

// What the player does with the mouse and keyboard, through the X server.
void Xdotool(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(QLatin1Char(' ')).toStdString();
}

QString WindowId(const QWidget* window)
{
    return QString::number(window->window()->winId());
}

// Clicks at a point of a widget, placed by the X server: Qt's own idea of
// where a window is may lag behind the manager's.
void ClickOn(const QWidget* widget, QPoint at, int clicks = 1)
{
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), WindowId(widget),
             QString::number(inWindow.x()), QString::number(inWindow.y())});
    Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

// Where the X server has a window without a frame of its own (a floated panel).
QRect XPlace(const QWidget* window)
{
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), WindowId(window)});
    xdotool.waitForFinished();
    QMap<QString, int> values;
    for (const QString& line : QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n'))
        values[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1).toInt();
    return QRect(values[QStringLiteral("X")], values[QStringLiteral("Y")],
                 values[QStringLiteral("WIDTH")], values[QStringLiteral("HEIGHT")]);
}

QAction* Item(TForm1& f, char panel)
{
    return panel == 'R' ? f.mm1->Item("reviewItem") : f.mm1->Item("strategyItem");
}

// Closes a panel by its menu item; one behind the other's tab comes forward first.
void ClosePanel(TForm1& f, char panel)
{
    for (int press = 0; press < 2 && Item(f, panel)->isChecked(); ++press)
        Item(f, panel)->trigger();
    ASSERT_FALSE(Item(f, panel)->isChecked());
}

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Opening and closing each panel, and both, leaves the window at the width and
// place it had before, to within 2 pixels, while it grew (and moved, where the
// screen is narrow) for them as the manager allowed.
TEST(UnderAWindowManager, ClosingTheLastPanelGivesTheWidthAndThePlaceBack)
{
    struct Case
    {
        const char* name;
        const char* opened; // 'R' the review, 'S' the strategy panel, in order
        const char* closed;
    };
    const Case cases[] = {
        {"review", "R", "R"},
        {"strategy", "S", "S"},
        {"both-front-first", "RS", "SR"},
        {"both-behind-first", "SR", "SR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        const QRect before = Settled(&f);
        for (const char* panel = c.opened; *panel; ++panel)
            Item(f, *panel)->trigger();
        const QRect open = Settled(&f);
        EXPECT_TRUE(Available().contains(open.marginsAdded(pellix::FrameMargins(&f))))
            << Text(open);
        ExpectTheBoardClearOfThePanels(f);
        Shot(QStringLiteral("open-%1").arg(QLatin1String(c.name)));
        for (const char* panel = c.closed; *panel; ++panel)
            ClosePanel(f, *panel);
        const QRect after = Settled(&f);
        std::printf("%s %-18s %s -> %s -> %s\n", ScreenName().toUtf8().constData(), c.name,
                    Text(before).c_str(), Text(open).c_str(), Text(after).c_str());
        ExpectNear(after, before);
    }
}

// A size the player gives the window by hand while a panel is open stands when
// it closes; a window moved by hand keeps its place and gets its width back.
TEST(UnderAWindowManager, ASizeOrPlaceGivenByHandStands)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    const QRect before = Settled(&f);
    f.mm1->Item("reviewItem")->trigger();
    const QRect open = Settled(&f);
    if (f.minimumWidth() >= f.width() - 30)
        GTEST_SKIP() << "the window has the screen's width and no less while the panel is open";
    // By hand: through the window manager, as a drag of the frame would, and
    // later than the window's own moves as the panel opened.
    QTest::qWait(600);
    Xdotool({QStringLiteral("windowsize"), WindowId(&f), QString::number(f.width() - 30),
             QString::number(f.height())});
    const QRect resized = Settled(&f);
    ASSERT_LT(resized.width(), open.width());
    f.mm1->Item("reviewItem")->trigger();
    ExpectNear(Settled(&f), resized);

    f.setGeometry(before);
    ExpectNear(Settled(&f), before);
    f.mm1->Item("reviewItem")->trigger();
    Settled(&f);
    QTest::qWait(600);
    Xdotool({QStringLiteral("windowmove"), QStringLiteral("--relative"), WindowId(&f),
             QStringLiteral("0"), QStringLiteral("20")});
    const QRect moved = Settled(&f);
    ASSERT_NE(moved.topLeft(), open.topLeft());
    f.mm1->Item("reviewItem")->trigger();
    ExpectNear(Settled(&f), QRect(moved.topLeft(), before.size()));
}

// With either panel open, or both, no panel meets the board, which lies whole
// on the screen, at least 240 pixels wide, and takes a real click and real
// keys; every field of the review reads.
TEST(UnderAWindowManager, NoPanelCoversTheBoard)
{
    for (const char* opened : {"R", "S", "RS"}) {
        SCOPED_TRACE(opened);
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(5, false);
        w.TakeOneFromFirstRow();
        for (const char* panel = opened; *panel; ++panel)
            Item(f, *panel)->trigger();
        Settled(&f);
        for (const pellix::CompanionDock* panel : pellix::testing::OpenPanels(f))
            EXPECT_FALSE(panel->isFloating());
        ExpectTheBoardClearOfThePanels(f);
        EXPECT_TRUE(Available().contains(OnScreen(f.img1)));
        // From 800 pixels across the board stays the largest thing in the window.
        if (Available().width() >= 800) {
            for (const pellix::CompanionDock* panel : pellix::testing::OpenPanels(f))
                EXPECT_GT(f.img1->width(), panel->width()) << panel->objectName().toStdString();
        }
        Shot(QStringLiteral("panels-%1").arg(QLatin1String(opened)));

        const std::size_t steps = f.Game().history.size();
        const pellix::Move move = pellix::testing::TakeOneFromTheFullest(f.Game().Latest());
        const pellix::BoardGeometry g = pellix::testing::board::Geometry(w);
        ClickOn(f.img1, pellix::testing::board::CardMiddle(g, move.row, move.keep));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Game().history.size() > steps; }, 3000));
        ASSERT_TRUE(w.Settle());
        ASSERT_TRUE(Activate(&f));
        f.img1->setFocus(Qt::TabFocusReason);
        const std::size_t clicked = f.Game().history.size();
        Xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Game().history.size() > clicked; }, 3000));
        Shot(QStringLiteral("panels-%1-played").arg(QLatin1String(opened)));
    }
}

// A panel floated by hand opens again where it was, never over the other one
// docked (it joins that as a tab), and a double-click on its title docks it.
TEST(UnderAWindowManager, AFloatedPanelOpensWhereItWasAndDocksOnADoubleClick)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    const QRect before = Settled(&f);
    f.mm1->Item("reviewItem")->trigger();
    Settled(&f);
    pellix::ReviewWindow& review = *f.Review();
    auto* floatButton
        = review.findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_NE(floatButton, nullptr);
    ClickOn(floatButton, floatButton->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.isFloating(); }, 3000));
    // Floated, it gave the window back.
    ExpectNear(Settled(&f), before);
    Xdotool({QStringLiteral("windowmove"), WindowId(&review), QString::number(Available().x() + 20),
             QString::number(Available().y() + 40)});
    Settled(&review);
    const QRect floated = XPlace(&review);
    Shot(QStringLiteral("floated"));

    f.mm1->Item("reviewItem")->trigger();
    ASSERT_TRUE(review.isHidden());
    f.mm1->Item("reviewItem")->trigger();
    EXPECT_TRUE(review.isFloating());
    Settled(&review);
    ExpectNear(XPlace(&review), floated);

    // Over the other panel, docked, it opens as a tab beside it instead.
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    Settled(&f);
    const QRect docked = OnScreen(f.Strategy());
    const QPoint over(docked.center().x() - 100, docked.y() + 20);
    Xdotool({QStringLiteral("windowmove"), WindowId(&review), QString::number(over.x()),
             QString::number(over.y())});
    Settled(&review);
    // The panel is hidden: the X server tells Qt of its new place in its own
    // time, and the panel opens by what Qt knows.
    const auto near = [](const QRect& place, QPoint to) {
        return std::abs(place.x() - to.x()) <= 40 && std::abs(place.y() - to.y()) <= 40;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return near(review.frameGeometry(), over) || near(review.geometry(), over); }, 3000))
        << review.geometry().x() << "," << review.geometry().y();
    f.mm1->Item("reviewItem")->trigger();
    Settled(&f);
    EXPECT_FALSE(review.isFloating());
    EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(&review));
    ExpectTheBoardClearOfThePanels(f);
    Shot(QStringLiteral("reopened-over-the-docked-one"));

    // Floated again, a double-click on its title docks it.
    ClickOn(floatButton, floatButton->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.isFloating(); }, 3000));
    Settled(&review);
    ClickOn(&review, QPoint(40, 8), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review.isFloating(); }, 3000));
    Settled(&f);
    EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(&review));
    ExpectTheBoardClearOfThePanels(f);
    Shot(QStringLiteral("docked-by-a-double-click"));
    ClosePanel(f, 'R');
    ClosePanel(f, 'S');
    ExpectNear(Settled(&f), before);
}

// A panel opened, floated, docked again by a double-click on its title and
// closed leaves the window at the width and place it had, and every later
// opening and closing gives them back too: the size to give back is the one
// before Qt widened the window for the panel docking again.
TEST(UnderAWindowManager, FloatingAndDockingAgainGivesTheWidthBack)
{
    for (const char panel : {'R', 'S'}) {
        SCOPED_TRACE(panel);
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        const QRect before = Settled(&f);
        Item(f, panel)->trigger();
        Settled(&f);
        pellix::CompanionDock* dock = panel == 'R'
            ? static_cast<pellix::CompanionDock*>(f.Review())
            : static_cast<pellix::CompanionDock*>(f.Strategy());
        auto* floatButton
            = dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
        ASSERT_NE(floatButton, nullptr);
        ClickOn(floatButton, floatButton->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isFloating(); }, 3000));
        Settled(dock);
        Settled(&f);
        ClickOn(dock, QPoint(40, 8), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dock->isFloating(); }, 3000));
        Settled(&f);
        ClosePanel(f, panel);
        ExpectNear(Settled(&f), before);
        Item(f, panel)->trigger();
        Settled(&f);
        ClosePanel(f, panel);
        ExpectNear(Settled(&f), before);
    }
}

// The status bar is the window's last row, all the way across, with a panel
// open or not: whatever lies under it is the window manager's frame.
TEST(UnderAWindowManager, NothingOfTheWindowLiesUnderTheStatusBar)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "with the review" : "alone");
        if (panel)
            f.mm1->Item("reviewItem")->trigger();
        Settled(&f);
        const QRect bar = f.statusBar()->geometry();
        EXPECT_EQ(bar.bottom(), f.height() - 1);
        EXPECT_EQ(bar.left(), 0);
        EXPECT_EQ(bar.width(), f.width());
    }
}
