// Ends a start-up probe: once the first window shown has been painted, the
// event loop is left from its next turn, so the program runs from its start to
// the first picture of its window and out again. Quitting right after show()
// would leave before the window is exposed, with nothing painted. The floor and
// the Pellix probe link this same file, so both leave the loop in the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

class ExitAfterFirstWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!window && event->type() == QEvent::Show && widget->isWindow()) {
            window = widget;
            // A window that is never painted fails the run instead of hanging it.
            QTimer::singleShot(std::chrono::seconds(10), QCoreApplication::instance(),
                               [] { QCoreApplication::exit(1); });
        }
        // The whole window is painted in one go; the quit waits until it is done.
        if (window && event->type() == QEvent::Paint && widget->window() == window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window = nullptr;
};

// Runs inside the application's constructor: the probe's main() stays untouched.
void WatchForFirstWindow()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ExitAfterFirstWindow(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstWindow)
