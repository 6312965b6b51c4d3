#pragma once

#include "Position.h"
#include "Theory.h"

#include <QString>

#include <optional>

namespace pellix {

class BoardView;

// What a screen reader gets beyond Qt's own: the board as a list of its rows,
// the keyboard choice followed as the focused row, and the drop-down lists
// named by their labels rather than by the value they show. Installed once by
// the application.
void InstallAccessibility();

// "第 N 行：K 张", "，空" for an empty row, and "，留 J 张" when it is the
// keyboard's choice keeping J cards, followed by what that move is worth when
// move values are shown.
QString RowAccessibleName(int row, int count, const std::optional<int>& keep = std::nullopt,
                          const QString& value = QString());
// The name of the row the board's keys stand on, with the count they keep.
QString ChosenRowName(const BoardView& board, Move choice);

// Tell assistive technology what changed on the board: a row's name (its count
// or the choice in it), or the focus moving to a row (to the board, for -1).
void AnnounceRowNameChanged(BoardView* board, int row);
void AnnounceChoiceFocus(BoardView* board, int row);
// The board's number of rows changed (a new game): rows that went are gone for
// assistive technology too.
void AnnounceRowCountChanged(BoardView* board, int before, int after);

} // namespace pellix
