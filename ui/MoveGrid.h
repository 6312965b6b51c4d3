#pragma once

#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace pellix {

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
    explicit MoveGridDelegate(QObject* parent = nullptr);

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

    mutable QPointer<QWidget> openEditor;
    mutable QPersistentModelIndex openIndex;
};

// The move grid: the headings in a header row that stays in view, and the
// keyboard reaching only the input column. Return on an input cell that is not
// being edited asks for the move to be entered.
class MoveGridView : public QTableWidget
{
    Q_OBJECT

public:
    explicit MoveGridView(int inputColumn, QWidget* parent = nullptr);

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

    int inputColumn;
    // The input cell a click began on while it was already the current cell.
    QPersistentModelIndex clickedCurrent;
};

// The move log: read-only lines of the game. A log that showed its newest line
// still shows it after the window is resized.
class MoveLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MoveLogView(QWidget* parent = nullptr);

    // Brings the newest line into view, read from its start.
    void ShowNewestLine();

private:
    // True while the newest line is in view; a resize keeps it there.
    bool followNewest = true;
};

} // namespace pellix
