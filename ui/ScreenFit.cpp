#include "ScreenFit.h"

#include <QLayout>
#include <QMainWindow>

#include <QBasicTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>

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

void FitMainWindow(QMainWindow* window, QSize usualMinimum, int floorWidth, int panelWidth)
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
    window->centralWidget()->setMinimumSize(
        std::min(usualMinimum.width(), std::max(room.width(), floorWidth)),
        std::min(usualMinimum.height(), room.height()));
    window->layout()->activate(); // the window's own minimum follows at once, not on the next turn
    KeepOnScreen(window);
}

void CentreAndFit(QWidget* window, std::function<void()> fit)
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    FitNowAndOnceFramed(window, std::move(fit));
}

void FitNowAndOnceFramed(QWidget* window, std::function<void()> fit)
{
    fit();
    if (!FrameKnown(window))
        new FrameWatch(window, std::move(fit));
}

} // namespace pellix
