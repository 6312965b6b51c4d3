#pragma once

// Games of the computer at each level against two kinds of player, replayable
// from a seed: one who picks every move uniformly at random, and one who plays
// the method. The engine's tests hold the figures to their bounds; the
// benchmark program prints them.

#include "ComputerMove.h"
#include "ComputerStrength.h"
#include "GameState.h"
#include "Theory.h"

#include <cstdint>
#include <memory>
#include <random>

namespace pellix::testing {

// A generator of its own, never reseeded, so a run can be replayed.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed)
        : gen(seed)
    { }
    void Reseed() override { }
    std::int32_t Draw() override { return static_cast<std::int32_t>(gen() >> 1); }

private:
    std::mt19937 gen;
};

enum class Opponent {
    AtRandom, // every legal move equally likely
    Method, // a winning move whenever there is one, else at random
};

struct MatchFigures
{
    int games = 0;
    int playerWins = 0;
    // The computer's moves in the endgame from a position its table wins.
    int endgameChances = 0;
    int endgameWins = 0;
    // Its moves from any position its table wins, and those that kept the win.
    int winnableMoves = 0;
    int winsKept = 0;

    double PlayerWinRate() const { return games ? double(playerWins) / games : 0; }
    double EndgameFindRate() const
    {
        return endgameChances ? double(endgameWins) / endgameChances : 1;
    }
};

inline Position RandomMove(const Position& pos, std::mt19937& gen)
{
    std::int64_t moves = CardCount(pos);
    std::int64_t pick = std::uniform_int_distribution<std::int64_t>(0, moves - 1)(gen);
    Position next = pos;
    for (std::int32_t& count : next) {
        if (pick < count) {
            count = static_cast<std::int32_t>(pick); // keeps 0 .. count - 1
            break;
        }
        pick -= count;
    }
    return next;
}

// Games from 3 5 7 at depth 7 with the player opening.
inline MatchFigures PlayMatches(ComputerLevel level, Rule rule, Opponent opponent, int games,
                                std::uint32_t seed)
{
    std::mt19937 player(seed);
    GameState game(std::make_unique<SeededRandom>(seed ^ 0x5EEDu));
    GameSettings settings;
    settings.rule = rule;
    // The fixed strengths are named and ordered as the levels.
    settings.strength = static_cast<ComputerStrength>(level);
    game.rule = rule;
    game.RebuildWinTable(); // the window builds the first table as it shows
    MatchFigures figures;
    for (int g = 0; g < games; ++g) {
        game.StartGame(settings);
        while (!game.IsGameOver()) {
            Position next = RandomMove(game.Latest(), player);
            if (opponent == Opponent::Method) {
                const std::vector<Move> wins = WinningMoves(game.Latest(), rule);
                if (!wins.empty())
                    next = Apply(game.Latest(), wins.front());
            }
            game.PlayerMove(next);
            if (game.IsGameOver())
                break;
            const Position before = game.Latest();
            const std::size_t step = game.history.size();
            game.ComputerReply();
            if (ReachableEntries(before, game.winTable).empty())
                continue;
            const bool kept = IsWonForLeaver(*game.history[step], rule);
            ++figures.winnableMoves;
            figures.winsKept += kept;
            if (IsEndgame(before)) {
                ++figures.endgameChances;
                figures.endgameWins += kept;
            }
        }
        ++figures.games;
        figures.playerWins += !game.PlayerLost();
    }
    return figures;
}

} // namespace pellix::testing
