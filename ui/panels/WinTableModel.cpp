#include "panels/WinTableModel.h"

#include <QFont>

namespace pellix {

void WinTableModel::TableAboutToChange()
{
    if (changing)
        return;
    beginResetModel();
    changing = true;
}

void WinTableModel::SetTable(const PositionList* newTable, int rowCount)
{
    if (!changing)
        beginResetModel();
    table = newTable;
    rows = rowCount;
    changing = false;
    endResetModel();
}

int WinTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return static_cast<int>(table->size());
}

int WinTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return rows;
}

QVariant WinTableModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid() || !table)
        return {};
    const Position& entry = *(*table)[static_cast<std::size_t>(index.row())];
    if (index.column() >= static_cast<int>(entry.size()))
        return {};
    const QString count = QString::number(entry[static_cast<std::size_t>(index.column())]);
    // A screen reader reads a line's first cell with the line's number.
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return QStringLiteral("第 %1 个：").arg(index.row() + 1) + count;
    return count;
}

QVariant WinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal
            ? QStringLiteral("Row: ") + QString::number(section + 1)
            : QString::number(section + 1);
    }
    if (role == Qt::FontRole && orientation == Qt::Horizontal) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

Qt::ItemFlags WinTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pellix
