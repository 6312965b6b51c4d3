#pragma once

#include "Position.h"

namespace pellix {

// Appends candidate to table unless it can reach one of the table's entries by
// lowering a single count; the entries must all precede candidate in table order.
void AddIfWinning(const Position& candidate, PositionList& table);

// Appends, in increasing lexicographic order, every sorted position of rowCount
// counts in 0..depth that the side to move loses when the last card loses:
// (0,...,0,1) first, the all-empty position never.
void BuildWinTable(PositionList& table, int rowCount, int depth);

// True when the sorted position belongs to the table for its length and depth.
bool IsWinTableEntry(const Position& sorted, int depth);

// The entry of the table equal to the sorted position, or nullptr.
const Position* FindEntry(const PositionList& table, const Position& sorted);

} // namespace pellix
