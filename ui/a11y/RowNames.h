#pragma once

#include "Theory.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace pellix {

class BoardKeys;

// The context of the rows' names among the translations.
class RowNames
{
    Q_DECLARE_TR_FUNCTIONS(RowNames)
};

// "第 N 行：K 张", "，空" for an empty row, "，有必胜走法" for a row marked as
// holding a winning move, and "，留 J 张" when it is the keyboard's choice
// keeping J cards, followed by what that move is worth when move values are shown.
QString RowAccessibleName(int row, int count, const std::optional<int>& keep = std::nullopt,
                          const QString& value = QString(), bool holdsWin = false);
// The name of a row of the board as it shows, with the count the keys keep
// when they stand on it.
QString BoardRowName(const BoardKeys& keys, int row, std::optional<Move> choice);
// The name of the row the board's keys stand on.
QString ChosenRowName(const BoardKeys& keys, Move choice);

} // namespace pellix
