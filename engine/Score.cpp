#include "Score.h"

#include "GameState.h"

namespace pellix {

bool RunScore::EndSeen(const GameState& state)
{
    if (counted || !state.IsGameOver())
        return false;
    counted = true;
    ScoreTally& tally = TallyOf(state);
    ++(state.PlayerLost() ? tally.losses : tally.wins);
    return true;
}

void RunScore::Leave(const GameState& state)
{
    // A game that ended is never unfinished, even left before its end was shown.
    if (state.IsGameOver())
        EndSeen(state);
    else if (state.HasGame() && moved && !counted)
        ++TallyOf(state).unfinished;
    moved = false;
    counted = false;
}

} // namespace pellix
