#pragma once

#include "GameState.h"

namespace pellix {

struct ScoreTally
{
    int wins = 0;
    int losses = 0;
    // Games left before their end after a move was played in them.
    int unfinished = 0;
    bool operator==(const ScoreTally&) const = default;
};

// The player's games in this run, against the computer and, apart from them,
// 甲's against 乙 when two people play. A game counts once, when its end is
// first seen: taking it back, redoing it, going on from an earlier step or
// ending it a second time changes nothing, so the score cannot be rewritten.
// A game left for a new one before its end counts as unfinished once a move
// was played in it.
class RunScore
{
public:
    // A move was played in the game on the board.
    void MovePlayed() { moved = true; }
    // The end of the game in state has been seen; it counts the first time,
    // and then returns true.
    bool EndSeen(const GameState& state);
    // Called before a new game replaces the one in state; a finished game
    // not yet counted counts then.
    void Leave(const GameState& state);
    // The game on the board has been counted (its end was seen).
    bool Counted() const { return counted; }
    // The tally of the games of that kind.
    ScoreTally Tally(bool twoPlayers) const { return twoPlayers ? pair : computer; }

private:
    ScoreTally& TallyOf(const GameState& state) { return state.twoPlayers ? pair : computer; }

    ScoreTally computer;
    ScoreTally pair;
    bool moved = false;
    bool counted = false;
};

} // namespace pellix
