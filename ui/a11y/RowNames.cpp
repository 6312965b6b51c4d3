#include "a11y/RowNames.h"

#include "views/BoardView.h"

#include <algorithm>

namespace pellix {

QString RowAccessibleName(int row, int count, const std::optional<int>& keep, const QString& value,
                          bool holdsWin)
{
    // Each part holds the name so far as %1, so a language orders and joins
    // the parts its own way.
    QString name;
    if (count == 0)
        //: A board row's name for a screen reader, when the row is empty; %1 is
        //: the row's number, counted from 1.
        name = RowNames::tr("第 %1 行：%n 张，空", nullptr, count).arg(row + 1);
    else
        //: A board row's name for a screen reader; %1 is the row's number,
        //: counted from 1, %n the cards in it.
        name = RowNames::tr("第 %1 行：%n 张", nullptr, count).arg(row + 1);
    if (holdsWin)
        //: Added to a row's name (%1) when the row holds a winning move.
        name = RowNames::tr("%1，有必胜走法").arg(name);
    if (keep)
        //: Added to a row's name (%1) when the keys choose to leave %n cards in it.
        name = RowNames::tr("%1，留 %n 张", nullptr, *keep).arg(name);
    if (keep && !value.isEmpty())
        //: A row's name (%1) followed by what the chosen move is worth (%2).
        name = RowNames::tr("%1，%2").arg(name, value);
    return name;
}

QString BoardRowName(const BoardView& board, int row, std::optional<Move> choice)
{
    const std::vector<int> winning = board.WinningRows();
    const bool holdsWin = std::find(winning.begin(), winning.end(), row) != winning.end();
    const int count = board.ShownRows()[static_cast<std::size_t>(row)];
    if (choice && choice->row == row)
        return RowAccessibleName(row, count, choice->keep, board.MoveValueLine(choice), holdsWin);
    return RowAccessibleName(row, count, std::nullopt, QString(), holdsWin);
}

QString ChosenRowName(const BoardView& board, Move choice)
{
    return BoardRowName(board, choice.row, choice);
}

} // namespace pellix
