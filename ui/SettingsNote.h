#pragma once

#include "GameState.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QRadioButton;
class QWidget;

namespace pellix {

class GameSession;
class GameStatusBar;

// The settings the controls and the menus show, read when a game starts. A
// setting changed while a game is on says so: its tooltip and the status bar's
// note tell that it takes effect at "游戏初始化" (下一局生效), until the next
// game starts with it or it is set back.
class SettingsNote : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QComboBox* rows;
        QComboBox* depth;
        QRadioButton* standard;
        QRadioButton* general;
        QRadioButton* computerFirst;
        QRadioButton* playerFirst;
        QAction* twoPlayers;
        QAction* lastCardWins;
    };

    SettingsNote(const Controls& controls, const GameSession* session, GameStatusBar* statusBar);

    // The settings the controls show now.
    GameSettings Shown() const;
    // The text the status bar shows; empty when the game is played as set.
    QString Note() const { return note; }

private:
    void Update();

    Controls controls;
    const GameSession* session;
    GameStatusBar* statusBar;
    // Each control with the tooltip it has of its own.
    std::vector<std::pair<QWidget*, QString>> tips;
    QString note;
};

} // namespace pellix
