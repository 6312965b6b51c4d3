#pragma once

#include <QObject>
#include <QString>

namespace pellix {

class GameSession;
class GameStatusBar;
class SettingsTable;

// A setting changed while a game is on says so: its tooltip and the status
// bar's note tell that it takes effect at "游戏初始化" (下一局生效), until the
// next game starts with it or it is set back. The status bar writes its note.
class SettingsNote : public QObject
{
    Q_OBJECT

public:
    SettingsNote(const SettingsTable* table, const GameSession* session, GameStatusBar* statusBar);

    // Whether a changed setting waits for the next game.
    bool Waiting() const { return waiting; }
    // Sets the controls' tooltips, with the note where a change waits, in the
    // language in use.
    void Update();

private:
    const SettingsTable* table;
    const GameSession* session;
    GameStatusBar* statusBar;
    bool waiting = false;
};

} // namespace pellix
