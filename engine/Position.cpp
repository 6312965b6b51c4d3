/*
 * Helpers that compare, rearrange and enumerate positions held as one card count per row. Most
 * only read their arguments; AlignToEntry and NextTuple rewrite the position passed in. The
 * comparisons treat differing row counts differently, so callers must mind the argument order.
 */
#include "Position.h"

#include <algorithm>
#include <numeric>

namespace pellix {

void Append(PositionList& list, const Position& pos)
{
    list.push_back(std::make_unique<Position>(pos));
}

void AlignToEntry(Position& pos, const Position& entry)
{
    constexpr std::int32_t kUsed = -1;
    Position a = pos;
    Position b = entry;
    Position r(pos.size(), kUsed);

    // Marking both sides as used pairs equal counts one to one, duplicates included. With pos {1,
    // 3, 5} and entry {5, 1, 2}, this pass gives {5, 1, -1} and the leftover 3 then fills the last
    // row.
    for (std::size_t j = 0; j < a.size(); ++j) {
        for (std::size_t k = 0; k < b.size() && k < r.size(); ++k) {
            if (b[k] >= 0 && b[k] == a[j]) {
                r[k] = a[j];
                a[j] = kUsed;
                b[k] = kUsed;
                break;
            }
        }
    }
    std::size_t free = 0;
    for (std::int32_t count : a) {
        if (count < 0)
            continue;
        // Stays within r, since each count placed earlier took exactly one slot and left one for
        // every count remaining.
        while (r[free] != kUsed)
            ++free;
        r[free] = count;
    }
    pos = std::move(r);
}

bool CanLowerTo(const Position& entry, const Position& pos)
{
    if (pos.size() < entry.size())
        return false;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (pos[i] < entry[i])
            return false;
    }
    return true;
}

int CountChangedRows(const Position& a, const Position& b)
{
    int changed = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i >= a.size() || a[i] != b[i])
            ++changed;
    }
    return changed;
}

int FirstChangedRow(const Position& a, const Position& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return static_cast<int>(i);
    }
    return -1;
}

std::int64_t CardCount(const Position& pos)
{
    // The 64-bit starting value makes the whole sum run in 64 bits.
    return std::accumulate(pos.begin(), pos.end(), std::int64_t(0));
}

bool IsBoardEmpty(const Position& pos)
{
    return std::all_of(pos.begin(), pos.end(), [](std::int32_t count) { return count == 0; });
}

// A merge walk that relies on ascending order: the smaller count can have no later partner, so it
// is passed over. {1, 3, 3} against {3, 4, 5} matches one 3 and returns 2.
int CountUnmatched(const Position& a, const Position& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    int matches = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++i;
            ++j;
            ++matches;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return static_cast<int>(a.size()) - matches;
}

bool NextTuple(Position& candidate, int depth)
{
    if (candidate.empty())
        return false;
    std::size_t row = candidate.size() - 1;
    ++candidate[row];
    // Carries leftwards: at depth 7, {1, 7, 7} becomes {2, 1, 1}, and {0, 7} becomes {1, 1},
    // bringing a leading zero into play. When false is returned from here, row 1 is left at depth
    // + 1.
    while (candidate[row] > depth) {
        if (row == 0)
            return false;
        candidate[row] = 1;
        --row;
        ++candidate[row];
    }
    return true;
}

} // namespace pellix
