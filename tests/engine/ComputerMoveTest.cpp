// The computer's choice: the worked positions with every forced draw, and the
// fast candidate search against the scan over the whole table.

#include "ComputerMove.h"
#include "Reference.h"
#include "WinTable.h"

#include <gtest/gtest.h>

#include <random>

using pellix::Position;
using pellix::PositionList;
using pellix::testing::ScriptedRandom;

namespace {

// Fills a fresh table under the default rule, the last card loses, so the entries and expected
// moves in these tests hold for that rule alone.
PositionList Build(int rows, int depth)
{
    PositionList table;
    pellix::BuildWinTable(table, rows, depth);
    return table;
}

} // namespace

TEST(ComputerMove, WorkedPositionsForEachDraw)
{
    struct Case
    {
        Position current;
        std::vector<Position> candidates; // in table order
        std::vector<Position> byDraw; // result for draws 0, 1, 2
    };
    // Candidates are sorted positions, while the moves in byDraw keep the board's own row order.
    // From 7 5 3 the first candidate is 2 5 7: the row of 3 drops to 2, which gives 7 5 2. Among
    // equal rows the last one is lowered, as in 2 2 2 to 2 2 0.
    const Case cases[] = {
        {{3, 5, 7}, {{2, 5, 7}, {3, 4, 7}, {3, 5, 6}}, {{2, 5, 7}, {3, 4, 7}, {3, 5, 6}}},
        {{7, 5, 3}, {{2, 5, 7}, {3, 4, 7}, {3, 5, 6}}, {{7, 5, 2}, {7, 4, 3}, {6, 5, 3}}},
        {{3, 5, 3}, {{0, 3, 3}}, {{3, 0, 3}, {3, 0, 3}, {3, 0, 3}}},
        {{2, 2, 2}, {{0, 2, 2}}, {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}}},
        {{1, 1, 4}, {{1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
        {{0, 2, 0}, {{0, 0, 1}}, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
        {{0, 0, 5}, {{0, 0, 1}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        // Table positions: one card from a random non-empty place of the sorted counts.
        {{7, 2, 5}, {}, {{7, 1, 5}, {7, 2, 4}, {6, 2, 5}}},
        {{0, 6, 6}, {}, {{0, 6, 5}, {0, 6, 5}, {0, 6, 5}}},
    };
    const PositionList table = Build(3, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.current));
        std::vector<Position> candidates;
        for (const Position* entry : pellix::ReachableEntries(c.current, table))
            candidates.push_back(*entry);
        EXPECT_EQ(candidates, c.candidates);
        for (int draw = 0; draw < 3; ++draw) {
            ScriptedRandom random({draw});
            EXPECT_EQ(pellix::ChooseComputerMove(c.current, table, random), c.byDraw[draw]);
            // Each choice reseeds the source once, whether it picks a candidate or falls back to
            // taking one card.
            EXPECT_EQ(random.reseeds, 1);
        }
    }
}

// Every position of up to 7 rows over a range of depths, including counts above
// the table's depth (standard mode with a depth chosen by hand).
TEST(ComputerMove, FindsExactlyWhatTheFullScanFinds)
{
    std::mt19937 gen(12345);
    for (int rows = 3; rows <= 7; ++rows) {
        for (int depth : {3, 5, 7, 10, 15}) {
            const PositionList table = Build(rows, depth);
            // The upper bound is at least the longest row of a standard start: 3 rows give 7, so
            // with depth 3 many counts lie above the table.
            std::uniform_int_distribution<int> count(0, std::max(depth, 2 * rows + 1));
            for (int trial = 0; trial < 300; ++trial) {
                Position current(static_cast<std::size_t>(rows));
                for (auto& c : current)
                    c = count(gen);
                if (pellix::IsBoardEmpty(current))
                    continue;
                // The order of the candidates counts too, because a draw picks one by its place in
                // the list.
                const auto scan = pellix::reference::ScanTable(current, table);
                EXPECT_EQ(pellix::ReachableEntries(current, table), scan.candidates)
                    << testing::PrintToString(current) << " rows " << rows << " depth " << depth;
            }
        }
    }
}

TEST(ComputerMove, TakesOneCardFromANonEmptyRowAtATablePosition)
{
    const PositionList table = Build(4, 7);
    for (const auto& entry : table) {
        Position current = *entry;
        // Entries are sorted in ascending order; turning them round exposes a choice that fails to
        // map the sorted place back to its row.
        std::reverse(current.begin(), current.end());
        // Entry 0 0 0 1 has a single non-empty row, so all four draws must land on it.
        for (int draw = 0; draw < 4; ++draw) {
            ScriptedRandom random({draw});
            const Position next = pellix::ChooseComputerMove(current, table, random);
            ASSERT_EQ(pellix::CountChangedRows(current, next), 1);
            for (std::size_t i = 0; i < next.size(); ++i) {
                if (next[i] != current[i]) {
                    EXPECT_EQ(next[i], current[i] - 1);
                }
            }
        }
    }
}
