#include "ComputerMove.h"

#include "WinTable.h"

#include <algorithm>

namespace pellix {

// Instead of aligning current with every entry, this looks up each position one
// move away in the sorted table: at most the sum of the counts look-ups, and the
// same candidates, in the same order, as a scan of the whole table.
std::vector<const Position*> ReachableEntries(const Position& current, const PositionList& table)
{
    Position sorted = current;
    std::sort(sorted.begin(), sorted.end());
    std::vector<const Position*> found;
    if (FindEntry(table, sorted))
        return found;

    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Lowering any of several equal counts gives the same position.
        if (i + 1 < sorted.size() && sorted[i + 1] == sorted[i])
            continue;
        for (std::int32_t lower = 0; lower < sorted[i]; ++lower) {
            Position next = sorted;
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
            next.insert(std::upper_bound(next.begin(), next.end(), lower), lower);
            if (const Position* entry = FindEntry(table, next))
                found.push_back(entry);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Position* a, const Position* b) { return *a < *b; });
    return found;
}

Position ChooseComputerMove(const Position& current, const PositionList& table,
                            RandomSource& random)
{
    const std::vector<const Position*> candidates = ReachableEntries(current, table);
    random.Reseed();
    if (!candidates.empty()) {
        const auto k = static_cast<std::size_t>(random.Draw()) % candidates.size();
        Position next = *candidates[k];
        AlignToEntry(next, current);
        return next;
    }

    Position sorted = current;
    std::sort(sorted.begin(), sorted.end());
    const auto firstCard = static_cast<std::size_t>(
        std::find_if(sorted.begin(), sorted.end(), [](std::int32_t count) { return count > 0; })
        - sorted.begin());
    const std::size_t choices = sorted.size() - firstCard;
    if (choices == 0)
        return current; // no card to take; callers never ask
    const std::size_t k = firstCard + static_cast<std::size_t>(random.Draw()) % choices;
    --sorted[k];
    AlignToEntry(sorted, current);
    return sorted;
}

} // namespace pellix
