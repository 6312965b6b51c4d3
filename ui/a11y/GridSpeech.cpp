#include "a11y/GridSpeech.h"

#include "a11y/Announcer.h"
#include "session/GameTexts.h"
#include "views/MoveGridView.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTimer>

namespace pellix {

GridSpeech::GridSpeech(MoveGridView* grid, Announcer* announcer)
    : QObject(grid)
    , grid(grid)
    , announcer(announcer)
{
    connect(grid, &MoveGridView::entered, this, &GridSpeech::Entered);
    connect(grid, &MoveGridView::cursorStayed, this, &GridSpeech::CursorStayed);
    connect(grid, &MoveGridView::countClamped, this, &GridSpeech::CountClamped);
}

void GridSpeech::Entered()
{
    // The view tells only that the table has the focus, and a screen reader
    // then reads the table, not the cell the keys are on. The cell is told
    // after the table, whose focus is told once the focus event is done.
    QTimer::singleShot(0, this, &GridSpeech::FocusCurrentCell);
}

void GridSpeech::FocusCurrentCell()
{
    if (!grid || !grid->hasFocus() || !QAccessible::isActive())
        return;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return;
    // The cell's place among the table's children, as the view itself counts
    // it when the current cell changes: the column headings first, and a
    // place for the row headings, shown or not.
    const int rowHeading = grid->verticalHeader() ? 1 : 0;
    const int columnHeading = grid->horizontalHeader()->isVisible() ? 1 : 0;
    const int child = (current.row() + columnHeading) * (grid->model()->columnCount() + rowHeading)
        + current.column() + rowHeading;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

QString GridSpeech::CurrentCell() const
{
    // The grid names each cell with its heading ("输入 5"); the row goes before it.
    const QModelIndex current = grid->currentIndex();
    //: A cell of the move grid: %1 is its row, counted from 1; %2 names the
    //: cell with its column's heading ("Enter 5").
    return tr("第 %1 行，%2")
        .arg(current.row() + 1)
        .arg(current.data(Qt::AccessibleTextRole).toString());
}

void GridSpeech::CursorStayed(int key)
{
    if (!announcer)
        return;
    QString why = tr("只有这一列可以输入");
    if (key == Qt::Key_Up)
        why = tr("已是第一行");
    else if (key == Qt::Key_Down)
        why = tr("已是最后一行");
    // The cell the cursor stays on, then why it stayed.
    announcer->Say(JoinClauses(CurrentCell(), why));
}

void GridSpeech::CountClamped(int, qint64 limit, bool aboveMost)
{
    if (!announcer)
        return;
    // A row's bounds are counts of cards, well inside an int.
    const int count = static_cast<int>(limit);
    if (aboveMost)
        //: A count typed into the move grid was above the row's bounds and was
        //: set to the bound, %n cards.
        announcer->Say(tr("最多 %n 张，已改为 %n", nullptr, count));
    else
        //: A count typed into the move grid was below the row's bounds and was
        //: set to the bound, %n cards.
        announcer->Say(tr("最少 %n 张，已改为 %n", nullptr, count));
}

} // namespace pellix
