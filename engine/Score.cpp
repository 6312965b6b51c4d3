#include "Score.h"

#include "GameState.h"

namespace pellix {

void RunScore::EndSeen(const GameState& state)
{
    if (counted || !state.IsGameOver())
        return;
    counted = true;
    ScoreTally& tally = TallyOf(state);
    ++(state.PlayerLost() ? tally.losses : tally.wins);
}

void RunScore::Leave(const GameState& state)
{
    if (state.HasGame() && moved && !counted)
        ++TallyOf(state).unfinished;
    moved = false;
    counted = false;
}

} // namespace pellix
