#pragma once

#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "Position.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTableWidgetItem;

namespace pellix {

class GameSession;

// A whole number in decimal, or nothing when the text is not one.
std::optional<std::int64_t> ParseWholeNumber(const QString& text);

enum class EditorType { Normal, SpinEdit };

// The bounds the next spin editor opens with; one set shared by every cell.
struct SpinSettings
{
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
    int increment = 1;
};

// Edits one whole number. Typing (and text an input method commits) accepts
// digits, a leading minus and Backspace only; pasted text is taken as it is. Its buttons and arrow
// keys step within the bounds; the bounds are applied to a typed number when editing ends.
class SpinEditor : public QAbstractSpinBox
{
    Q_OBJECT

public:
    SpinEditor(const SpinSettings& bounds, QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text to store: a number clamped into the bounds, anything else unchanged.
    QString StoredText() const;
    const SpinSettings& Bounds() const { return bounds; }

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when text may go in at the cursor: digits, and a minus in the first place.
    bool MayInsert(const QString& text) const;

    SpinSettings bounds;
};

// The move grid's cell editors and the heading look of its fixed cells.
class MoveGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MoveGridDelegate(int inputColumn, QObject* parent = nullptr);

    // Asked before each editor opens (column, row, editor kind in and out).
    std::function<void(int, int, EditorType&)> getEditorType;
    SpinSettings spinEdit;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // Stores and closes the editor that is open, if any.
    void CommitOpenEditor();
    // Closes the editor that is open, if any, without storing what it holds.
    void DiscardOpenEditor();

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // The editor that is open, or null when the view has closed it meanwhile.
    QWidget* TakeOpenEditor();

    int inputColumn;
    mutable QPointer<QWidget> openEditor;
    mutable QPersistentModelIndex openIndex;
};

// The move grid: the headings "行号 初始 当前 输入" in a header row that stays in
// view, and the keyboard reaching only the input column. Return on an input
// cell that is not being edited asks for the move to be entered.
//
// It follows a game session: one line per row with its number, its first count
// and its count at the newest step seen, which the input column starts from.
// While a hint holds, the input column shows the hint's move; when the hint
// goes, what it wrote goes with it and what the player typed since stays.
class MoveGridView : public QTableWidget
{
    Q_OBJECT

public:
    explicit MoveGridView(int inputColumn, QWidget* parent = nullptr);

    void Follow(const GameSession* session);
    MoveGridDelegate* Delegate() const { return delegate; }
    // Cells as the layout addresses them: row 0 is the headings, game row i is
    // table row i - 1.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // The name a screen reader reads for cell: its heading and its text.
    void NameCell(QTableWidgetItem* cell);
    // What the input column holds for rows rows: the counts, or the first row
    // (from 1) whose cell is empty or holds no whole 32-bit number.
    struct Entry
    {
        Position counts;
        int faultRow = 0; // 0: every row holds a count
        QString faultText; // that row's text; empty when the cell is
    };
    Entry ReadInputColumn(int rows) const;
    // Writes counts into the input column (only cells whose text changes, so
    // the grid repaints no more than needed).
    void FillInputColumn(const Position& counts);

Q_SIGNALS:
    void enterPressed();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool IsInputCell(const QModelIndex& index) const;
    QTableWidgetItem* Cell(int row, int column) const;
    void ShowGame();
    void ShowHint();

    const GameSession* session = nullptr;
    MoveGridDelegate* delegate = nullptr;
    std::vector<QString> hintCells; // the input column as the hint wrote it
    int inputColumn;
    // The input cell a click began on while it was already the current cell.
    QPersistentModelIndex clickedCurrent;
};

// The move log: read-only lines of the game, one per step seen, and at the end
// "游戏结束!!" and who won. A log that showed its newest line still shows it
// after the window is resized.
class MoveLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MoveLogView(QWidget* parent = nullptr);

    void Follow(const GameSession* session);
    // The height that shows lines whole lines, its frame and scroll bar included.
    int HeightForLines(int lines) const;

    // Brings the newest line into view, read from its start.
    void ShowNewestLine();

private:
    void ShowGame();
    int MeasureLines(int lines) const;

    const GameSession* session = nullptr;
    mutable int measuredLines = 0;
    mutable QString measuredFont;
    mutable int measuredHeight = 0;
    // True while the newest line is in view; a resize keeps it there.
    bool followNewest = true;
};

} // namespace pellix
