/*
 * Sets up a read-only grid of fixed-size cells under heading views, and reads its text back by
 * addresses that count the headings as row 0 and column 0.
 */
#include "panels/WinTableView.h"

#include "widgets/HeadingHeader.h"

#include <QHeaderView>

namespace pellix {

WinTableView::WinTableView(QWidget* parent)
    : CopyableTableView(parent)
{
    UseHeadingHeaders(this, QStringLiteral("NO."));
    // Fixed sizes keep a reset and scrolling cheap at ten thousand lines.
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setFixedHeight(24);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setFixedWidth(64);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Bars that are always there keep the viewport's size the same whether the table is empty or
    // full.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString WinTableView::Cell(int row, int column) const
{
    // May be null for the corner only; any other cell needs a model set.
    const QAbstractItemModel* source = model();
    if (row == 0 && column == 0)
        return QStringLiteral("NO.");
    if (row == 0)
        return source->headerData(column - 1, Qt::Horizontal).toString();
    if (column == 0)
        return source->headerData(row - 1, Qt::Vertical).toString();
    // Cell(3, 2) reads the model's row 2, column 1; past the table's end the text is empty.
    return source->index(row - 1, column - 1).data().toString();
}

} // namespace pellix
