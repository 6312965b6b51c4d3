#pragma once

#include <QObject>

#include <initializer_list>

class QAbstractButton;

namespace pellix {

// Return (and Enter) press a focused button as Space does. Outside a dialog
// Qt leaves them to the window; players, and screen-reader users above all,
// press Return by habit.
class ReturnPresses : public QObject
{
    Q_OBJECT

public:
    ReturnPresses(std::initializer_list<QAbstractButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pellix
