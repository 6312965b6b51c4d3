// The computer's strength in figures: seeded games from 3 5 7 (depth 7, the
// player opening) at every level and under both rules, against a player who
// picks each move at random and against one who plays the method. Each
// benchmark's counters are the figures; the time is what a game costs.

#include "StrengthMatches.h"

#include <benchmark/benchmark.h>

namespace {

using pellix::ComputerLevel;
using pellix::Rule;
using pellix::testing::Opponent;

constexpr int kGames = 4000;

void BM_Strength(benchmark::State& state)
{
    const auto level = static_cast<ComputerLevel>(state.range(0));
    const auto rule = static_cast<Rule>(state.range(1));
    const auto opponent = static_cast<Opponent>(state.range(2));
    pellix::testing::MatchFigures figures;
    for (auto _ : state)
        figures = pellix::testing::PlayMatches(level, rule, opponent, kGames, 2026);
    state.counters["player_win_%"] = 100 * figures.PlayerWinRate();
    state.counters["endgame_found_%"] = 100 * figures.EndgameFindRate();
    state.counters["wins_kept_%"]
        = figures.winnableMoves ? 100.0 * figures.winsKept / figures.winnableMoves : 100;
    state.counters["games"] = figures.games;
    state.SetLabel(std::string(rule == Rule::LastCardLoses ? "last card loses" : "last card wins")
                   + (opponent == Opponent::AtRandom ? ", random player" : ", method player"));
}
BENCHMARK(BM_Strength)
    ->ArgNames({"level", "rule", "opponent"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
