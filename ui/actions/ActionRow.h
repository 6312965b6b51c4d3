#pragma once

#include "GameState.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

namespace pellix {

// What a row of the action table makes in the menus.
enum class ActionKind {
    Menu, // a menu, or a submenu of the menu it is in
    Item, // an item that acts when chosen
    Check, // an on/off item that acts when chosen, as the player chooses it
    Toggle, // an on/off item that acts whenever it turns on or off
    Choice, // one of its menu's exclusive items; acts when chosen
    Separator, // a line between the items of its menu
};

// A game setting a menu item stands for: what the game gets while it is
// checked, how two games' settings differ in it, and when it takes effect.
struct ActionSetting
{
    std::function<void(GameSettings&)> set;
    std::function<bool(const GameSettings&, const GameSettings&)> differs;
    bool nextGame = true; // or at once, for the board's aids
    explicit operator bool() const { return set || !nextGame; }
};

// The setting of field to value, waiting for the next game.
template <typename T> ActionSetting Sets(T GameSettings::*field, T value)
{
    return {[field, value](GameSettings& game) { game.*field = value; },
            [field](const GameSettings& a, const GameSettings& b) { return a.*field != b.*field; }};
}

// An aid that acts at once and sets no field of the game.
inline ActionSetting AtOnce()
{
    return {{}, {}, false};
}

// One menu item, menu or setting of the main window, declared once: the menu
// bar places it, the window's handler is connected to it, the screen reader
// says its reason when it cannot act, and a setting's note follows it.
struct ActionRow
{
    ActionKind kind = ActionKind::Item;
    const char* in = nullptr; // the menu it is placed in; null for the bar
    const char* name = nullptr; // the object name of the item (and its menu)
    const char* caption = nullptr; // a source text of the menu bar's, or as written
    QString argument; // put in the caption's %1
    bool asWritten = false; // a caption in no language (the language menu's)
    QList<QKeySequence> keys; // the first is the one the menu shows
    bool anywhere = false; // the keys also answer from the panels
    bool checked = false; // checked at start
    std::function<void(bool)> act; // the handler; gets the checked state
    // Why it cannot act now; empty while it can. A greyed item says it.
    std::function<QString()> whyNot;
    // Keeps the check mark on what holds (a state set elsewhere as well).
    std::function<bool()> checkedWhile;
    ActionSetting setting;
};

} // namespace pellix
