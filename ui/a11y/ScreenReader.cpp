#include "a11y/ScreenReader.h"

#include "a11y/Announcer.h"
#include "a11y/BoardSpeech.h"
#include "a11y/GameNarrator.h"
#include "a11y/SettingsSpeech.h"

#include <QStatusBar>

namespace pellix {

ScreenReader::ScreenReader(const GameSession* session, BoardView* board, QStatusBar* statusBar,
                           QComboBox* rows, QComboBox* depth, QAbstractButton* standardMode)
    : QObject(statusBar)
    , announcer(new Announcer(statusBar))
    , settings(new SettingsSpeech(rows, depth, standardMode, announcer))
    , narrator(new GameNarrator(session, board, announcer))
{
    new BoardSpeech(board, announcer);
}

} // namespace pellix
