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
    // cascade: this window's place among the companions, so each opens in a place of its own.
    CompanionWindow(QWidget* owner, int cascade);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int cascade;
    bool placed = false;
};

} // namespace pellix
