#pragma once

#include <QAccessibleWidget>

class QMainWindow;

namespace pellix {

// The main window as Qt tells it, less the tab bar its panels leave parked
// outside it (ParkedTabBars): a screen reader walking the window (for its
// status bar, say) would stop at its tabs, which are gone.
class MainWindowAccessible : public QAccessibleWidget
{
public:
    explicit MainWindowAccessible(QMainWindow* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QWidget*> Children() const;
};

} // namespace pellix
