#include "WinTable.h"

#include <algorithm>

namespace pellix {

void AddIfWinning(const Position& candidate, PositionList& table)
{
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        if (CountUnmatched(candidate, **entry) == 1)
            return;
    }
    Append(table, candidate);
}

bool IsWinTableEntry(const Position& sorted, int depth, Rule rule)
{
    std::int32_t nimSum = 0;
    int ones = 0;
    bool large = false;
    for (std::int32_t count : sorted) {
        if (count < 0 || count > depth)
            return false;
        nimSum ^= count;
        ones += count == 1;
        large = large || count >= 2;
    }
    if (large || rule == Rule::LastCardWins)
        return nimSum == 0;
    return ones % 2 == 1;
}

// Walks the sorted prefixes of rowCount - 1 counts in lexicographic order; each
// prefix admits at most one last count that makes an entry, so the entries come
// out in table order without testing the other C(rowCount + depth, rowCount)
// sorted positions one by one.
void BuildWinTable(PositionList& table, int rowCount, int depth, Rule rule)
{
    if (rowCount < 1 || depth < 1)
        return;
    const std::size_t prefixLength = static_cast<std::size_t>(rowCount) - 1;
    Position entry(static_cast<std::size_t>(rowCount), 0);

    // Per prefix position: xor of the counts so far, and whether one was 2 or more.
    std::vector<std::int32_t> nimSum(prefixLength + 1, 0);
    std::vector<char> large(prefixLength + 1, 0);
    std::vector<int> ones(prefixLength + 1, 0);

    std::size_t from = 0; // first prefix position whose running values are stale
    for (;;) {
        for (std::size_t i = from; i < prefixLength; ++i) {
            nimSum[i + 1] = nimSum[i] ^ entry[i];
            large[i + 1] = large[i] || entry[i] >= 2;
            ones[i + 1] = ones[i] + (entry[i] == 1);
        }
        const std::int32_t floor = prefixLength ? entry[prefixLength - 1] : 0;
        std::int32_t last = -1;
        if (large[prefixLength] || rule == Rule::LastCardWins) {
            if (nimSum[prefixLength] >= floor && nimSum[prefixLength] <= depth)
                last = nimSum[prefixLength];
        } else if (ones[prefixLength] % 2 == 0) {
            last = 1; // at least every count of a prefix of 0s and 1s
        }
        if (last >= 0) {
            entry[prefixLength] = last;
            Append(table, entry);
        }

        // Next non-decreasing prefix: raise the rightmost count below depth and
        // level everything after it to the new value.
        std::size_t row = prefixLength;
        while (row > 0 && entry[row - 1] == depth)
            --row;
        if (row == 0)
            return;
        --row;
        ++entry[row];
        for (std::size_t i = row + 1; i < prefixLength; ++i)
            entry[i] = entry[row];
        from = row;
    }
}

const Position* FindEntry(const PositionList& table, const Position& sorted)
{
    auto it = std::lower_bound(
        table.begin(), table.end(), sorted,
        [](const std::unique_ptr<Position>& entry, const Position& key) { return *entry < key; });
    if (it != table.end() && **it == sorted)
        return it->get();
    return nullptr;
}

} // namespace pellix
