#include "views/MoveGridDelegate.h"

#include "views/Colors.h"
#include "widgets/HeadingHeader.h"

#include <QAbstractItemView>
#include <QApplication>

namespace pellix {

namespace {

// Text selected in an editor takes the application's selection colours, not
// the pale ones the grid marks its chosen cells with. (Set here rather than by
// a style sheet on the grid: a sheet has every part of the grid polished and
// painted through the slower sheet style, from the first picture on.)
void UseApplicationSelection(QWidget* editor)
{
    QPalette colors = editor->palette();
    const QPalette application = QApplication::palette(editor);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            colors.setColor(group, role, application.color(group, role));
    }
    editor->setPalette(colors);
}

} // namespace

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
    if (editor) {
        // What a screen reader calls the field being typed in.
        //: The editor of the grid's input cell. %1: the row, from 1.
        editor->setAccessibleName(tr("第 %1 行的新张数").arg(index.row() + 1));
        UseApplicationSelection(editor);
    }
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

} // namespace pellix
