#pragma once

#include "Theory.h"

#include <QString>

#include <optional>

namespace pellix {

class BoardView;

// "第 N 行：K 张", "，空" for an empty row, and "，留 J 张" when it is the
// keyboard's choice keeping J cards, followed by what that move is worth when
// move values are shown.
QString RowAccessibleName(int row, int count, const std::optional<int>& keep = std::nullopt,
                          const QString& value = QString());
// The name of the row the board's keys stand on, with the count they keep.
QString ChosenRowName(const BoardView& board, Move choice);

} // namespace pellix
