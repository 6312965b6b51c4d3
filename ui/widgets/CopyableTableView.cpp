/*
 * Copies a table's selection to the clipboard as text and holds back the focus notice for a
 * current cell changed without focus. The copy key is handled in keyPressEvent, which takes its
 * text from SelectionText; other keys go on to QTableView.
 */
#include "widgets/CopyableTableView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>

namespace pellix {

CopyableTableView::CopyableTableView(QWidget* parent)
    : QTableView(parent)
{
    setTabKeyNavigation(false);
}

void CopyableTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Calling QAbstractItemView directly skips only QTableView's accessibility notice; its
    // repainting and scrolling still happen.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

QString CopyableTableView::SelectionText() const
{
    const QModelIndexList selected
        = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return {};
    // The selected indexes come in no promised order, so the bounds are searched for. Selecting
    // (1,2) and (3,0) gives rows 1 to 3 and columns 0 to 2: nine cells, unselected ones included.
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += QLatin1Char('\t');
            text += model()->index(row, column).data().toString();
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void CopyableTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectionText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace pellix
