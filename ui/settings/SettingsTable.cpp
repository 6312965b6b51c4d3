/*
 * Builds a list of settings from named window controls and menu rows, each holding functions that
 * read its controls into a GameSettings and compare two of those. Construction fills the list
 * once, so the controls must already exist under the window with their object names. Changes made
 * in the controls come out as the changed signal, and Shown then reads the controls afresh, as no
 * chosen value is stored here. Tooltips are kept as untranslated source text and translated
 * whenever they are set.
 */
#include "settings/SettingsTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

namespace pellix {

SettingsTable::SettingsTable(QWidget* settingsWindow, const std::vector<ActionRow>& menuRows)
    : QObject(settingsWindow)
    , window(settingsWindow)
{
    Declare();
    AddMenuSettings(menuRows);
}

QString SettingsTable::TipText(const char* tip)
{
    return tip ? tr(tip) : QString();
}

void SettingsTable::RetranslateLabels()
{
    for (const auto& [label, tip] : labelTips)
        label->setToolTip(TipText(tip));
}

void SettingsTable::Declare()
{
    using Either = Option<bool>;
    // The defaults agree with each other: 3 standard rows end in a row of 7 cards, which is the
    // depth chosen below.
    AddList("lbl1", "cbb1", &GameSettings::rowCount, 3, QT_TR_NOOP("牌桌上摆几行牌，3 到 7 行"));
    AddList("lbl2", "cbb2", &GameSettings::depth, 7,
            QT_TR_NOOP("电脑只认识每行不超过这么多张牌的局面；深度不小于最多的一行时，"
                       "电脑从不失误"));
    AddChoice<bool>({Either{"rb1", true, QT_TR_NOOP("第 1 行 3 张，往下每行多 2 张：3、5、7……")},
                     Either{"rb2", false, QT_TR_NOOP("每行随机发 1 到“深度”张牌")}},
                    &GameSettings::standardMode);
    // The order counts: AddChoice checks the first option, so the player opens by default.
    AddChoice<bool>({Either{"rb4", false, QT_TR_NOOP("你先走第一步")},
                     Either{"rb3", true, QT_TR_NOOP("电脑先走第一步")}},
                    &GameSettings::computerFirst);
}

// The search goes through all descendants of the window, so renaming a control there needs the
// same change here; a debug build stops at the assertion.
QObject* SettingsTable::Control(const char* name) const
{
    QObject* control = window->findChild<QObject*>(QLatin1String(name));
    Q_ASSERT_X(control, "SettingsTable", name);
    return control;
}

void SettingsTable::AddList(const char* labelName, const char* listName, int GameSettings::*field,
                            int byDefault, const char* tip, Effect effect)
{
    auto* label = qobject_cast<QWidget*>(Control(labelName));
    auto* list = qobject_cast<QComboBox*>(Control(listName));
    Setting setting;
    setting.effect = effect;
    label->setToolTip(TipText(tip));
    labelTips.emplace_back(label, tip);
    Tip(list, tip, setting);
    // The default is matched by its text, not its position, and set before the connection below,
    // so it does not emit changed.
    list->setCurrentIndex(list->findText(QString::number(byDefault)));
    connect(list, &QComboBox::currentIndexChanged, this, &SettingsTable::changed);
    setting.read = [list, field](GameSettings& game) { game.*field = list->currentText().toInt(); };
    setting.differs = Differs(field);
    settings.push_back(std::move(setting));
}

void SettingsTable::AddMenuSettings(const std::vector<ActionRow>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].setting)
            continue;
        Setting setting;
        setting.effect = rows[i].setting.nextGame ? Effect::NextGame : Effect::AtOnce;
        // Effect and comparison are taken from the first row of a menu's run, so the rows that
        // follow it must agree with them.
        setting.differs = rows[i].setting.differs;
        // The choices of one menu follow each other in the table.
        std::vector<std::pair<QObject*, std::function<void(GameSettings&)>>> choices;
        const char* menu = rows[i].in;
        for (; i < rows.size() && rows[i].setting && rows[i].kind == ActionKind::Choice
             && qstrcmp(rows[i].in, menu) == 0;
             ++i) {
            QObject* item = Control(rows[i].name);
            Tip(item, nullptr, setting);
            Watch(item);
            choices.emplace_back(item, rows[i].setting.set);
        }
        if (choices.empty())
            continue; // an aid that acts at once: nothing for the game to read
        // The inner loop stops one past the run and the outer loop steps again: choices at 4 to 6
        // leave i at 7, back to 6 here, then on to 7.
        --i;
        setting.read = [choices](GameSettings& game) {
            for (const auto& [item, set] : choices) {
                if (IsChecked(item))
                    set(game);
            }
        };
        settings.push_back(std::move(setting));
    }
}

GameSettings SettingsTable::Shown() const
{
    GameSettings game;
    for (const Setting& setting : settings) {
        // Calling an empty std::function throws, hence the test.
        if (setting.read)
            setting.read(game);
    }
    return game;
}

void SettingsTable::DepthFollowsRows()
{
    if (!IsChecked(Control("rb1")))
        return;
    auto* rows = qobject_cast<QComboBox*>(Control("cbb1"));
    auto* depth = qobject_cast<QComboBox*>(Control("cbb2"));
    // The longest standard row sets the depth: 5 rows hold 3, 5, 7, 9 and 11 cards, and 2 × 5 + 1
    // = 11.
    const int followed = depth->findText(QString::number(2 * rows->currentText().toInt() + 1));
    if (followed == depth->currentIndex())
        return;
    {
        // Told as the rows' consequence (depthFollowed), not as a choice of its own.
        const QSignalBlocker blocker(depth);
        depth->setCurrentIndex(followed);
    }
    emit depthFollowed();
    // Whatever compares the settings compares the depth too.
    emit changed();
}

bool SettingsTable::IsChecked(const QObject* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked();
    if (const auto* item = qobject_cast<const QAction*>(control))
        return item->isChecked();
    return false;
}

void SettingsTable::Check(QObject* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setChecked(true);
    else if (auto* item = qobject_cast<QAction*>(control))
        item->setChecked(true);
}

// Listens to toggled, not clicked, so checks made by code count too. Switching between exclusive
// options emits changed twice, once for each option.
void SettingsTable::Watch(QObject* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, &SettingsTable::changed);
    else if (auto* item = qobject_cast<QAction*>(control))
        connect(item, &QAction::toggled, this, &SettingsTable::changed);
}

void SettingsTable::SetToolTip(QObject* control, const QString& tip)
{
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(tip);
    else if (auto* item = qobject_cast<QAction*>(control))
        item->setToolTip(tip);
}

void SettingsTable::Tip(QObject* control, const char* tip, Setting& setting)
{
    if (!qobject_cast<QWidget*>(control) && !qobject_cast<QAction*>(control))
        return;
    SetToolTip(control, TipText(tip));
    // Recorded even when tip is null, so that a menu item can still carry the note about the next
    // game.
    setting.tipped.emplace_back(control, tip);
}

} // namespace pellix
