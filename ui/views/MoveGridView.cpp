#include "views/MoveGridView.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/Colors.h"
#include "views/MoveGridDelegate.h"
#include "views/SpinEditor.h"
#include "widgets/HeadingHeader.h"
#include "widgets/Placement.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace pellix {

MoveGridView::MoveGridView(int inputColumn, QWidget* parent)
    : QTableWidget(parent)
    , inputColumn(inputColumn)
{
    setHorizontalHeader(new HeadingHeader(Qt::Horizontal, this));
    verticalHeader()->hide();
    // Tab leaves the grid for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setColumnCount(4);
    setColumnWidth(0, 40);
    setColumnWidth(1, 50);
    setColumnWidth(2, 50);
    setColumnWidth(3, 64);
    horizontalHeader()->setFont(LayoutFont(QStringLiteral("Tahoma"), 11, true));
    horizontalHeader()->setFixedHeight(22);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A click on the current cell opens its editor too: the grid does that itself.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, ToQColor(15387318));
    colors.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colors);
    Retranslate();
    delegate = new MoveGridDelegate(inputColumn, this);
    setItemDelegate(delegate);
    // A screen reader reads a cell with its column's heading ("当前 5"), also
    // after it was typed in.
    connect(this, &QTableWidget::itemChanged, this, &MoveGridView::NameCell);
}

void MoveGridView::Retranslate()
{
    setHorizontalHeaderLabels({tr("行号"), tr("初始"), tr("当前"), tr("输入")});
    setAccessibleName(tr("走棋表格"));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column))
                NameCell(cell);
        }
    }
}

void MoveGridView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QTableWidget::changeEvent(event);
}

void MoveGridView::NameCell(QTableWidgetItem* cell)
{
    const QString text = cell->text();
    const QString heading = model()->headerData(cell->column(), Qt::Horizontal).toString();
    //: A grid cell for a screen reader. %1: its column's heading; %2: its text.
    const QString name = tr("%1 %2").arg(heading, text.isEmpty() ? tr("空") : text);
    if (cell->data(Qt::AccessibleTextRole).toString() != name)
        cell->setData(Qt::AccessibleTextRole, name);
}

void MoveGridView::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::gameShown, this, &MoveGridView::ShowGame);
    connect(session, &GameSession::hintChanged, this, &MoveGridView::ShowHint);
    // The row a move changed comes into view as the move is played.
    connect(session, &GameSession::stepsAdded, this, [this](int from, int, bool opening) {
        const PositionList& history = session->Game().history;
        if (opening || from + 1 >= static_cast<int>(history.size()))
            return;
        const int row = FirstChangedRow(*history[static_cast<std::size_t>(from)],
                                        *history[static_cast<std::size_t>(from) + 1]);
        if (QTableWidgetItem* cell = item(row, inputColumn))
            scrollToItem(cell);
    });
    ShowGame();
}

QTableWidgetItem* MoveGridView::Cell(int row, int column) const
{
    return row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
}

QString MoveGridView::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = Cell(row, column);
    return cell ? cell->text() : QString();
}

void MoveGridView::SetCellText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = Cell(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
    NameCell(cell);
}

MoveGridView::Entry MoveGridView::ReadInputColumn(int rows) const
{
    Entry entry;
    entry.counts.assign(static_cast<std::size_t>(rows), 0);
    for (int row = 1; row <= rows; ++row) {
        const QString text = CellText(row, inputColumn);
        const std::optional<std::int64_t> value = ParseWholeNumber(text);
        if (!value || *value < std::numeric_limits<std::int32_t>::min()
            || *value > std::numeric_limits<std::int32_t>::max()) {
            entry.faultRow = row;
            entry.faultText = text;
            return entry;
        }
        entry.counts[static_cast<std::size_t>(row) - 1] = static_cast<std::int32_t>(*value);
    }
    return entry;
}

void MoveGridView::FillInputColumn(const Position& counts)
{
    for (int row = 1; row <= std::min(static_cast<int>(counts.size()), rowCount()); ++row) {
        const QString text = QString::number(counts[static_cast<std::size_t>(row) - 1]);
        if (CellText(row, inputColumn) != text)
            SetCellText(row, inputColumn, text);
    }
}

void MoveGridView::ShowGame()
{
    const GameState& game = session->Game();
    const PositionList& seen = session->Seen();
    setRowCount(game.rowCount);
    // Only the input column takes the cursor, and only once a game exists.
    const Qt::ItemFlags input = seen.empty()
        ? Qt::ItemIsEnabled
        : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    for (int i = 1; i <= game.rowCount; ++i) {
        SetCellText(i, 0, QString::number(i));
        for (int column = 0; column < 4; ++column) {
            if (!Cell(i, column))
                SetCellText(i, column, QString());
            Cell(i, column)->setFlags(column == inputColumn ? input : Qt::ItemIsEnabled);
        }
        setRowHeight(i - 1, 24);
    }
    if (seen.empty())
        return;
    const Position& initial = *seen.front();
    const Position& newest = *seen.back();
    for (std::size_t k = 0; k < newest.size(); ++k) {
        SetCellText(static_cast<int>(k) + 1, 1, QString::number(initial[k]));
        SetCellText(static_cast<int>(k) + 1, 2, QString::number(newest[k]));
        SetCellText(static_cast<int>(k) + 1, inputColumn, QString::number(newest[k]));
    }
    hintCells.clear();
}

void MoveGridView::ShowHint()
{
    if (const std::optional<GameSession::Hint>& hint = session->CurrentHint()) {
        const Position next = Apply(session->Game().Latest(), hint->move);
        FillInputColumn(next);
        hintCells.clear();
        for (std::int32_t count : next)
            hintCells.push_back(QString::number(count));
        if (QTableWidgetItem* cell = item(hint->move.row, inputColumn))
            scrollToItem(cell);
        return;
    }
    // What the hint wrote goes; what the player typed since stays.
    const PositionList& seen = session->Seen();
    if (!seen.empty()) {
        const Position& newest = *seen.back();
        const int rows = static_cast<int>(std::min(hintCells.size(), newest.size()));
        for (int row = 1; row <= rows; ++row) {
            const QString text = CellText(row, inputColumn);
            if (text == hintCells[static_cast<std::size_t>(row) - 1])
                SetCellText(row, inputColumn,
                            QString::number(newest[static_cast<std::size_t>(row) - 1]));
        }
    }
    hintCells.clear();
}

bool MoveGridView::IsInputCell(const QModelIndex& index) const
{
    return index.isValid() && index.column() == inputColumn
        && (model()->flags(index) & Qt::ItemIsSelectable);
}

QModelIndex MoveGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = model()->rowCount();
    if (rows == 0 || !IsInputCell(model()->index(0, inputColumn)))
        return {};
    int row = currentIndex().isValid() ? currentIndex().row() : 0;
    switch (action) {
    case MoveUp:
        row = std::max(0, row - 1);
        break;
    case MoveDown:
        row = std::min(rows - 1, row + 1);
        break;
    case MoveHome:
    case MovePageUp:
        row = 0;
        break;
    case MoveEnd:
    case MovePageDown:
        row = rows - 1;
        break;
    default:
        // Left and right stay in the input column; the others hold no input.
        break;
    }
    Q_UNUSED(modifiers);
    return model()->index(row, inputColumn);
}

// Tab in an open editor stores it and goes on to the next control, as Tab does
// from the grid itself; the view would reopen the editor on the same cell.
//
// Return in an editor stores it and plays at once: a second Return would be a
// press the player cannot see the need for.
void MoveGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache && IsInputCell(currentIndex()))
            emit enterPressed();
        return;
    }
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(next);
}

void MoveGridView::commitData(QWidget* editor)
{
    const auto* spin = qobject_cast<const SpinEditor*>(editor);
    const QModelIndex index = currentIndex();
    QTableWidget::commitData(editor);
    if (!spin)
        return;
    // The bounds change what was typed; that is said, as it is not seen by all.
    const std::optional<std::int64_t> typed = ParseWholeNumber(spin->text());
    if (typed && QString::number(*typed) != spin->StoredText()) {
        const bool aboveMost = *typed > spin->Bounds().maxValue;
        emit countClamped(index.row() + 1,
                          aboveMost ? spin->Bounds().maxValue : spin->Bounds().minValue, aboveMost);
    }
}

void MoveGridView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState
        && IsInputCell(currentIndex())) {
        event->accept();
        emit enterPressed();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
        || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && state() != EditingState && IsInputCell(before) && currentIndex() == before)
        emit cursorStayed(event->key());
}

void MoveGridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // The fixed columns take neither selection nor the current cell.
    if (!IsInputCell(index)) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    clickedCurrent = index == currentIndex() && state() != EditingState ? index : QModelIndex();
    QTableWidget::mousePressEvent(event);
}

// A click on the current input cell opens its editor at once. The view's own
// way waits out a double-click interval, and a digit typed meanwhile was lost.
void MoveGridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool open = event->button() == Qt::LeftButton && index.isValid()
        && index == clickedCurrent && index == currentIndex() && state() != EditingState;
    clickedCurrent = QModelIndex();
    QTableWidget::mouseReleaseEvent(event);
    if (open)
        edit(index);
}

void MoveGridView::focusInEvent(QFocusEvent* event)
{
    if (!IsInputCell(currentIndex())) {
        const QModelIndex first = model()->index(0, inputColumn);
        if (IsInputCell(first))
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    QTableWidget::focusInEvent(event);
    // Not when an editor hands the focus back: the cell was said as it opened.
    const Qt::FocusReason reason = event->reason();
    const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    if (byKeys && IsInputCell(currentIndex()))
        emit entered();
}

} // namespace pellix
