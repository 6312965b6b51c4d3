#include "Score.h"

#include "GameState.h"

namespace pellix {

void RunScore::Settle(const GameState& state)
{
    (state.twoPlayers ? settledPair : settled) = Standing(state);
}

ScoreTally RunScore::Standing(const GameState& state) const
{
    ScoreTally tally = Settled(state);
    if (state.IsGameOver())
        ++(state.PlayerLost() ? tally.losses : tally.wins);
    return tally;
}

} // namespace pellix
