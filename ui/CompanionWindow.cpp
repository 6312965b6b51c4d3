#include "CompanionWindow.h"

#include "Placement.h"

namespace pellix {

CompanionWindow::CompanionWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{ }

void CompanionWindow::showEvent(QShowEvent* event)
{
    if (!placed && parentWidget()) {
        placed = true;
        setGeometry(FirstGeometryBesideOwner(*parentWidget(), size()));
    }
    QWidget::showEvent(event);
}

} // namespace pellix
