#pragma once

// The straightforward forms of the table build and the computer's scan, kept
// as the reference that the fast engine code must agree with exactly.

#include "Position.h"
#include "Random.h"
#include "WinTable.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace pellix::reference {

// Single pass over the odometer, testing each sorted candidate against the table so far.
inline void BuildWinTable(PositionList& table, int rowCount, int depth)
{
    Position first(static_cast<std::size_t>(rowCount), 0);
    first.back() = 1;
    Append(table, first);
    Position candidate = first;
    while (NextTuple(candidate, depth)) {
        if (std::is_sorted(candidate.begin(), candidate.end()))
            AddIfWinning(candidate, table);
    }
}

struct Scan
{
    int best = 0;
    std::vector<const Position*> candidates;
};

// The scan over every entry, aligning a sorted copy of current with each in turn.
inline Scan ScanTable(const Position& current, const PositionList& table)
{
    Position s = current;
    std::sort(s.begin(), s.end());
    Scan scan;
    scan.best = static_cast<int>(current.size());
    for (const auto& entry : table) {
        AlignToEntry(s, *entry);
        if (!CanLowerTo(*entry, s))
            continue;
        const int d = CountChangedRows(s, *entry);
        if (d < scan.best) {
            scan.best = d;
            scan.candidates.clear();
            if (d == 0)
                break;
            if (d == 1)
                scan.candidates.push_back(entry.get());
        } else if (d == scan.best) {
            scan.candidates.push_back(entry.get());
        }
    }
    if (scan.best != 1)
        scan.candidates.clear();
    return scan;
}

} // namespace pellix::reference

namespace pellix::testing {

// Replays the given draws in order, then repeats the last one.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::deque<std::int32_t> draws = {0})
        : draws(std::move(draws))
    { }
    void Reseed() override { ++reseeds; }
    std::int32_t Draw() override
    {
        const std::int32_t value = draws.front();
        if (draws.size() > 1)
            draws.pop_front();
        return value;
    }

    int reseeds = 0;

private:
    std::deque<std::int32_t> draws;
};

} // namespace pellix::testing
