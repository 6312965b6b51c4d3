// Table builds and computer moves at the largest setting, beside the
// straightforward single-pass build that the fast one replaces; the player's hint;
// the review, step stories and standings the windows draw for a long game.

#include "ComputerMove.h"
#include "GameState.h"
#include "Reference.h"
#include "Theory.h"
#include "WinTable.h"

#include <benchmark/benchmark.h>

namespace {

// The build alone: freeing the previous table is left out of the timing.
void BM_BuildWinTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    pellix::PositionList table;
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        state.ResumeTiming();
        pellix::BuildWinTable(table, rows, depth);
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["entries"] = static_cast<double>(table.size());
}
BENCHMARK(BM_BuildWinTable)
    ->Args({3, 7})
    ->Args({5, 11})
    ->Args({7, 15})
    ->Unit(benchmark::kMicrosecond);

void BM_BuildWinTableSinglePass(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    for (auto _ : state) {
        pellix::PositionList table;
        pellix::reference::BuildWinTable(table, rows, depth);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_BuildWinTableSinglePass)
    ->Args({3, 7})
    ->Args({5, 11})
    ->Args({7, 15})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The game's own rebuild: free the old table, build the new one.
void BM_RebuildInGameState(benchmark::State& state)
{
    pellix::GameState game;
    game.rowCount = 7;
    game.depth = 15;
    for (auto _ : state)
        game.RebuildWinTable();
}
BENCHMARK(BM_RebuildInGameState)->Unit(benchmark::kMicrosecond);

// The computer's move from the standard 7-row start and from a table position
// (where every entry would be scanned without finding a move).
void BM_ComputerMove(benchmark::State& state)
{
    pellix::PositionList table;
    pellix::BuildWinTable(table, 7, 15);
    const pellix::Position from = state.range(0) == 0 ? pellix::Position{3, 5, 7, 9, 11, 13, 15}
                                                      : pellix::Position{15, 7, 15, 13, 11, 14, 15};
    pellix::ClockRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::ChooseComputerMove(from, table, random));
}
BENCHMARK(BM_ComputerMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ComputerMoveFullScan(benchmark::State& state)
{
    pellix::PositionList table;
    pellix::BuildWinTable(table, 7, 15);
    const pellix::Position from{3, 5, 7, 9, 11, 13, 15};
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::reference::ScanTable(from, table));
}
BENCHMARK(BM_ComputerMoveFullScan)->Unit(benchmark::kMicrosecond);

// 7-row positions: every row full, the standard start, a mid-game position, and
// a lost one (where every row is tried before the hint falls back).
const pellix::Position kSevenRowPositions[] = {
    {15, 15, 15, 15, 15, 15, 15},
    {3, 5, 7, 9, 11, 13, 15},
    {0, 3, 7, 9, 2, 13, 1},
    {1, 2, 3, 4, 5, 6, 7},
};

void BM_SuggestedMove(benchmark::State& state)
{
    const pellix::Position& from = kSevenRowPositions[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::SuggestedMove(from));
}
BENCHMARK(BM_SuggestedMove)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// All winning moves from the same positions (a vector is allocated for them).
void BM_WinningMoves(benchmark::State& state)
{
    const pellix::Position& from = kSevenRowPositions[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::WinningMoves(from));
}
BENCHMARK(BM_WinningMoves)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// The longest game from the standard 7-row start: one card a step, last row
// first, 63 steps in all.
pellix::PositionList LongestGame()
{
    pellix::Position pos{3, 5, 7, 9, 11, 13, 15};
    pellix::PositionList history;
    pellix::Append(history, pos);
    for (std::size_t row = pos.size(); row-- > 0;) {
        while (pos[row] > 0) {
            --pos[row];
            pellix::Append(history, pos);
        }
    }
    return history;
}

// What the review window shows for a whole game.
void BM_ReviewGame(benchmark::State& state)
{
    const pellix::PositionList history = LongestGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::ReviewGame(history, 1));
}
BENCHMARK(BM_ReviewGame)->Unit(benchmark::kMicrosecond);

// Who stands to win after every step.
void BM_PlayerStandsToWin(benchmark::State& state)
{
    const pellix::PositionList history = LongestGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(pellix::PlayerStandsToWin(history, 1));
}
BENCHMARK(BM_PlayerStandsToWin)->Unit(benchmark::kMicrosecond);

// The story line of every step.
void BM_DescribeEveryStep(benchmark::State& state)
{
    const pellix::PositionList history = LongestGame();
    for (auto _ : state) {
        for (int step = 0; step < static_cast<int>(history.size()); ++step)
            benchmark::DoNotOptimize(pellix::DescribeStep(history, step, 1));
    }
}
BENCHMARK(BM_DescribeEveryStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
