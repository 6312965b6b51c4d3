#pragma once

#include <QLabel>

class QTimer;

namespace pellix {

// The status bar's clock: the time of day to the second, ticking with the
// system clock.
class ClockLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClockLabel(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Tick();

    QTimer* timer = nullptr;
};

} // namespace pellix
