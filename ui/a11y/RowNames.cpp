#include "a11y/RowNames.h"

#include "views/BoardView.h"

namespace pellix {

QString RowAccessibleName(int row, int count, const std::optional<int>& keep, const QString& value)
{
    QString name = QStringLiteral("第 %1 行：%2 张").arg(row + 1).arg(count);
    if (count == 0)
        name += QStringLiteral("，空");
    if (keep)
        name += QStringLiteral("，留 %1 张").arg(*keep);
    if (keep && !value.isEmpty())
        name += QStringLiteral("，") + value;
    return name;
}

QString ChosenRowName(const BoardView& board, Move choice)
{
    return RowAccessibleName(choice.row, board.ShownRows()[static_cast<std::size_t>(choice.row)],
                             choice.keep, board.MoveValueLine(choice));
}

} // namespace pellix
