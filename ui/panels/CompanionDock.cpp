#include "panels/CompanionDock.h"

#include "screen/ScreenFit.h"
#include "widgets/CloseKeys.h"

#include <QApplication>
#include <QCloseEvent>

#include <algorithm>
#include <utility>

namespace pellix {

CompanionDock::CompanionDock(const QString& title, QWidget* owner)
    : QDockWidget(title, owner)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    AddCloseKeys(this, [this] { close(); });
    // Floated, it stays whole on the screen like every window of the game.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            FitNowAndOnceFramed(this, [this] { KeepOnScreen(this); });
    });
}

bool CompanionDock::IsTabbedAway() const
{
    // A tab behind another is parked out of sight, though not hidden.
    return !isHidden() && !isFloating() && visibleRegion().isEmpty();
}

QSize CompanionDock::sizeHint() const
{
    QSize hint = QDockWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), PreferredWidth()));
    return hint;
}

void CompanionDock::closeEvent(QCloseEvent* event)
{
    // However it closes (its button, its menu item, Escape), the keys go back,
    // once it is hidden: the controls they go back to may show only then.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    QDockWidget::closeEvent(event);
    focusGoesBack = hadFocus && event->isAccepted();
}

void CompanionDock::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    if (!std::exchange(focusGoesBack, false) || !returnFocus)
        return;
    returnFocus->activateWindow(); // a floated panel had a window of its own
    returnFocus->setFocus(Qt::OtherFocusReason);
}

void CompanionDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (isFloating())
        KeepOnScreen(this);
}

} // namespace pellix
