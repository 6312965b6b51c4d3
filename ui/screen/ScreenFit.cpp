#include "screen/ScreenFit.h"

#include <QLayout>
#include <QMainWindow>

#include <QBasicTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace pellix {

QRect FitInside(QRect frame, const QRect& available)
{
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

bool FrameKnown(const QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame != client || !window->isWindow())
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    // Not framed yet: on a desktop a window manager will add a title bar and a
    // border, so room is kept for a usual one. Headless platforms add none.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    return QMargins(4, 30, 4, 4);
}

void KeepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!window->isWindow() || !screen)
        return;
    const QMargins margins = FrameMargins(window);
    const QRect frame = window->geometry().marginsAdded(margins);
    const QRect fitted = FitInside(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    // A minimum size that keeps it larger grows it to the right and down.
    window->setGeometry(fitted.marginsRemoved(margins));
}

namespace {

// Watches a window until its frame is known, runs the fit then and goes.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget* window, std::function<void()> fit)
        : QObject(window)
        , window(window)
        , fit(std::move(fit))
    {
        window->installEventFilter(this);
        late.start(kLookMs, this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize
             || type == QEvent::WindowActivate)
            && FrameKnown(window))
            Done();
        return false;
    }

    // The frame may come after the last of those events: look again a little later.
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != late.timerId())
            return;
        if (FrameKnown(window) || ++looks == kLooks)
            Done();
    }

private:
    static constexpr int kLookMs = 100;
    static constexpr int kLooks = 30; // three seconds, then the guess stands

    void Done()
    {
        late.stop();
        window->removeEventFilter(this);
        fit();
        deleteLater();
    }

    QWidget* window;
    std::function<void()> fit;
    QBasicTimer late;
    int looks = 0;
};

} // namespace

void FitNowAndOnceFramed(QWidget* window, std::function<void()> fit)
{
    fit();
    if (!FrameKnown(window))
        new FrameWatch(window, std::move(fit));
}

ScreenFit::ScreenFit(QMainWindow* mainWindow, QSize usual, int floor)
    : QObject(mainWindow)
    , window(mainWindow)
    , usualMinimum(usual)
    , floorWidth(floor)
{ }

void ScreenFit::CentreOnFirstShow()
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    FitNowAndOnceFramed(window, [this] { Fit(); });
}

void ScreenFit::Fit(int panelWidth)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    window->layout()->activate();
    const QMargins margins = FrameMargins(window);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The menu and status bars, and the panels docked beside the client.
    QSize around = window->size() - window->centralWidget()->size();
    if (panelWidth >= 0)
        around.setWidth(panelWidth);
    const QSize room = screen->availableGeometry().size() - frame - around;
    // A screen shorter than the bars leaves no room, never less than none.
    window->centralWidget()->setMinimumSize(
        std::min(usualMinimum.width(), std::max(room.width(), floorWidth)),
        std::min(usualMinimum.height(), std::max(room.height(), 0)));
    window->layout()->activate(); // the window's own minimum follows at once, not on the next turn
    KeepOnScreen(window);
}

int ScreenFit::HandleWidth() const
{
    return window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
}

ScreenFit::PanelRoom ScreenFit::RoomForPanel(int readable, int preferred, int otherWidth,
                                             bool otherDocked) const
{
    PanelRoom room;
    const int widthBefore = window->width();
    // A panel tabbed with another shares the handle there is.
    const int handleRoom = HandleWidth();
    const int handle = otherDocked ? 0 : handleRoom;
    const QMargins frameMargins = FrameMargins(window);
    const int screenWidth = window->screen()
        ? window->screen()->availableGeometry().width() - frameMargins.left() - frameMargins.right()
        : std::numeric_limits<int>::max() / 2;
    if (screenWidth - floorWidth - handleRoom < readable) {
        room.floats = true;
        return room;
    }
    // The panel takes its room from the window first, as far as the screen
    // allows, then from the board, down to a board still worth playing on.
    const int want = std::max(readable, std::min(preferred, screenWidth - floorWidth - handleRoom));
    const int area = otherDocked ? otherWidth : 0;
    const int needed = std::max(0, want - area) + handle;
    if (!window->isMaximized() && !window->isFullScreen())
        room.grow = std::clamp(screenWidth - widthBefore, 0, needed);
    room.windowWidth = std::min(widthBefore + room.grow, screenWidth);
    room.width = std::max(area, std::min(want, room.windowWidth - floorWidth - handleRoom));
    return room;
}

QRect ScreenFit::FloatingPanelPlace(int preferred) const
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QRect available = screen->availableGeometry();
    const QSize size(std::min(preferred, available.width()),
                     std::min(window->height(), available.height()));
    return QRect(QPoint(available.right() - size.width() + 1, window->y()), size);
}

} // namespace pellix
