#pragma once

#include <QObject>

class QAbstractButton;

namespace pellix {

// Return (and Enter) press a focused button as Space does. Outside a dialog
// Qt leaves them to the window; players, and screen-reader users above all,
// press Return by habit.
class ReturnPresses : public QObject
{
    Q_OBJECT

public:
    // Watches button; it owns the watcher.
    explicit ReturnPresses(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pellix
