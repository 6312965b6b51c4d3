#pragma once

#include <QObject>

class QAbstractButton;
class QComboBox;
class QStatusBar;

namespace pellix {

class Announcer;
class BoardView;
class GameNarrator;
class GameSession;
class MainMenuBar;
class MoveGridView;
class SettingsSpeech;

// The main window's screen-reader layer, made in one place: one announcer in
// the status bar says what is new, the narrator follows the session, the
// board's speech follows the board's keys, and the settings' speech follows
// the lists.
class ScreenReader : public QObject
{
    Q_OBJECT

public:
    ScreenReader(const GameSession* session, BoardView* board, QStatusBar* statusBar,
                 QComboBox* rows, QComboBox* depth, QAbstractButton* standardMode);

    // The menu's items that cannot act say why, by their keys and when reached.
    void Follow(const MainMenuBar* menu);
    // Where the game stands; the last sentence again. What they say shows in
    // the status bar too, or a sighted player would see them do nothing.
    void SayState();
    void SayAgain();
    // The move grid: its cell on entry, a key that leaves the cursor, a count
    // the bounds changed.
    void Follow(MoveGridView* grid);

    Announcer* Voice() const { return announcer; }
    GameNarrator* Narrator() const { return narrator; }
    SettingsSpeech* Settings() const { return settings; }

private:
    void ShowNextSentence();

    const GameSession* session;
    Announcer* announcer;
    SettingsSpeech* settings;
    GameNarrator* narrator;
    bool showNext = false; // the next sentence said is shown as well
};

} // namespace pellix
