/*
 * Filters the events of the buttons given, turning a plain Return or Enter press into a click.
 */
#include "widgets/ReturnPresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace pellix {

ReturnPresses::ReturnPresses(std::initializer_list<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent)
{
    for (QAbstractButton* button : buttons)
        button->installEventFilter(this);
}

bool ReturnPresses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries KeypadModifier, so that flag is masked out; Ctrl+Return still passes
    // through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled())
        button->click();
    // Consumed even when the button is disabled, so the key goes no further.
    return true;
}

} // namespace pellix
