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
#include <QWindow>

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
    // A window drawn without the manager's frame has none to wait for.
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return true;
    // Asked of Qt's window, which follows the frame the manager says it put
    // around it: the widget's frameGeometry() keeps the first frame Qt saw,
    // which may be from before the manager had finished framing it.
    const QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return false;
    const QMargins frame = handle->frameMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
        && frame.bottom() >= 0;
}

QMargins FrameMargins(const QWidget* window)
{
    if (!window->isWindow() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (FrameKnown(window))
        return window->windowHandle()->frameMargins();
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
    // Ten seconds, then the guess stands: a loaded machine's manager can take
    // seconds to frame a window.
    static constexpr int kLooks = 100;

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

ScreenFit::ScreenFit(QMainWindow* mainWindow, QSize usual, int controls, int board)
    : QObject(mainWindow)
    , window(mainWindow)
    , usualMinimum(usual)
    , controlsWidth(controls)
    , boardFloor(board)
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
    if (!screen || !window->centralWidget())
        return;
    window->layout()->activate();
    fittedToFrame = FrameKnown(window);
    const QMargins margins = FrameMargins(window);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The menu and status bars, and the panels docked beside the client.
    QSize around = window->size() - window->centralWidget()->size();
    if (panelWidth >= 0)
        around.setWidth(panelWidth);
    const QSize room = screen->availableGeometry().size() - frame - around;
    const int floor = controlsShown ? controlsWidth + boardFloor : boardFloor;
    // A screen shorter than the bars leaves no room, never less than none.
    window->centralWidget()->setMinimumSize(
        std::min(usualMinimum.width(), std::max(room.width(), floor)),
        std::min(usualMinimum.height(), std::max(room.height(), 0)));
    window->layout()->activate(); // the window's own minimum follows at once, not on the next turn
    KeepOnScreen(window);
}

int ScreenFit::HandleWidth() const
{
    return window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
}

int ScreenFit::ClientRoom() const
{
    const QScreen* screen = window->screen();
    if (!screen)
        return std::numeric_limits<int>::max() / 2;
    const QMargins frame = FrameMargins(window);
    return screen->availableGeometry().width() - frame.left() - frame.right();
}

ScreenFit::PanelRoom ScreenFit::RoomForPanels(PanelWidths widths, int baseWidth) const
{
    PanelRoom room;
    const int screenWidth = ClientRoom();
    const int handle = HandleWidth();
    // The board stays the largest thing in the window: a panel takes less
    // than half the room it shares with the board.
    // The board's share holds its margins too (8 pixels each side, as laid out).
    constexpr int kBoardMargins = 16;
    const auto lessThanBoard
        = [handle](int shared) { return (shared - handle - kBoardMargins) / 2 - 1; };
    const int besideControls = std::min(screenWidth - controlsWidth - boardFloor - handle,
                                        lessThanBoard(screenWidth - controlsWidth));
    if (besideControls >= widths.readable) {
        // Beside the controls: the window grows for the panel as far as the
        // screen allows, then the board gives way, staying the wider.
        // No wider than the board the window had, which it keeps as it grows.
        room.width
            = std::max(widths.readable,
                       std::min({widths.preferred, besideControls, baseWidth - controlsWidth - 1}));
        room.windowWidth = std::min(screenWidth, baseWidth + handle + room.width);
        return room;
    }
    // Too little room beside the board: while the panels are open they take
    // the controls' room, read in full where the board leaves room for that,
    // else in their compact form, and never narrower than it leaves.
    room.takesControls = true;
    const int besideFloor = std::max(0, screenWidth - boardFloor - handle);
    const int besideBoard = std::max(0, std::min(besideFloor, lessThanBoard(screenWidth)));
    room.width
        = widths.readable <= besideBoard ? widths.readable : std::min(widths.compact, besideFloor);
    const int wanted = std::max(baseWidth - controlsWidth, boardFloor) + handle + room.width;
    room.windowWidth = std::max(0, std::min(screenWidth, wanted));
    return room;
}

} // namespace pellix
