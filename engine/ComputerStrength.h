#pragma once

#include "Position.h"
#include "Random.h"
#include "Rule.h"
#include "Theory.h"

#include <vector>

namespace pellix {

// How well the computer plays a game. Expert is the computer of the winning
// table; the weaker levels miss wins as people do.
enum class ComputerLevel {
    Beginner,
    Intermediate,
    Expert,
};

// The choice in the menu: a fixed level, or one that follows the player's results.
enum class ComputerStrength {
    Beginner,
    Intermediate,
    Expert,
    Adaptive,
};

// The level a game is played at: the chosen one, or the adaptive one's.
ComputerLevel LevelFor(ComputerStrength strength, ComputerLevel adaptiveLevel);

// At most one row holds two or more cards: the answer is plain to see.
bool IsEndgame(const Position& pos);

// The chance, in percent, that level plays a winning move in pos when its
// table holds one: the fewer rows of two or more cards, the likelier.
int ChanceToFindWin(const Position& pos, ComputerLevel level);

struct WeightedMove
{
    Move move;
    int weight = 0;
};

// The moves from pos that give the win away, each weighted by how likely a
// person is to play it: from the longest row, making two rows equal, taking one
// or two cards. Under LastCardLoses the move that takes the last card is left
// out while anything else can be played. Empty when every move wins.
std::vector<WeightedMove> PlausibleMistakes(const Position& pos, Rule rule);

// The position the computer leaves from current at level. Expert is exactly
// ChooseComputerMove. A weaker level, where its table offers a winning move,
// finds one with ChanceToFindWin and otherwise plays a plausible mistake; where
// the table offers none it plays as Expert does.
Position ChooseMoveAtLevel(const Position& current, const PositionList& table, Rule rule,
                           ComputerLevel level, RandomSource& random);

// 自动调整: starts at Intermediate, one level stronger after the player wins two
// games in a row, one weaker after two losses in a row, within Beginner..Expert.
class AdaptiveLevel
{
public:
    ComputerLevel Level() const { return level; }
    void GameEnded(bool playerWon);

private:
    ComputerLevel level = ComputerLevel::Intermediate;
    // Wins in a row when positive, losses in a row when negative.
    int streak = 0;
};

} // namespace pellix
