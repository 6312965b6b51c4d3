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
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using pellix::testing::Activate;
using pellix::testing::ExpectTheBoardClearOfThePanels;
using pellix::testing::OnScreen;
using pellix::testing::Window;

namespace {

// How long a wait may last before it counts as a failure: a ceiling for a
// machine under load, never a time the tests sit out.
constexpr int kCeilingMs = 20000;

std::string Text(const QRect& frame)
{
    return std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at "
        + std::to_string(frame.x()) + "," + std::to_string(frame.y());
}

// Within the two pixels a window manager may round a frame by.
bool Near(const QRect& frame, const QRect& expected)
{
    const int off[] = {frame.x() - expected.x(), frame.y() - expected.y(),
                       frame.width() - expected.width(), frame.height() - expected.height()};
    return std::all_of(std::begin(off), std::end(off), [](int by) { return std::abs(by) <= 2; });
}

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t XId(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->window()->winId());
}

// Where the X server has a window's client area now, on the screen. Asked on
// Qt's own connection, so every request of Qt's reaches the server first.
QRect XClient(const QWidget* window)
{
    xcb_connection_t* x = Connection();
    const xcb_window_t id = XId(window);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
    if (!size)
        return {};
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, size->root, 0, 0),
                                        nullptr),
        &std::free);
    if (!place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

// The frame the window manager says it put around a window (_NET_FRAME_EXTENTS),
// or none before it has.
std::optional<QMargins> FrameExtents(const QWidget* window)
{
    xcb_connection_t* x = Connection();
    static const xcb_atom_t atom = [x] {
        const QByteArray name("_NET_FRAME_EXTENTS");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.constData()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, XId(window), atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Whether the window manager has answered every request of the program's for
// the window, and Qt knows its answer: the X server has the client where Qt
// has it, and Qt's frame is the one the manager says it put around it (a
// floated panel has none of its own).
bool Answered(const QWidget* window)
{
    if (XClient(window) != window->geometry())
        return false;
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return true;
    const std::optional<QMargins> extents = FrameExtents(window);
    return extents && window->windowHandle()->frameMargins() == *extents;
}

// Whether the program has fitted the window to the frame the manager put
// around it: before, it has a size made for a guessed frame, which changes
// when the program notices the real one.
bool FittedToItsFrame(const QWidget* window)
{
    const auto* fit
        = window->findChild<const pellix::ScreenFit*>(QString(), Qt::FindDirectChildrenOnly);
    return !fit || fit->FittedToItsFrame();
}

// A window's place once the window manager has answered every request, Qt
// knows its answer and the program has done what it does on it (its layout,
// its fit to the screen): answered on two looks in a row, and the same on
// both. Each look asks the X server, so a slow machine only takes more looks.
QRect Settled(const QWidget* window)
{
    QRect last;
    int agreeing = 0;
    const QDeadlineTimer ceiling(kCeilingMs);
    while (!ceiling.hasExpired()) {
        QTest::qWait(20);
        const QRect now = window->geometry();
        agreeing = Answered(window) && FittedToItsFrame(window) && now == last ? agreeing + 1 : 0;
        if (agreeing == 2)
            return now;
        last = now;
    }
    const QMargins qt = window->windowHandle()->frameMargins();
    const QMargins x = FrameExtents(window).value_or(QMargins());
    ADD_FAILURE() << window->objectName().toStdString()
                  << (FittedToItsFrame(window) ? "" : ", not fitted to its frame,")
                  << ": the window manager left " << Text(last) << " unanswered (the X server has "
                  << Text(XClient(window)) << "; frame " << qt.left() << "," << qt.top() << ","
                  << qt.right() << "," << qt.bottom() << ", the manager's " << x.left() << ","
                  << x.top() << "," << x.right() << "," << x.bottom() << ")";
    return last;
}

// The window once settled where the test expects it, within 2 pixels: the
// program may take more than one round with the window manager to get there.
void ExpectSettlesNear(const QWidget* window, const QRect& expected)
{
    QRect now;
    const QDeadlineTimer ceiling(kCeilingMs);
    do {
        now = Settled(window);
    } while (!Near(now, expected) && !ceiling.hasExpired());
    EXPECT_TRUE(Near(now, expected)) << Text(now) << ", not " << Text(expected);
}

// Waits for a change the window manager makes when it gets to it.
template <typename Condition> bool WaitFor(Condition condition)
{
    return QTest::qWaitFor(condition, kCeilingMs);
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

// Clicks at a point of a widget through the X server, once its window has
// settled: then Qt has it where the server has it, and Qt says the widget is
// what lies at that point of the screen.
void ClickOn(const QWidget* widget, QPoint at, int clicks = 1)
{
    Settled(widget->window());
    const QPoint global = widget->mapToGlobal(at);
    ASSERT_EQ(QApplication::widgetAt(global), widget)
        << widget->objectName().toStdString() << " is not at " << global.x() << "," << global.y();
    Xdotool(
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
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
        ExpectSettlesNear(&f, before);
        std::printf("%s %-18s %s -> %s -> %s\n", ScreenName().toUtf8().constData(), c.name,
                    Text(before).c_str(), Text(open).c_str(), Text(f.geometry()).c_str());
    }
}

// A size the player gives the window by hand while a panel is open stands when
// it closes, however soon after the panel opened; a window moved by hand keeps
// its place and gets its width back.
TEST(UnderAWindowManager, ASizeOrPlaceGivenByHandStands)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    const QRect before = Settled(&f);
    f.mm1->Item("reviewItem")->trigger();
    const QRect open = Settled(&f);
    // By hand: through the window manager, as a drag of the frame would.
    const QSize smaller(f.width() - 30 >= f.minimumWidth() ? f.width() - 30 : f.width(),
                        f.height() - 40 >= f.minimumHeight() ? f.height() - 40 : f.height());
    if (smaller == open.size())
        GTEST_SKIP() << "the window has the screen's size and no less while the panel is open";
    Xdotool({QStringLiteral("windowsize"), WindowId(&f), QString::number(smaller.width()),
             QString::number(smaller.height())});
    ASSERT_TRUE(WaitFor([&] { return f.size() == smaller; })) << Text(f.geometry());
    const QRect resized = Settled(&f);
    f.mm1->Item("reviewItem")->trigger();
    ExpectSettlesNear(&f, resized);

    f.setGeometry(before);
    ExpectSettlesNear(&f, before);
    f.mm1->Item("reviewItem")->trigger();
    Settled(&f);
    // Moved where the screen has room for it: a window the screen is too
    // small for is kept whole on it.
    const QRect frame = f.geometry().marginsAdded(f.windowHandle()->frameMargins());
    const int down = Available().bottom() - frame.bottom() >= 20 ? 20
        : frame.top() - Available().top() >= 20                  ? -20
                                                                 : 0;
    if (down == 0)
        GTEST_SKIP() << "the window has the screen's height while the panel is open";
    Xdotool({QStringLiteral("windowmove"), QStringLiteral("--relative"), WindowId(&f),
             QStringLiteral("0"), QString::number(down)});
    ASSERT_TRUE(WaitFor([&] { return f.geometry().topLeft() != open.topLeft(); }));
    const QRect moved = Settled(&f);
    f.mm1->Item("reviewItem")->trigger();
    ExpectSettlesNear(&f, QRect(moved.topLeft(), before.size()));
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
        // Opened as a player would, on a window the manager has framed.
        Settled(&f);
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
                EXPECT_GT(f.img1->width(), panel->width())
                    << panel->objectName().toStdString() << " in " << Text(f.geometry());
        }
        Shot(QStringLiteral("panels-%1").arg(QLatin1String(opened)));

        const std::size_t steps = f.Game().history.size();
        const pellix::Move move = pellix::testing::TakeOneFromTheFullest(f.Game().Latest());
        const pellix::BoardGeometry g = pellix::testing::board::Geometry(w);
        ClickOn(f.img1, pellix::testing::board::CardMiddle(g, move.row, move.keep));
        ASSERT_TRUE(WaitFor([&] { return f.Game().history.size() > steps; }));
        ASSERT_TRUE(w.Settle());
        ASSERT_TRUE(Activate(&f));
        f.img1->setFocus(Qt::TabFocusReason);
        const std::size_t clicked = f.Game().history.size();
        Xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
        EXPECT_TRUE(WaitFor([&] { return f.Game().history.size() > clicked; }));
        Shot(QStringLiteral("panels-%1-played").arg(QLatin1String(opened)));
    }
}

namespace {

// A floated panel lies beside the window, never over it (and so never over
// the board or the other panel docked), where the screen has room; else it
// docks, as a tab beside the other.
void ExpectBesideTheWindow(TForm1& f, const pellix::CompanionDock& panel)
{
    if (!panel.isFloating()) {
        if (f.Strategy() && !f.Strategy()->isHidden() && &panel != f.Strategy())
            EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(&panel));
        return;
    }
    const QRect place = XClient(&panel);
    const QRect window = f.frameGeometry();
    EXPECT_FALSE(place.intersects(window)) << Text(place) << " over " << Text(window);
    EXPECT_TRUE(Available().contains(place)) << Text(place);
}

} // namespace

// A panel floated by hand goes beside the window, and opens again where it
// was while that is clear of the window; moved over the window it opens beside
// it again, and a double-click on its title docks it.
TEST(UnderAWindowManager, AFloatedPanelLiesBesideTheWindowAndDocksOnADoubleClick)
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
    QSignalSpy floatedOrDocked(&review, &QDockWidget::topLevelChanged);
    ClickOn(floatButton, floatButton->rect().center());
    ASSERT_TRUE(WaitFor([&] { return !floatedOrDocked.isEmpty(); }));
    Settled(&f);
    Shot(QStringLiteral("floated"));
    if (!review.isFloating()) {
        // No room beside the window: it docked again.
        ExpectTheBoardClearOfThePanels(f);
        ClosePanel(f, 'R');
        ExpectSettlesNear(&f, before);
        return;
    }
    // Floated, it gave the window back.
    ExpectSettlesNear(&f, before);
    Settled(&review);
    ExpectBesideTheWindow(f, review);
    const QRect floated = XClient(&review);
    f.mm1->Item("reviewItem")->trigger();
    ASSERT_TRUE(review.isHidden());
    f.mm1->Item("reviewItem")->trigger();
    EXPECT_TRUE(review.isFloating());
    ExpectSettlesNear(&review, floated);

    // Moved over the window, with the other panel docked there, it opens beside it.
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    Settled(&f);
    const QRect docked = OnScreen(f.Strategy());
    const QPoint over(docked.center().x() - 100, docked.y() + 20);
    Xdotool({QStringLiteral("windowmove"), WindowId(&review), QString::number(over.x()),
             QString::number(over.y())});
    // The panel is hidden: the X server tells Qt of its new place in its own
    // time, and the panel opens by what Qt knows.
    const auto near = [](const QRect& place, QPoint to) {
        return std::abs(place.x() - to.x()) <= 40 && std::abs(place.y() - to.y()) <= 40;
    };
    ASSERT_TRUE(WaitFor([&] { return near(review.geometry(), over); })) << Text(review.geometry());
    f.mm1->Item("reviewItem")->trigger();
    Settled(&f);
    if (review.isFloating())
        Settled(&review);
    ExpectBesideTheWindow(f, review);
    ExpectTheBoardClearOfThePanels(f);
    Shot(QStringLiteral("reopened-over-the-window"));

    // Floating, a double-click on its title docks it, beside the other as a tab.
    if (!review.isFloating()) {
        QSignalSpy floatedAgain(&review, &QDockWidget::topLevelChanged);
        ClickOn(floatButton, floatButton->rect().center());
        ASSERT_TRUE(WaitFor([&] { return !floatedAgain.isEmpty(); }));
        Settled(&f);
    }
    if (!review.isFloating()) {
        // No room beside the window with both panels: it stays docked.
        EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(&review));
        ClosePanel(f, 'R');
        ClosePanel(f, 'S');
        ExpectSettlesNear(&f, before);
        return;
    }
    Settled(&review);
    ClickOn(&review, QPoint(40, 8), 2);
    ASSERT_TRUE(WaitFor([&] { return !review.isFloating(); }));
    Settled(&f);
    EXPECT_TRUE(f.tabifiedDockWidgets(f.Strategy()).contains(&review));
    ExpectTheBoardClearOfThePanels(f);
    Shot(QStringLiteral("docked-by-a-double-click"));
    ClosePanel(f, 'R');
    ClosePanel(f, 'S');
    ExpectSettlesNear(&f, before);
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
        QSignalSpy floatedOrDocked(dock, &QDockWidget::topLevelChanged);
        ClickOn(floatButton, floatButton->rect().center());
        // Where the screen has no room beside the window, it docks at once.
        ASSERT_TRUE(WaitFor([&] { return !floatedOrDocked.isEmpty(); }));
        Settled(&f);
        if (dock->isFloating()) {
            Settled(dock);
            ClickOn(dock, QPoint(40, 8), 2);
            ASSERT_TRUE(WaitFor([&] { return !dock->isFloating(); }));
        }
        Settled(&f);
        ClosePanel(f, panel);
        ExpectSettlesNear(&f, before);
        Item(f, panel)->trigger();
        Settled(&f);
        ClosePanel(f, panel);
        ExpectSettlesNear(&f, before);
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
