#pragma once

#include "GameState.h"

namespace pellix {

struct ScoreTally
{
    int wins = 0;
    int losses = 0;
    bool operator==(const ScoreTally&) const = default;
};

// The player's wins and losses in this run, against the computer and, apart
// from them, 甲's against 乙 when two people play. Finished games that were
// replaced by a new one are settled; the game on the board counts as it stands,
// so a take-back of its end takes its result back too. Each tally is of the
// kind of game in state; the other kind's waits unchanged.
class RunScore
{
public:
    // Called before a new game replaces the one in state.
    void Settle(const GameState& state);
    ScoreTally Standing(const GameState& state) const;
    // The finished games that were replaced, without the one on the board.
    ScoreTally Settled(const GameState& state) const
    {
        return state.twoPlayers ? settledPair : settled;
    }

private:
    ScoreTally settled;
    ScoreTally settledPair;
};

} // namespace pellix
