#pragma once

#include "GameState.h"
#include "Position.h"
#include "Random.h"
#include "Rule.h"
#include "Theory.h"

#include <vector>

namespace pellix {

// How hard a puzzle of "find the winning move" is: how many rows, the most
// cards a row may hold (every row holds at least one), and how many winning
// moves it has. A harder level has more rows, fuller rows and fewer winning
// moves.
struct PracticeLevel
{
    int rows = 3;
    int mostCards = 4;
    int fewestWinning = 1;
    int mostWinning = 3;
};

// The levels, from the easiest (0) to the hardest (PracticeLevelCount() - 1).
int PracticeLevelCount();
PracticeLevel LevelAt(int level);

// The level after an answer: one harder after a right one, one easier after a
// wrong one, within the levels there are.
int NextLevel(int level, bool right);

// A position of the level from which the side to move can win under rule.
// Drawn from random (reseeded first); a source that never gives a position of
// the level still gets one with a winning move.
Position MakePuzzle(int level, Rule rule, RandomSource& random);

// The answer entered on a puzzle: whether it is a move at all, whether it
// wins, and every winning move there was.
struct PuzzleAnswer
{
    PlayerMoveResult check = PlayerMoveResult::Accepted; // Accepted, or why it is no move
    bool right = false; // the move leaves the other side lost
    Move move; // the move made, when it is one
    std::vector<Move> winning; // the puzzle's winning moves, as WinningMoves orders them
};
PuzzleAnswer CheckAnswer(const Position& puzzle, const Position& entered, Rule rule);

} // namespace pellix
