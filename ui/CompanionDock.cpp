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
    AddCloseKeys(this);
    // Floated, it stays whole on the screen like every window of the game.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            FitNowAndOnceFramed(this, [this] { KeepOnScreen(this); });
    });
}

void CompanionDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (isFloating())
        KeepOnScreen(this);
}

} // namespace pellix
