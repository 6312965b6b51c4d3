#pragma once

#include <QObject>
#include <QString>

namespace pellix {

class GameSession;
class GameStatusBar;
class SettingsTable;

// A setting changed while a game is on says so: its tooltip and the status
// bar's note tell that it takes effect at "游戏初始化" (下一局生效), until the
// next game starts with it or it is set back.
class SettingsNote : public QObject
{
    Q_OBJECT

public:
    SettingsNote(const SettingsTable* table, const GameSession* session, GameStatusBar* statusBar);

    // The text the status bar shows; empty when the game is played as set.
    QString Note() const { return note; }

private:
    void Update();

    const SettingsTable* table;
    const GameSession* session;
    GameStatusBar* statusBar;
    QString note;
};

} // namespace pellix
