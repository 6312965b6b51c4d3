#pragma once

#include "GameState.h"
#include "actions/ActionRow.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace pellix {

// Every setting of the main window, declared once: the window's controls in
// Declare() (found by their names in the window, with their defaults, tooltips,
// the field of the game settings each sets, and when it takes effect), the
// menu's in their rows of the action table. A new game reads the settings from
// here, the note on a changed setting compares through here, and the controls
// get their defaults and tooltips from here. Adding a setting is a line in
// Declare() or a row of the action table; what the setting then does is the
// engine's or a view's.
class SettingsTable : public QObject
{
    Q_OBJECT

public:
    enum class Effect { NextGame, AtOnce };

    // One of a setting's options: a radio button or a checkable menu item, by name.
    template <typename T> struct Option
    {
        const char* control;
        T value;
        const char* tip = nullptr; // the control's tooltip, untranslated; menu items have none
    };

    // One declared setting, as the note and the new game read it.
    struct Setting
    {
        Effect effect = Effect::NextGame;
        // The controls (widgets and menu items) whose tooltips say the setting
        // waits for the next game, each with the tooltip it has of its own
        // (none for a menu item, which its caption explains), untranslated:
        // TipText gives it in the language in use.
        std::vector<std::pair<QObject*, const char*>> tipped;
        // Both empty for a setting that sets no game field.
        std::function<void(GameSettings&)> read;
        std::function<bool(const GameSettings&, const GameSettings&)> differs;
    };

    // Declares the settings of window, whose controls it finds by name, and
    // gives each its default and tooltip; and the settings among the menu's rows.
    SettingsTable(QWidget* window, const std::vector<ActionRow>& menuRows);

    // The settings the controls show now.
    GameSettings Shown() const;
    // In the standard mode the depth follows the rows (2 × rows + 1), the
    // depth at which the computer never errs on the standard rows.
    void DepthFollowsRows();
    const std::vector<Setting>& Settings() const { return settings; }
    // Puts the lists' labels' tooltips in the language in use; the note puts
    // the controls' own (SettingsNote::Update).
    void RetranslateLabels();
    // Sets the tooltip of a widget or a menu item.
    static void SetToolTip(QObject* control, const QString& tip);
    // A tooltip of the table in the language in use; empty for none.
    static QString TipText(const char* tip);

Q_SIGNALS:
    // A control of a setting changed.
    void changed();
    // The depth was set to follow the rows, not chosen.
    void depthFollowed();

private:
    // The table of the window's controls.
    void Declare();
    // A number chosen from a list, labelled by label (which shares its tooltip).
    void AddList(const char* label, const char* list, int GameSettings::*field, int byDefault,
                 const char* tip, Effect effect = Effect::NextGame);
    // One option of several: radio buttons, or checkable menu items of one
    // group. The first option is the default.
    template <typename T>
    void AddChoice(const std::vector<Option<T>>& options, T GameSettings::*field,
                   Effect effect = Effect::NextGame);
    // The menu items that stand for settings: the choices of one menu are one
    // setting, an on/off aid one of its own. The menu bar checks their defaults.
    void AddMenuSettings(const std::vector<ActionRow>& rows);
    // The window's control of that name.
    QObject* Control(const char* name) const;

    // Compares two game settings in field.
    template <typename T> static auto Differs(T GameSettings::*field)
    {
        return
            [field](const GameSettings& a, const GameSettings& b) { return a.*field != b.*field; };
    }
    static bool IsChecked(const QObject* control);

    static void Check(QObject* control);
    void Watch(QObject* control);
    void Tip(QObject* control, const char* tip, Setting& setting);

    QWidget* window;
    // The lists' labels, which share their lists' tooltips.
    std::vector<std::pair<QWidget*, const char*>> labelTips;
    std::vector<Setting> settings;
};

template <typename T>
void SettingsTable::AddChoice(const std::vector<Option<T>>& options, T GameSettings::*field,
                              Effect effect)
{
    Setting setting;
    setting.effect = effect;
    std::vector<std::pair<QObject*, T>> controls;
    for (const Option<T>& option : options) {
        QObject* control = Control(option.control);
        Tip(control, option.tip, setting);
        Watch(control);
        controls.emplace_back(control, option.value);
    }
    if (!controls.empty())
        Check(controls.front().first);
    setting.read = [controls, field](GameSettings& game) {
        for (const auto& [control, value] : controls) {
            if (IsChecked(control))
                game.*field = value;
        }
    };
    setting.differs = Differs(field);
    settings.push_back(std::move(setting));
}

} // namespace pellix
