/*
 * Builds the window's accessible children afresh at each call, with parked tab bars left out.
 * Count, lookup by index, index of a child and hit test all go through that one list, so their
 * answers agree while the window's children stay the same.
 */
#include "a11y/MainWindowAccessible.h"

#include "panels/ParkedTabBars.h"

#include <QMainWindow>
#include <QTabBar>

namespace pellix {

MainWindowAccessible::MainWindowAccessible(QMainWindow* window)
    : QAccessibleWidget(window, QAccessible::Window)
{ }

QList<QWidget*> MainWindowAccessible::Children() const
{
    // Qt's own choice of children, in its order.
    QList<QWidget*> children;
    // Named by class: the plain calls would reach the overrides below, which call Children() again
    // without end.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        if (widget && !ParkedTabBars::IsParked(qobject_cast<QTabBar*>(widget)))
            children << widget;
    }
    return children;
}

int MainWindowAccessible::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* MainWindowAccessible::child(int index) const
{
    const QList<QWidget*> children = Children();
    return index >= 0 && index < children.size()
        ? QAccessible::queryAccessibleInterface(children.at(index))
        : nullptr;
}

int MainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A parked bar is not in the list, so indexOf gives -1 for it.
    return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())))
                 : -1;
}

QAccessibleInterface* MainWindowAccessible::childAt(int x, int y) const
{
    const QWidget* window = widget();
    const QPoint point = window->mapFromGlobal(QPoint(x, y));
    if (!window->isVisible() || !window->rect().contains(point))
        return nullptr;
    for (QWidget* child : Children()) {
        // Child geometry is relative to the window, hence the mapped point.
        if (!child->isHidden() && child->geometry().contains(point))
            return QAccessible::queryAccessibleInterface(child);
    }
    return nullptr;
}

} // namespace pellix
