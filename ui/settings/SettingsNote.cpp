#include "settings/SettingsNote.h"

#include "session/GameSession.h"
#include "settings/SettingsTable.h"
#include "views/GameStatusBar.h"

#include <QWidget>

namespace pellix {

SettingsNote::SettingsNote(const SettingsTable* settings, const GameSession* followed,
                           GameStatusBar* bar)
    : QObject(bar)
    , table(settings)
    , session(followed)
    , statusBar(bar)
{
    connect(table, &SettingsTable::changed, this, &SettingsNote::Update);
    connect(session, &GameSession::gameShown, this, &SettingsNote::Update);
}

void SettingsNote::Update()
{
    const bool playing = session->Game().HasGame();
    const GameSettings now = table->Shown();
    const GameSettings& played = session->Settings();
    //: Added to the tooltip of a setting changed during a game.
    const QString nextGame = tr("下一局生效：按「游戏初始化」开始");
    bool any = false;
    for (const SettingsTable::Setting& setting : table->Settings()) {
        const bool changed = playing && setting.effect == SettingsTable::Effect::NextGame
            && setting.differs && setting.differs(now, played);
        for (const auto& [control, source] : setting.tipped) {
            const QString tip = SettingsTable::TipText(source);
            // A sentence of its own also where a screen reader reads the
            // tooltip as one line.
            QString noted = nextGame;
            if (tip.endsWith(QStringLiteral("。")) || tip.endsWith(QLatin1Char('.')))
                //: A setting's tooltip (%1), ending with its stop, and on the next
                //: line that the change waits for the next game (%2).
                noted = tr("%1\n%2").arg(tip, nextGame);
            else if (!tip.isEmpty())
                //: A setting's tooltip (%1), and on the next line that the change
                //: waits for the next game (%2).
                noted = tr("%1。\n%2").arg(tip, nextGame);
            SettingsTable::SetToolTip(control, changed ? noted : tip);
        }
        any = any || changed;
    }
    waiting = any;
    statusBar->SetSettingsWaiting(waiting);
}

} // namespace pellix
