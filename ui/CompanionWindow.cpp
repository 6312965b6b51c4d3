/*
 * Shows a tool window placed beside its owner on the first show only, so later shows keep wherever
 * the user moved it.
 */
#include "CompanionWindow.h"

#include "CloseKeys.h"
#include "Placement.h"
#include "ScreenFit.h"

namespace pellix {

CompanionWindow::CompanionWindow(QWidget* owner, int cascade)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
    , cascade(cascade)
{
    AddCloseKeys(this);
}

void CompanionWindow::showEvent(QShowEvent* event)
{
    // Without a parent there is nothing to stand beside, so placed stays false.
    if (!placed && parentWidget()) {
        placed = true;
        setGeometry(FirstGeometryBesideOwner(*parentWidget(), size(), cascade));
        FitNowAndOnceFramed(this, [this] { KeepOnScreen(this); });
    }
    QWidget::showEvent(event);
}

} // namespace pellix
