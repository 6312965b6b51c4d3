#include "panels/WinTableModel.h"

#include <QFont>

namespace pellix {

WinTableModel::WinTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

void WinTableModel::Retranslate()
{
    // The headings and what a screen reader hears are made as they are asked for.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::AccessibleTextRole});
}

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
        //: A line's first cell read out; %1: the line's number; %2: the cell's count.
        return tr("第 %1 个：%2").arg(QString::number(index.row() + 1), count);
    return count;
}

QVariant WinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Vertical)
            return QString::number(section + 1);
        //: A column's heading: the row of the game it lists, from 1.
        return tr("Row: %1").arg(section + 1);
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
