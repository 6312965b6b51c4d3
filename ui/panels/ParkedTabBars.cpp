#include "panels/ParkedTabBars.h"

#include <QAccessible>
#include <QChildEvent>
#include <QMainWindow>
#include <QTabBar>

namespace pellix {

namespace {

// Whether the bar was parked when last looked at, and the focus it takes in the window.
const char* const kParked = "pellixParked";
const char* const kFocus = "pellixFocusInWindow";

} // namespace

ParkedTabBars::ParkedTabBars(QMainWindow* mainWindow)
    : QObject(mainWindow)
    , window(mainWindow)
{
    window->installEventFilter(this);
    for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        Follow(bar);
}

bool ParkedTabBars::IsParked(const QTabBar* bar)
{
    const auto* owner = bar ? qobject_cast<const QMainWindow*>(bar->parentWidget()) : nullptr;
    if (!owner)
        return false;
    // Parked, Qt moves it out to the left and above; with one tab it is no use.
    return !bar->isVisibleTo(owner) || bar->count() < 2
        || !QRect(QPoint(0, 0), owner->size()).intersects(bar->geometry());
}

void ParkedTabBars::Follow(QTabBar* bar)
{
    if (bar->property(kFocus).isValid())
        return;
    bar->setProperty(kFocus, static_cast<int>(bar->focusPolicy()));
    bar->installEventFilter(this);
    Update(bar);
}

void ParkedTabBars::Update(QTabBar* bar)
{
    const bool parked = IsParked(bar);
    bar->setFocusPolicy(parked ? Qt::NoFocus
                               : static_cast<Qt::FocusPolicy>(bar->property(kFocus).toInt()));
    const QVariant was = bar->property(kParked);
    if (was.isValid() && was.toBool() == parked)
        return;
    bar->setProperty(kParked, parked);
    if (!was.isValid() && !parked)
        return;
    // A screen reader hears that it left the tree, or came back into it.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(bar,
                               parked ? QAccessible::ObjectDestroyed : QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&event);
    }
}

bool ParkedTabBars::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::ChildPolished) {
        if (auto* bar = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child()))
            Follow(bar);
    } else if (watched == window && event->type() == QEvent::LayoutRequest) {
        // Tabs come and go as panels open and close, where the bar may keep its place.
        for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->property(kFocus).isValid())
                Update(bar);
        }
    } else if (auto* bar = qobject_cast<QTabBar*>(watched)) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            Update(bar);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pellix
