#include "Score.h"

#include "GameState.h"

namespace pellix {

void RunScore::Settle(const GameState& state)
{
    settled = Standing(state);
}

ScoreTally RunScore::Standing(const GameState& state) const
{
    ScoreTally tally = settled;
    if (state.IsGameOver())
        ++(state.PlayerLost() ? tally.losses : tally.wins);
    return tally;
}

} // namespace pellix
