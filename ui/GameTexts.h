#pragma once

#include "GameState.h"
#include "Theory.h"

#include <QString>

namespace pellix {

// The game's own words about its steps, shared by the board, the log, the
// result panel, the status bar and what a screen reader is told.

// "Step <n> <side>: <counts>", every count followed by a blank.
QString StepText(const PositionList& history, int step, int firstMover);

// The line under the caption: what step did and who moves next, with how to
// come back when the player is looking back at it.
QString StoryText(const PositionList& history, int step, int firstMover, bool lookingBack);

// The log's last line of a finished game: who won.
QString WinnerLine(const GameState& game);

// The result panel's title: "你赢了！" or "你输了".
QString ResultTitle(bool playerWon);

// Why a move the player entered was refused, for its message box; empty for a
// move that was taken (or when there was nothing to take it on).
QString RefusalText(PlayerMoveResult result);

// The hint's line for the position pos and its suggested move.
QString HintText(const Position& pos, Move move);

} // namespace pellix
