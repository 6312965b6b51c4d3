#include "a11y/UnavailableKeys.h"

#include "a11y/Announcer.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

namespace pellix {

UnavailableKeys::UnavailableKeys(Announcer* voice)
    : QObject(voice)
    , announcer(voice)
{ }

void UnavailableKeys::Watch(QAction* item, std::function<QString()> reason)
{
    // Met greyed in its menu, the item says why too.
    connect(item, &QAction::hovered, this, [this, item, reason] {
        if (announcer && !item->isEnabled())
            announcer->Say(reason());
    });
    auto* window = announcer->window();
    for (const QKeySequence& keys : item->shortcuts()) {
        // Never both at once: two live shortcuts on one key would cancel each other.
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(item->shortcutContext());
        shortcut->setEnabled(!item->isEnabled());
        connect(item, &QAction::enabledChanged, shortcut,
                [shortcut](bool enabled) { shortcut->setEnabled(!enabled); });
        connect(shortcut, &QShortcut::activated, this, [this, reason] {
            if (announcer)
                announcer->Say(reason());
        });
    }
}

} // namespace pellix
