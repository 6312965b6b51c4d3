/*
 * Filters the key presses of the buttons ahead of Qt's own arrow handling and moves the check and
 * the focus together. Each change of check, whether by key, mouse or code, comes back through
 * toggled to TabOnChecked, which resets the focus policies.
 */
#include "widgets/RadioGroupKeys.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace pellix {

RadioGroupKeys::RadioGroupKeys(QList<QRadioButton*> group, QObject* parent)
    : QObject(parent)
    , buttons(std::move(group))
{
    for (QRadioButton* button : std::as_const(buttons)) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, &RadioGroupKeys::TabOnChecked);
    }
    TabOnChecked();
}

void RadioGroupKeys::TabOnChecked()
{
    // With nothing checked, every button stays a Tab stop, or Tab could not enter the row.
    const bool anyChecked = std::any_of(buttons.begin(), buttons.end(),
                                        [](const QRadioButton* b) { return b->isChecked(); });
    for (QRadioButton* button : std::as_const(buttons))
        button->setFocusPolicy(button->isChecked() || !anyChecked ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
}

bool RadioGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric pad carry KeypadModifier, so it alone is let through.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
        step = -1;
    else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
        step = 1;
    else
        return false;
    const int at = static_cast<int>(buttons.indexOf(static_cast<QRadioButton*>(watched)));
    const int next = at + step;
    // Of three buttons, Down on the last gives next = 3 and endReached(false). A disabled
    // neighbour stops the move likewise.
    if (at >= 0 && next >= 0 && next < buttons.size() && buttons[next]->isEnabled()) {
        buttons[next]->setChecked(true);
        buttons[next]->setFocus(Qt::OtherFocusReason);
    } else if (at >= 0) {
        emit endReached(step < 0);
    }
    // Consumed even at an end, so Qt does not move the choice itself.
    return true;
}

} // namespace pellix
