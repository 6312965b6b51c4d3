#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pellix {

// One card count per row, row 1 first.
using Position = std::vector<std::int32_t>;

// Owns its positions: clearing or destroying the list frees every one of them.
using PositionList = std::vector<std::unique_ptr<Position>>;

// Appends a separately allocated copy of pos.
void Append(PositionList& list, const Position& pos);

// Reorders pos in place so that every count it shares with entry stands in the
// row where entry holds it; the other counts fill the remaining rows in order.
void AlignToEntry(Position& pos, const Position& entry);

// True when pos can be lowered to entry: pos[i] >= entry[i] in every row of entry.
bool CanLowerTo(const Position& entry, const Position& pos);

// The number of rows of b whose count differs from a; a row that a lacks counts as changed.
int CountChangedRows(const Position& a, const Position& b);

// The index of the first row in which a and b differ, or -1 when they agree
// over their common length.
int FirstChangedRow(const Position& a, const Position& b);

// The number of cards on the table.
std::int64_t CardCount(const Position& pos);

// True when no row holds a card.
bool IsBoardEmpty(const Position& pos);

// How many counts of the sorted a have no equal partner in the sorted b.
int CountUnmatched(const Position& a, const Position& b);

// Odometer over digits 1..depth behind a run of zeros; false once row 1 runs past depth.
bool NextTuple(Position& candidate, int depth);

} // namespace pellix
