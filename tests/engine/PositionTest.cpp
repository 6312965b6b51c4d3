// The position helpers that the table, the computer and the player's move share.

#include "Position.h"

#include <gtest/gtest.h>

using pellix::Position;

// Counts that both positions share go to the rows where the entry has them, and leftovers fill the
// rest. For {7, 3, 5} against {2, 5, 7}, the 5 and 7 take the last two rows and the 3 the first.
TEST(AlignToEntry, MovesSharedCountsToTheEntrysRows)
{
    struct Case
    {
        Position pos, entry, expected;
    };
    const Case cases[] = {
        {{7, 3, 5}, {2, 5, 7}, {3, 5, 7}}, {{5, 5, 1}, {1, 4, 5}, {1, 5, 5}},
        {{4, 6, 8}, {1, 2, 3}, {4, 6, 8}}, // nothing shared: unchanged
        {{6, 4, 2}, {2, 4, 6}, {2, 4, 6}}, // a permutation becomes the entry
        {{2, 5, 7}, {7, 5, 3}, {7, 5, 2}}, // the table move brought into game order
        {{0, 5, 6}, {0, 6, 6}, {0, 6, 5}}, // equal counts: the last row gets the other count
        {{2, 2, 0}, {2, 2, 2}, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        Position pos = c.pos;
        pellix::AlignToEntry(pos, c.entry);
        EXPECT_EQ(pos, c.expected);
    }
}

TEST(PositionHelpers, CompareRowByRow)
{
    // The target comes first: {1, 5, 3} can be lowered to {1, 2, 3} because no row has to grow.
    EXPECT_TRUE(pellix::CanLowerTo({1, 2, 3}, {1, 5, 3}));
    // Equal positions pass too, so true does not prove that a card was taken.
    EXPECT_TRUE(pellix::CanLowerTo({1, 2, 3}, {1, 2, 3}));
    EXPECT_FALSE(pellix::CanLowerTo({1, 2, 3}, {0, 5, 3}));
    EXPECT_FALSE(pellix::CanLowerTo({1, 2, 3}, {1, 2})); // too short to lower

    EXPECT_EQ(pellix::CountChangedRows({3, 5, 7}, {3, 5, 7}), 0);
    EXPECT_EQ(pellix::CountChangedRows({3, 5, 7}, {3, 5, 2}), 1);
    EXPECT_EQ(pellix::CountChangedRows({3, 5, 7}, {3, 4, 6}), 2);
    EXPECT_EQ(pellix::CountChangedRows({3, 5}, {3, 5, 7}), 1);

    EXPECT_TRUE(pellix::IsBoardEmpty({0, 0, 0}));
    EXPECT_FALSE(pellix::IsBoardEmpty({0, 0, 1}));
}

TEST(CountUnmatched, MergesSortedCounts)
{
    EXPECT_EQ(pellix::CountUnmatched({1, 2, 3}, {1, 2, 3}), 0);
    EXPECT_EQ(pellix::CountUnmatched({1, 2, 5}, {1, 2, 3}), 1);
    // Duplicates pair off one for one: two of the 2s find a partner and the third is left over.
    EXPECT_EQ(pellix::CountUnmatched({2, 2, 2}, {0, 2, 2}), 1);
    EXPECT_EQ(pellix::CountUnmatched({1, 4, 6}, {2, 3, 5}), 3);
}

TEST(NextTuple, RunsTheOdometerOverOneToDepthBehindZeros)
{
    Position candidate{0, 0, 1};
    std::vector<Position> steps;
    while (pellix::NextTuple(candidate, 3))
        steps.push_back(candidate);

    // One, two or three full rows give 3 + 9 + 27 = 39 tuples, less the starting {0, 0, 1}.
    ASSERT_EQ(steps.size(), 38u);
    EXPECT_EQ(steps.front(), (Position{0, 0, 2}));
    EXPECT_EQ(steps[2], (Position{0, 1, 1}));
    EXPECT_EQ(steps[5], (Position{0, 2, 1}));
    EXPECT_EQ(steps.back(), (Position{3, 3, 3}));
    EXPECT_EQ(candidate[0], 4); // left past its last value
    int sorted = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        sorted += std::is_sorted(steps[i].begin(), steps[i].end());
        if (i > 0) {
            EXPECT_LT(steps[i - 1], steps[i]);
        }
    }
    // Ascending tuples: 2 with one full row, as the start is left out, 6 with two and 10 with
    // three.
    EXPECT_EQ(sorted, 18);
}
