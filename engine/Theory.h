#pragma once

#include "Position.h"

#include <optional>
#include <vector>

namespace pellix {

// A move as the player says it: row index (0-based) and the count that row keeps.
struct Move
{
    int row = 0;
    int keep = 0;
    bool operator==(const Move&) const = default;
};

// True when the side that leaves pos wins against any defence: some row holds 2
// or more cards and the xor of all counts is 0, or every row holds at most 1
// card and the number of rows holding 1 is odd. No depth limit; the empty
// position is lost for the side that left it.
bool IsWonForLeaver(const Position& pos);

// Every move from pos that leaves a position won for the mover, ordered by row,
// then keep descending.
std::vector<Move> WinningMoves(const Position& pos);

// The hint: the winning move in the lowest row, keeping as many cards as
// possible there; without one, one card from the fullest row (the lowest row on
// a tie). pos must hold a card.
Move SuggestedMove(const Position& pos);

// pos with move.row lowered to move.keep.
Position Apply(const Position& pos, Move move);

enum class StepVerdict {
    Good, // left a position won for its mover
    Mistake, // a winning move existed and was not made
    Lost, // no winning move existed
    LastCard, // the forced take of the single card left
};

struct StepReview
{
    int step = 0;
    bool byPlayer = false;
    StepVerdict verdict = StepVerdict::Good;
    // The hint for the previous step's position, for a mistake only.
    std::optional<Move> better;
};

// True when the player made step (>= 1); firstMover is 1 when the player opened.
bool IsPlayerStep(int step, int firstMover);

// One review per step from step 1, in order.
std::vector<StepReview> ReviewGame(const PositionList& history, int firstMover);

} // namespace pellix
