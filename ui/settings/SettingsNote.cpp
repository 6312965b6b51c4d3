#include "settings/SettingsNote.h"

#include "session/GameSession.h"
#include "settings/SettingsTable.h"
#include "views/GameStatusBar.h"

#include <QWidget>

namespace pellix {

namespace {

const QString kNextGame = QStringLiteral("下一局生效：按「游戏初始化」开始");

} // namespace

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
    bool any = false;
    for (const SettingsTable::Setting& setting : table->Settings()) {
        const bool changed = playing && setting.effect == SettingsTable::Effect::NextGame
            && setting.differs && setting.differs(now, played);
        for (const auto& [control, tip] : setting.tipped) {
            // A sentence of its own also where a screen reader reads the
            // tooltip as one line.
            const QString stop
                = tip.endsWith(QStringLiteral("。")) ? QString() : QStringLiteral("。");
            const QString noted
                = tip.isEmpty() ? kNextGame : tip + stop + QStringLiteral("\n") + kNextGame;
            SettingsTable::SetToolTip(control, changed ? noted : tip);
        }
        any = any || changed;
    }
    note = any ? QStringLiteral("设置已改，") + kNextGame : QString();
    statusBar->SetNote(note);
}

} // namespace pellix
