#pragma once

namespace pellix {

class GameState;

struct ScoreTally
{
    int wins = 0;
    int losses = 0;
    bool operator==(const ScoreTally&) const = default;
};

// The player's wins and losses in this run. Finished games that were replaced
// by a new one are settled; the game on the board counts as it stands, so a
// take-back of its end takes its result back too.
class RunScore
{
public:
    // Called before a new game replaces the one in state.
    void Settle(const GameState& state);
    ScoreTally Standing(const GameState& state) const;
    // The finished games that were replaced, without the one on the board.
    ScoreTally Settled() const { return settled; }

private:
    ScoreTally settled;
};

} // namespace pellix
