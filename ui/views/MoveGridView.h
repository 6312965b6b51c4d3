#pragma once

#include "Position.h"

#include <QPersistentModelIndex>
#include <QTableWidget>

#include <vector>

class QTableWidgetItem;

namespace pellix {

class GameSession;
class MoveGridDelegate;

// The move grid: the headings "行号 初始 当前 输入" in a header row that stays in
// view, and the keyboard reaching only the input column. Return on an input
// cell that is not being edited asks for the move to be entered.
//
// It follows a game session: one line per row with its number, its first count
// and its count at the newest step seen, which the input column starts from.
// The row a move changes comes into view as it is played.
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
    // Return on an input cell, or Return that ended an edit in one.
    void enterPressed();
    // The keys came to the grid, on the current input cell.
    void entered();
    // An arrow key left the cursor where it was (the input column is the only
    // one it goes to; the first and last rows are its ends).
    void cursorStayed(int key);
    // A typed count beyond the row's bounds was stored as limit.
    void countClamped(int row, qint64 limit, bool aboveMost);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The headings and the cells' names in the language in use.
    void Retranslate();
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

} // namespace pellix
