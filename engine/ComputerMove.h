#pragma once

#include "Position.h"
#include "Random.h"

#include <vector>

namespace pellix {

// The table entries that current reaches by lowering one row, in table order;
// empty when current is itself a table position in some order of its rows.
std::vector<const Position*> ReachableEntries(const Position& current, const PositionList& table);

// The position the computer leaves from current (rows in the game's order):
// a random reachable table entry when there is one, else current less one card
// from a random non-empty row. current must hold at least one card.
Position ChooseComputerMove(const Position& current, const PositionList& table,
                            RandomSource& random);

} // namespace pellix
