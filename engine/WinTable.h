#pragma once

#include "Position.h"
#include "Rule.h"

namespace pellix {

// Appends candidate to table unless it can reach one of the table's entries by
// lowering a single count; the entries must all precede candidate in table order.
void AddIfWinning(const Position& candidate, PositionList& table);

// Appends, in increasing lexicographic order, every sorted position of rowCount
// counts in 0..depth that the side to move loses under rule. When the last card
// loses: (0,...,0,1) first, the all-empty position never. When it wins: the
// positions whose counts xor to 0, the all-empty one first.
void BuildWinTable(PositionList& table, int rowCount, int depth, Rule rule = Rule::LastCardLoses);

// True when the sorted position belongs to the table for its length, depth and rule.
bool IsWinTableEntry(const Position& sorted, int depth, Rule rule = Rule::LastCardLoses);

// The entry of the table equal to the sorted position, or nullptr.
const Position* FindEntry(const PositionList& table, const Position& sorted);

} // namespace pellix
