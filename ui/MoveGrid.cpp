#include "MoveGrid.h"

#include "Colors.h"
#include "GameSession.h"
#include "GameTexts.h"
#include "Headings.h"
#include "Placement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace pellix {

std::optional<std::int64_t> ParseWholeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

SpinEditor::SpinEditor(const SpinSettings& settings, QWidget* parent)
    : QAbstractSpinBox(parent)
    , bounds(settings)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAccelerated(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

void SpinEditor::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

QString SpinEditor::StoredText() const
{
    const QString current = text();
    const std::optional<std::int64_t> value = ParseWholeNumber(current);
    if (!value)
        return current;
    return QString::number(std::clamp(*value, bounds.minValue, bounds.maxValue));
}

// Filtering happens per key press; whatever reaches the text (a paste) stays.
QValidator::State SpinEditor::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void SpinEditor::fixup(QString&) const
{ }

void SpinEditor::stepBy(int steps)
{
    const std::int64_t from = ParseWholeNumber(text()).value_or(bounds.minValue);
    const std::int64_t to = std::clamp(from + std::int64_t(steps) * bounds.increment,
                                       bounds.minValue, bounds.maxValue);
    SetText(QString::number(to));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEditor::stepEnabled() const
{
    const std::optional<std::int64_t> value = ParseWholeNumber(text());
    if (!value)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*value < bounds.maxValue)
        enabled |= StepUpEnabled;
    if (*value > bounds.minValue)
        enabled |= StepDownEnabled;
    return enabled;
}

bool SpinEditor::MayInsert(const QString& text) const
{
    const QLineEdit* edit = lineEdit();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool leadingMinus = c == QLatin1Char('-') && at + i == 0;
        if (!digit && !leadingMinus)
            return false;
    }
    return true;
}

void SpinEditor::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys whose text is only control codes (Backspace, Return, Escape, Tab)
    // edit; any other text is typed, invisible and format characters included.
    const bool typesText = std::any_of(
        typed.begin(), typed.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (!command && typesText && !MayInsert(typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// An input method (Chinese, full-width digits) is held to the rule of the keys.
// The check sits in event(): QAbstractSpinBox passes input method events
// straight on to its line edit, so inputMethodEvent() would never see them.
bool SpinEditor::event(QEvent* event)
{
    // Ctrl+Z is the window's 悔棋 (and its redo keys the window's too): the line
    // edit would take it for undoing a keystroke in a one-number field.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence redoToo(Qt::CTRL | Qt::Key_Y);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || QKeySequence(key->keyCombination()) == redoToo) {
            event->ignore();
            return false;
        }
    }
    if (event->type() == QEvent::InputMethod) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!committed.isEmpty() && !MayInsert(committed)) {
            QApplication::beep();
            QInputMethodEvent cleared;
            QAbstractSpinBox::event(&cleared); // drops any preedit text
            event->accept();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

MoveGridDelegate::MoveGridDelegate(int inputColumn, QObject* parent)
    : QStyledItemDelegate(parent)
    , inputColumn(inputColumn)
{
    // However an editor closes (Enter, another cell), it is no longer open.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == openEditor)
            openEditor = nullptr;
    });
}

QWidget* MoveGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    EditorType type = EditorType::Normal;
    if (getEditorType)
        getEditorType(index.column(), index.row() + 1, type); // row 0 is the heading row
    QWidget* editor = type == EditorType::SpinEdit
        ? new SpinEditor(spinEdit, parent)
        : QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) // what a screen reader calls the field being typed in
        editor->setAccessibleName(QStringLiteral("第 %1 行的新张数").arg(index.row() + 1));
    openEditor = editor;
    openIndex = index;
    return editor;
}

void MoveGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<SpinEditor*>(editor)) {
        spin->SetText(index.data(Qt::EditRole).toString());
        // Selected, so that a number typed to open the editor replaces the one
        // shown, as the view does for its own line and spin box editors.
        spin->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void MoveGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<SpinEditor*>(editor)) {
        model->setData(index, spin->StoredText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

QWidget* MoveGridDelegate::TakeOpenEditor()
{
    // The view may have closed it on its own (another cell, fewer rows).
    const auto* view = qobject_cast<QAbstractItemView*>(parent());
    QWidget* editor = openEditor;
    openEditor = nullptr;
    if (!editor || !view || view->indexWidget(openIndex) != editor)
        return nullptr;
    return editor;
}

void MoveGridDelegate::CommitOpenEditor()
{
    if (QWidget* editor = TakeOpenEditor()) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void MoveGridDelegate::DiscardOpenEditor()
{
    if (QWidget* editor = TakeOpenEditor())
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void MoveGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
    if (index.column() < inputColumn) {
        option->backgroundBrush = HeadingBrush(option->palette, option->rect.height());
        option->state &= ~QStyle::State_HasFocus;
    }
    if (option->state & QStyle::State_Selected)
        option->font.setBold(true);
}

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
    setHorizontalHeaderLabels({QStringLiteral("行号"), QStringLiteral("初始"),
                               QStringLiteral("当前"), QStringLiteral("输入")});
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
    setAccessibleName(QStringLiteral("走棋表格"));
    delegate = new MoveGridDelegate(inputColumn, this);
    setItemDelegate(delegate);
    // A screen reader reads a cell with its column's heading ("当前 5"), also
    // after it was typed in.
    connect(this, &QTableWidget::itemChanged, this, &MoveGridView::NameCell);
}

void MoveGridView::NameCell(QTableWidgetItem* cell)
{
    const QString text = cell->text();
    const QString heading = model()->headerData(cell->column(), Qt::Horizontal).toString();
    const QString name = heading + QLatin1Char(' ') + (text.isEmpty() ? QStringLiteral("空") : text);
    if (cell->data(Qt::AccessibleTextRole).toString() != name)
        cell->setData(Qt::AccessibleTextRole, name);
}

void MoveGridView::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::gameShown, this, &MoveGridView::ShowGame);
    connect(session, &GameSession::hintChanged, this, &MoveGridView::ShowHint);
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
void MoveGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(next);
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
    QTableWidget::keyPressEvent(event);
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
}

void MoveLogView::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::gameShown, this, &MoveLogView::ShowGame);
}

int MoveLogView::HeightForLines(int lines) const
{
    // Asked on every resize of the window: laid out once per font and count.
    if (lines == measuredLines && font().key() == measuredFont)
        return measuredHeight;
    measuredLines = lines;
    measuredFont = font().key();
    measuredHeight = MeasureLines(lines);
    return measuredHeight;
}

int MoveLogView::MeasureLines(int lines) const
{
    // Laid out as the log lays out its own lines, Chinese and all: a face that
    // stands in for the Chinese characters can be taller than the log's own.
    QTextDocument sample;
    sample.setDefaultFont(font());
    sample.setDocumentMargin(document()->documentMargin());
    QStringList text;
    for (int line = 0; line < lines; ++line)
        text << QStringLiteral("Step %1 电脑: 15 15").arg(line);
    sample.setPlainText(text.join(QLatin1Char('\n')));
    return qCeil(sample.size().height()) + 2 * frameWidth()
        + horizontalScrollBar()->sizeHint().height();
}

void MoveLogView::ShowGame()
{
    const GameState& game = session->Game();
    const PositionList& seen = session->Seen();
    QStringList lines;
    for (int step = 0; step < static_cast<int>(seen.size()); ++step)
        lines << StepText(seen, step, game.CurrentMatch());
    if (game.IsGameOver() && !session->IsShowing()) {
        lines << QStringLiteral("游戏结束!!");
        lines << WinnerLine(game);
    }
    setPlainText(lines.join(QLatin1Char('\n')));
    ShowNewestLine();
}

MoveLogView::MoveLogView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read line by line with the arrow keys, as a screen reader follows the caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAccessibleName(QStringLiteral("对局记录"));
    // A smaller box has more to scroll: the range grows under the value, which
    // is moved along while the newest line was in view.
    QScrollBar* lines = verticalScrollBar();
    connect(lines, &QScrollBar::valueChanged, this,
            [this, lines](int value) { followNewest = value == lines->maximum(); });
    connect(lines, &QScrollBar::rangeChanged, this, [this, lines](int, int maximum) {
        if (followNewest)
            lines->setValue(maximum);
    });
}

void MoveLogView::ShowNewestLine()
{
    setTextCursor(QTextCursor(document()->lastBlock()));
    ensureCursorVisible();
    followNewest = true;
}

} // namespace pellix
