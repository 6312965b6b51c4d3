#include "a11y/RowNames.h"

#include "views/BoardView.h"

#include <algorithm>

namespace pellix {

QString RowAccessibleName(int row, int count, const std::optional<int>& keep, const QString& value,
                          bool holdsWin)
{
    QString name = QStringLiteral("第 %1 行：%2 张").arg(row + 1).arg(count);
    if (count == 0)
        name += QStringLiteral("，空");
    if (holdsWin)
        name += QStringLiteral("，有必胜走法");
    if (keep)
        name += QStringLiteral("，留 %1 张").arg(*keep);
    if (keep && !value.isEmpty())
        name += QStringLiteral("，") + value;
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
