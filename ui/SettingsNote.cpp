/*
 * Compares the settings on display with those of the running game and marks each difference in
 * tooltips and in the status bar. Signals from the controls, the menu items and the session all
 * lead to one update, which works everything out afresh and so does not depend on which signal
 * came or in what order. Until the first signal the note is empty.
 */
#include "SettingsNote.h"

#include "GameSession.h"
#include "GameStatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>

namespace pellix {

namespace {

const QString kNextGame = QStringLiteral("下一局生效：按「游戏初始化」开始");

} // namespace

// The status bar is the parent and deletes this object with itself.
SettingsNote::SettingsNote(const Controls& shown, const GameSession* followed, GameStatusBar* bar)
    : QObject(bar)
    , controls(shown)
    , session(followed)
    , statusBar(bar)
{
    // This order must match the changed array in Update, which is paired with it by index. The
    // tooltips are saved before any note is added to them.
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls.rows, controls.depth, controls.standard, controls.general,
             controls.computerFirst, controls.playerFirst})
        tips.emplace_back(control, control->toolTip());
    for (QComboBox* list : {controls.rows, controls.depth})
        connect(list, &QComboBox::currentIndexChanged, this, &SettingsNote::Update);
    for (QRadioButton* button :
         {controls.standard, controls.general, controls.computerFirst, controls.playerFirst})
        connect(button, &QRadioButton::toggled, this, &SettingsNote::Update);
    for (QAction* item : {controls.twoPlayers, controls.lastCardWins})
        connect(item, &QAction::toggled, this, &SettingsNote::Update);
    connect(session, &GameSession::gameShown, this, &SettingsNote::Update);
}

GameSettings SettingsNote::Shown() const
{
    GameSettings settings;
    // Text that is not a number, or an empty list, reads as 0.
    settings.rowCount = controls.rows->currentText().toInt();
    settings.depth = controls.depth->currentText().toInt();
    // One button of each pair decides; the other is not read here.
    settings.computerFirst = controls.computerFirst->isChecked();
    settings.standardMode = controls.standard->isChecked();
    settings.twoPlayers = controls.twoPlayers->isChecked();
    settings.rule = controls.lastCardWins->isChecked() ? Rule::LastCardWins : Rule::LastCardLoses;
    return settings;
}

void SettingsNote::Update()
{
    // Without a game nothing counts as changed, so the update puts the saved tooltips back and
    // clears the note.
    const bool playing = session->Game().HasGame();
    const GameSettings now = Shown();
    const GameSettings& played = session->Settings();
    // Entries 2 and 3, and 4 and 5, repeat because both buttons of a pair carry the note.
    const bool changed[] = {
        playing && now.rowCount != played.rowCount,
        playing && now.depth != played.depth,
        playing && now.standardMode != played.standardMode,
        playing && now.standardMode != played.standardMode,
        playing && now.computerFirst != played.computerFirst,
        playing && now.computerFirst != played.computerFirst,
    };
    // The menus' choices have no tooltip of their own; the note tells of them.
    bool any = playing && (now.twoPlayers != played.twoPlayers || now.rule != played.rule);
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const auto& [control, tip] = tips[i];
        // Built from the saved tooltip, so repeated updates never stack the note. Going from 5
        // rows to 6 adds it to the rows list, and going back to 5 removes it.
        control->setToolTip(changed[i] ? tip + QStringLiteral("\n") + kNextGame : tip);
        any = any || changed[i];
    }
    note = any ? QStringLiteral("设置已改，") + kNextGame : QString();
    statusBar->SetNote(note);
}

} // namespace pellix
