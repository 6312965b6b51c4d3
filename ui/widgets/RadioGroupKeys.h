#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace pellix {

// A row of radio buttons the keys treat as one control: Tab stops on the
// checked one only, and Up/Down move the choice within the row as Left/Right
// do (Qt moves only towards a button lying in the arrow's direction).
class RadioGroupKeys : public QObject
{
    Q_OBJECT

public:
    RadioGroupKeys(QList<QRadioButton*> buttons, QObject* parent);

Q_SIGNALS:
    // An arrow past the first (first) or the last button left the choice as it was.
    void endReached(bool first);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TabOnChecked();

    QList<QRadioButton*> buttons;
};

} // namespace pellix
