#pragma once

#include <QWidget>

namespace pellix {

// A modeless window that keeps the player company beside the main window: one
// instance, on top, placed beside its owner the first time it shows and where the
// user left it afterwards; closing only hides it.
class CompanionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompanionWindow(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed = false;
};

} // namespace pellix
