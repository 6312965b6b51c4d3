/*
 * Picks the computer's move at a chosen strength by sometimes passing over a winning move on
 * purpose. ChooseMoveAtLevel rolls a percentage that depends on the level and on how many rows
 * hold two or more cards; a hit hands over to ChooseComputerMove, a miss draws from the weighted
 * list of PlausibleMistakes. LevelFor turns the player's setting into one of the three playing
 * levels, and AdaptiveLevel supplies a level that follows the results of past games.
 */
#include "ComputerStrength.h"

#include "ComputerMove.h"

#include <algorithm>
#include <numeric>

namespace pellix {

namespace {

int FullRows(const Position& pos)
{
    return static_cast<int>(
        std::count_if(pos.begin(), pos.end(), [](std::int32_t count) { return count >= 2; }));
}

// Each chance in percent by the rows of two or more cards: at most one, two,
// three or more. Tuned in bench/bench_strength against a player who moves at
// random from 3 5 7.
struct Chances
{
    int endgame;
    int twoFull;
    int moreFull;
};

Chances ChancesOf(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner:
        return {70, 25, 5};
    case ComputerLevel::Intermediate:
        return {95, 65, 20};
    case ComputerLevel::Expert:
        break;
    }
    // Expert leaves the switch to get here, so its roll could not miss.
    return {100, 100, 100};
}

} // namespace

ComputerLevel LevelFor(ComputerStrength strength, ComputerLevel adaptiveLevel)
{
    switch (strength) {
    case ComputerStrength::Beginner:
        return ComputerLevel::Beginner;
    case ComputerStrength::Intermediate:
        return ComputerLevel::Intermediate;
    case ComputerStrength::Expert:
        return ComputerLevel::Expert;
    case ComputerStrength::Adaptive:
        break;
    }
    return adaptiveLevel;
}

bool IsEndgame(const Position& pos)
{
    // Rows of a single card don't count: 1 1 5 and 1 1 1 are both endgames, 1 2 5 is not.
    return FullRows(pos) <= 1;
}

int ChanceToFindWin(const Position& pos, ComputerLevel level)
{
    const Chances chances = ChancesOf(level);
    const int full = FullRows(pos);
    if (full <= 1)
        return chances.endgame;
    return full == 2 ? chances.twoFull : chances.moreFull;
}

std::vector<WeightedMove> PlausibleMistakes(const Position& pos, Rule rule)
{
    const std::vector<Move> winning = WinningMoves(pos, rule);
    const std::int32_t longest = pos.empty() ? 0 : *std::max_element(pos.begin(), pos.end());
    const std::int64_t cards = CardCount(pos);
    std::vector<WeightedMove> mistakes;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        for (std::int32_t keep = 0; keep < pos[row]; ++keep) {
            const Move move{static_cast<int>(row), keep};
            if (std::find(winning.begin(), winning.end(), move) != winning.end())
                continue;
            const std::int32_t taken = pos[row] - keep;
            if (rule == Rule::LastCardLoses && taken == cards)
                continue; // nobody takes the last card while anything else is left
            // The weights add up: from 3 5 7, lowering 7 to 5 gets 1 + 3 for the longest row + 3
            // for matching the 5 + 2 for taking two cards = 9.
            int weight = 1;
            if (pos[row] == longest)
                weight += 3;
            // keep < pos[row], so an equal count stands in another row.
            const bool evensRows = keep > 0 && std::count(pos.begin(), pos.end(), keep) > 0;
            if (evensRows)
                weight += 3;
            if (taken <= 2)
                weight += 2;
            mistakes.push_back({move, weight});
        }
    }
    return mistakes;
}

Position ChooseMoveAtLevel(const Position& current, const PositionList& table, Rule rule,
                           ComputerLevel level, RandomSource& random)
{
    // With no table entry in reach there is no win to miss, so the roll is skipped.
    if (level == ComputerLevel::Expert || ReachableEntries(current, table).empty())
        return ChooseComputerMove(current, table, random);
    random.Reseed();
    if (random.Draw() % 100 < ChanceToFindWin(current, level))
        return ChooseComputerMove(current, table, random);
    const std::vector<WeightedMove> mistakes = PlausibleMistakes(current, rule);
    if (mistakes.empty())
        return ChooseComputerMove(current, table, random);
    const int total
        = std::accumulate(mistakes.begin(), mistakes.end(), 0,
                          [](int sum, const WeightedMove& m) { return sum + m.weight; });
    // Each mistake owns a stretch as long as its weight: with weights 4 and 9, picks 0 to 3 take
    // the first and 4 to 12 the second.
    int pick = random.Draw() % total;
    for (const WeightedMove& mistake : mistakes) {
        if (pick < mistake.weight)
            return Apply(current, mistake.move);
        pick -= mistake.weight;
    }
    return Apply(current, mistakes.back().move);
}

void AdaptiveLevel::GameEnded(bool playerWon)
{
    // Above zero counts the player's wins in a row, below zero the losses; a change of fortune
    // restarts at 1 or -1, so 2 becomes -1 after a loss.
    streak = playerWon ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
    if (streak >= 2 && level != ComputerLevel::Expert) {
        // Stepping by one relies on the enumerators running consecutively from Beginner to Expert.
        level = static_cast<ComputerLevel>(static_cast<int>(level) + 1);
        streak = 0;
    } else if (streak <= -2 && level != ComputerLevel::Beginner) {
        level = static_cast<ComputerLevel>(static_cast<int>(level) - 1);
        streak = 0;
    }
}

} // namespace pellix
