#include "Practice.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <optional>

namespace pellix {

namespace {

// The steps a player climbs: first a few cards and many ways to win, then the
// game's full size and a single way.
constexpr std::array<PracticeLevel, 7> kLevels{{
    {3, 4, 2, 3},
    {3, 6, 1, 2},
    {4, 7, 1, 2},
    {4, 9, 1, 1},
    {5, 11, 1, 1},
    {6, 13, 1, 1},
    {7, 15, 1, 1},
}};

// Enough draws that a fair source all but always finds a position of the level.
constexpr int kAttempts = 2000;

// How far a count of winning moves lies outside the level's range.
int Miss(const PracticeLevel& level, int winning)
{
    if (winning < level.fewestWinning)
        return level.fewestWinning - winning;
    return std::max(0, winning - level.mostWinning);
}

// pos with one row changed so that the side to move can win. One always
// does: of the counts 2 and up, at most one makes the xor 0.
Position WithAWin(Position pos, int mostCards, Rule rule)
{
    for (std::size_t row = pos.size(); row-- > 0;) {
        for (std::int32_t count = mostCards; count >= 1; --count) {
            Position changed = pos;
            changed[row] = count;
            if (!WinningMoves(changed, rule).empty())
                return changed;
        }
    }
    assert(false && "a row can always be changed to give the mover a win");
    return pos;
}

} // namespace

int PracticeLevelCount()
{
    return static_cast<int>(kLevels.size());
}

PracticeLevel LevelAt(int level)
{
    return kLevels[static_cast<std::size_t>(std::clamp(level, 0, PracticeLevelCount() - 1))];
}

int NextLevel(int level, bool right)
{
    return std::clamp(level + (right ? 1 : -1), 0, PracticeLevelCount() - 1);
}

Position MakePuzzle(int level, Rule rule, RandomSource& random)
{
    const PracticeLevel wanted = LevelAt(level);
    random.Reseed();
    Position pos(static_cast<std::size_t>(wanted.rows), 1);
    std::optional<Position> closest;
    int closestMiss = std::numeric_limits<int>::max();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        for (std::int32_t& count : pos)
            count = random.Draw() % wanted.mostCards + 1;
        const int winning = static_cast<int>(WinningMoves(pos, rule).size());
        if (winning == 0)
            continue;
        const int miss = Miss(wanted, winning);
        if (miss == 0)
            return pos;
        if (miss < closestMiss) {
            closestMiss = miss;
            closest = pos;
        }
    }
    return closest ? *closest : WithAWin(pos, wanted.mostCards, rule);
}

PuzzleAnswer CheckAnswer(const Position& puzzle, const Position& entered, Rule rule)
{
    PuzzleAnswer answer;
    answer.winning = WinningMoves(puzzle, rule);
    answer.check = CheckMove(puzzle, entered);
    if (answer.check != PlayerMoveResult::Accepted)
        return answer;
    const int row = FirstChangedRow(puzzle, entered);
    answer.move = {row, entered[static_cast<std::size_t>(row)]};
    answer.right = IsWonForLeaver(entered, rule);
    return answer;
}

} // namespace pellix
