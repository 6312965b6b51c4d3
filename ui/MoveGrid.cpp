#include "MoveGrid.h"

#include "Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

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

void SpinEditor::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
        const QLineEdit* edit = lineEdit();
        const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        for (QChar c : typed) {
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool leadingMinus = c == QLatin1Char('-') && at == 0;
            if (!digit && !leadingMinus) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

MoveGridDelegate::MoveGridDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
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
        getEditorType(index.column(), index.row(), type);
    QWidget* editor = type == EditorType::SpinEdit
        ? new SpinEditor(spinEdit, parent)
        : QStyledItemDelegate::createEditor(parent, option, index);
    openEditor = editor;
    openIndex = index;
    return editor;
}

void MoveGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<SpinEditor*>(editor)) {
        spin->SetText(index.data(Qt::EditRole).toString());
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

void MoveGridDelegate::CommitOpenEditor()
{
    // The view may have closed it on its own (another cell, fewer rows).
    const auto* view = qobject_cast<QAbstractItemView*>(parent());
    if (!openEditor || !view || view->indexWidget(openIndex) != openEditor) {
        openEditor = nullptr;
        return;
    }
    QWidget* editor = openEditor;
    openEditor = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void MoveGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool heading = index.row() == 0 || index.column() < TForm1::kInputColumn;
    if (heading) {
        option->backgroundBrush = option->palette.brush(QPalette::Button);
        option->displayAlignment = Qt::AlignCenter;
    }
    if (index.row() == 0 || (option->state & QStyle::State_Selected))
        option->font.setBold(true);
}

} // namespace pellix

void TForm1::SetUpGrid()
{
    advstrngrd1->setColumnCount(4);
    advstrngrd1->setColumnWidth(0, 40);
    advstrngrd1->setColumnWidth(1, 50);
    advstrngrd1->setColumnWidth(2, 50);
    advstrngrd1->setColumnWidth(3, 64);
    advstrngrd1->setRowCount(1);
    const QString headings[] = {QStringLiteral("行号"), QStringLiteral("初始"),
                                QStringLiteral("当前"), QStringLiteral("输入")};
    for (int column = 0; column < 4; ++column)
        SetCell(0, column, headings[column]);
}

void TForm1::SetCell(int row, int column, const QString& text)
{
    QTableWidgetItem* item = advstrngrd1->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        const bool input = row > 0 && column == kInputColumn;
        item->setFlags(input ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled);
        advstrngrd1->setItem(row, column, item);
    }
    item->setText(text);
}

QString TForm1::CellText(int row, int column) const
{
    const QTableWidgetItem* item = advstrngrd1->item(row, column);
    return item ? item->text() : QString();
}

void TForm1::UpdateGrid()
{
    const pellix::PositionList& history = game.history;
    const int steps = static_cast<int>(history.size());

    advstrngrd1->setRowCount(game.rowCount + 1);
    advstrngrd1->setRowHeight(0, 22);
    for (int i = 1; i <= game.rowCount; ++i) {
        SetCell(i, 0, QString::number(i));
        advstrngrd1->setRowHeight(i, 24);
    }
    if (steps > 0) {
        const pellix::Position& initial = *history.front();
        for (std::size_t j = 0; j < initial.size(); ++j)
            SetCell(static_cast<int>(j) + 1, 1, QString::number(initial[j]));
        const pellix::Position& latest = *history.back();
        for (std::size_t k = 0; k < latest.size(); ++k) {
            SetCell(static_cast<int>(k) + 1, 2, QString::number(latest[k]));
            SetCell(static_cast<int>(k) + 1, kInputColumn, QString::number(latest[k]));
        }
    }

    QStringList lines;
    QStringList items;
    for (int i = 0; i < steps; ++i) {
        lines << StepText(i);
        items << QStringLiteral("Step ") + QString::number(i);
    }
    {
        const QSignalBlocker blocker(cbb3);
        cbb3->clear();
        cbb3->addItems(items);
        cbb3->setCurrentIndex(steps - 1);
    }
    game.viewStep = cbb3->currentIndex();

    if (steps > 0 && game.IsGameOver()) {
        lines << QStringLiteral("游戏结束!!");
        lines << (game.PlayerLost() ? QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~")
                                    : QStringLiteral("玩家胜，你很牛，打败了电脑，恭喜~~"));
    }
    mmo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm1::cbb3Change(int index)
{
    game.viewStep = index;
    DrawBoard();
}
