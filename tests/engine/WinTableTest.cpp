// The winning-position table: its exact contents for every setting the game
// offers, and agreement with the single-pass reference build.

#include "WinTable.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <set>

using pellix::Position;
using pellix::PositionList;

namespace {

// BuildWinTable fills a list that the caller owns, so each call here starts from a fresh, empty
// one and hands it back by value.
PositionList Build(int rows, int depth)
{
    PositionList table;
    pellix::BuildWinTable(table, rows, depth);
    return table;
}

// A table holds pointers to positions, so comparing two tables directly would compare addresses.
// Copying out the positions lets EXPECT_EQ compare contents and order.
std::vector<Position> Entries(const PositionList& table)
{
    std::vector<Position> entries;
    for (const auto& entry : table)
        entries.push_back(*entry);
    return entries;
}

// Indexed by rows - 3, then depth - 3, for 3 to 7 rows and depths 3 to 15. For example,
// kCounts[0][4] is 15, the size of the 3-row, depth-7 table written out below.
constexpr int kCounts[5][13] = {
    {5, 6, 8, 11, 15, 16, 18, 21, 25, 30, 36, 43, 51},
    {10, 15, 23, 34, 49, 58, 72, 91, 116, 145, 181, 224, 275},
    {14, 20, 34, 59, 99, 115, 149, 204, 284, 394, 540, 729, 969},
    {23, 39, 73, 132, 231, 290, 407, 595, 879, 1265, 1805, 2534, 3503},
    {30, 50, 104, 217, 429, 544, 808, 1276, 2028, 3174, 4860, 7275, 10659},
};

} // namespace

TEST(WinTable, SmallTablesInFull)
{
    EXPECT_EQ(Entries(Build(3, 3)),
              (std::vector<Position>{{0, 0, 1}, {0, 2, 2}, {0, 3, 3}, {1, 1, 1}, {1, 2, 3}}));
    EXPECT_EQ(Entries(Build(3, 7)),
              (std::vector<Position>{{0, 0, 1},
                                     {0, 2, 2},
                                     {0, 3, 3},
                                     {0, 4, 4},
                                     {0, 5, 5},
                                     {0, 6, 6},
                                     {0, 7, 7},
                                     {1, 1, 1},
                                     {1, 2, 3},
                                     {1, 4, 5},
                                     {1, 6, 7},
                                     {2, 4, 6},
                                     {2, 5, 7},
                                     {3, 4, 7},
                                     {3, 5, 6}}));
}

TEST(WinTable, LargestTableEnds)
{
    const PositionList table = Build(7, 15);
    // Stops the test on a wrong size, since front() and back() are undefined on an empty table.
    ASSERT_EQ(table.size(), 10659u);
    EXPECT_EQ(*table.front(), (Position{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(*table.back(), (Position{7, 11, 13, 14, 15, 15, 15}));
}

// Every setting: the entry count, sorted unique entries within depth in
// increasing order, and the closed rule (xor 0, or an odd number of single cards).
TEST(WinTable, EverySettingIsWellFormed)
{
    for (int rows = 3; rows <= 7; ++rows) {
        for (int depth = 3; depth <= 15; ++depth) {
            SCOPED_TRACE(testing::Message() << rows << " rows, depth " << depth);
            const PositionList table = Build(rows, depth);
            EXPECT_EQ(static_cast<int>(table.size()), kCounts[rows - 3][depth - 3]);

            // Stays zero except for its last two rows, which the loop over k overwrites to form
            // (0, ..., k, k).
            Position pair(static_cast<std::size_t>(rows), 0);
            std::set<Position> seen;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const Position& entry = *table[i];
                ASSERT_EQ(static_cast<int>(entry.size()), rows);
                EXPECT_TRUE(std::is_sorted(entry.begin(), entry.end()));
                EXPECT_GE(entry.front(), 0);
                EXPECT_LE(entry.back(), depth);
                EXPECT_FALSE(pellix::IsBoardEmpty(entry));
                EXPECT_TRUE(pellix::IsWinTableEntry(entry, depth));
                // The strict comparison rules out duplicates as well as disorder among neighbours.
                if (i > 0) {
                    EXPECT_LT(*table[i - 1], entry);
                }
                seen.insert(entry);
            }
            EXPECT_EQ(seen.size(), table.size());
            // Two equal rows xor to 0, so each such pair must be present. k starts at 2 because
            // (0, ..., 1, 1) has an even number of single cards and is no entry.
            for (int k = 2; k <= depth; ++k) {
                pair[rows - 2] = pair[rows - 1] = k;
                EXPECT_TRUE(seen.count(pair));
            }
        }
    }
}

TEST(WinTable, SmallCountsNeedAnOddNumberOfSingleCards)
{
    EXPECT_TRUE(pellix::IsWinTableEntry({0, 0, 1}, 3));
    // The xor here is 1, yet three single cards are an odd number. With no row above one card, the
    // parity decides, which is also why (0, 1, 1) fails below despite its xor of 0.
    EXPECT_TRUE(pellix::IsWinTableEntry({1, 1, 1}, 3));
    EXPECT_FALSE(pellix::IsWinTableEntry({0, 1, 1}, 3));
    EXPECT_FALSE(pellix::IsWinTableEntry({0, 0, 0}, 3));
    EXPECT_FALSE(pellix::IsWinTableEntry({0, 7, 7}, 5)); // beyond depth
}

TEST(WinTable, MatchesTheSinglePassBuild)
{
    for (int rows = 1; rows <= 7; ++rows) {
        // Seven rows stop at depth 9 here; the deeper seven-row tables are still held to their
        // counts and the closed rule in EverySettingIsWellFormed.
        for (int depth = 1; depth <= (rows < 7 ? 15 : 9); ++depth) {
            SCOPED_TRACE(testing::Message() << rows << " rows, depth " << depth);
            PositionList reference;
            pellix::reference::BuildWinTable(reference, rows, depth);
            EXPECT_EQ(Entries(Build(rows, depth)), Entries(reference));
        }
    }
}

TEST(AddIfWinning, AddsOnlyWhatNoSingleMoveReachesFromTheTable)
{
    PositionList table;
    pellix::Append(table, {0, 0, 1});
    // Emptying the row of two leaves (0, 1, 0), which matches the entry only once sorted.
    pellix::AddIfWinning({0, 1, 2}, table); // reaches (0,0,1)
    EXPECT_EQ(table.size(), 1u);
    // One move leaves (0, 0, 2) or (0, 1, 2), and neither is in the table, so this one is added.
    pellix::AddIfWinning({0, 2, 2}, table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.back(), (Position{0, 2, 2}));
}

TEST(FindEntry, LooksUpSortedPositions)
{
    const PositionList table = Build(3, 7);
    // The result points at the table's own entry, not a copy, so it is usable only while the table
    // lives. Index 8 follows the seven entries starting with 0 and (1, 1, 1).
    EXPECT_EQ(pellix::FindEntry(table, {1, 2, 3}), table[8].get());
    // 3 xor 5 xor 7 is 1, so this position is not in the table.
    EXPECT_EQ(pellix::FindEntry(table, {3, 5, 7}), nullptr);
    EXPECT_EQ(pellix::FindEntry(PositionList{}, {0, 0, 1}), nullptr);
}
