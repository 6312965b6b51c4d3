#pragma once

#include "Position.h"
#include "Rule.h"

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

// True when the side that leaves pos wins against any defence. When the last
// card loses: some row holds 2 or more cards and the xor of all counts is 0, or
// every row holds at most 1 card and the number of rows holding 1 is odd; the
// empty position is lost for the side that left it. When the last card wins:
// the xor of all counts is 0, the empty position included. No depth limit.
bool IsWonForLeaver(const Position& pos, Rule rule = Rule::LastCardLoses);

// Every move from pos that leaves a position won for the mover, ordered by row,
// then keep descending.
std::vector<Move> WinningMoves(const Position& pos, Rule rule = Rule::LastCardLoses);

// The hint: the winning move in the lowest row, keeping as many cards as
// possible there; without one, one card from the fullest row (the lowest row on
// a tie). pos must hold a card.
Move SuggestedMove(const Position& pos, Rule rule = Rule::LastCardLoses);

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

// The coach's question on a move just made from before to after: did it give
// away a win? The winning move that was missed (the hint's, as the review
// names it), or nothing when the move wins, the position was already lost, or
// only the single card left was there to take.
std::optional<Move> MissedWin(const Position& before, const Position& after,
                              Rule rule = Rule::LastCardLoses);

// Why a position left is won for its leaver, in the method's words: the xor of
// the counts is 0 (while a row holds 2 or more cards, or always when the last
// card wins), or an odd number of single cards is left.
enum class WinReason {
    XorZero,
    OddSingles,
};
WinReason WhyWon(const Position& left, Rule rule = Rule::LastCardLoses);

// One review per step from step 1, in order.
std::vector<StepReview> ReviewGame(const PositionList& history, int firstMover,
                                   Rule rule = Rule::LastCardLoses);

// What one step of a game did, for the line that tells the story under the board.
enum class StepKind {
    Start, // step 0: nothing was taken
    Move, // a side lowered one row
    ForcedLastCard, // the single card left was taken by the side whose turn it was
};

struct StepStory
{
    StepKind kind = StepKind::Start;
    bool byPlayer = false; // who made the step (false for Start)
    int row = 0; // the row lowered, 0-based (Move and ForcedLastCard)
    int taken = 0; // how many cards it took (Move and ForcedLastCard)
    bool gameOver = false; // no card is left after the step
    bool playerToMove = false; // the player makes the next step (false when gameOver)
};

// What step `step` of history did and who moves next. 0 <= step < history.size().
StepStory DescribeStep(const PositionList& history, int step, int firstMover);

// For every step from 0 to the last: true when, after that step, the player
// stands to win against best play. The side that made the step stands to win
// when it left a position won for its leaver (IsWonForLeaver); otherwise the
// side to move does. After step 0 the "side that made it" is the one who does
// NOT move first (so the opener stands to win exactly when the start has a winning move).
std::vector<bool> PlayerStandsToWin(const PositionList& history, int firstMover,
                                    Rule rule = Rule::LastCardLoses);

} // namespace pellix
