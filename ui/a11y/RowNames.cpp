#include "a11y/RowNames.h"

#include "session/BoardKeys.h"
#include "session/GameTexts.h"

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
    // What the chosen move is worth follows the row's name.
    if (keep && !value.isEmpty())
        name = JoinClauses(name, value);
    return name;
}

QString BoardRowName(const BoardKeys& keys, int row, std::optional<Move> choice)
{
    const std::vector<int> winning = keys.WinningRows();
    const bool holdsWin = std::find(winning.begin(), winning.end(), row) != winning.end();
    const int count = keys.ShownRows()[static_cast<std::size_t>(row)];
    if (choice && choice->row == row)
        return RowAccessibleName(row, count, choice->keep, keys.MoveValueLine(choice), holdsWin);
    return RowAccessibleName(row, count, std::nullopt, QString(), holdsWin);
}

QString ChosenRowName(const BoardKeys& keys, Move choice)
{
    return BoardRowName(keys, choice.row, choice);
}

} // namespace pellix
