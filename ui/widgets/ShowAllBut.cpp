/*
 * Walks parent's direct child widgets once, leaving kept's own visibility as it was.
 */
#include "ShowAllBut.h"

#include <QWidget>

namespace pellix {

void ShowAllBut(QWidget* parent, const QWidget* kept, bool shown)
{
    // Deeper widgets need no call: they vanish with their parents.
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control != kept)
            control->setVisible(shown);
    }
}

} // namespace pellix
