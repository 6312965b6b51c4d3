#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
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

void KeepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!window->isWindow() || !screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QRect fitted = FitInside(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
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
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize
             || type == QEvent::WindowActivate)
            && window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            fit();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window;
    std::function<void()> fit;
};

} // namespace

void FitNowAndOnceFramed(QWidget* window, std::function<void()> fit)
{
    fit();
    if (window->frameGeometry() == window->geometry())
        new FrameWatch(window, std::move(fit));
}

} // namespace pellix
