#include "CompanionDock.h"

#include "CloseKeys.h"
#include "ScreenFit.h"

namespace pellix {

CompanionDock::CompanionDock(const QString& title, QWidget* owner)
    : QDockWidget(title, owner)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    AddCloseKeys(this, [this] {
        close();
        if (returnFocus)
            returnFocus->setFocus(Qt::OtherFocusReason);
    });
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

void CompanionDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (isFloating())
        KeepOnScreen(this);
}

} // namespace pellix
