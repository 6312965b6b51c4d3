#pragma once

#include "views/SpinEditor.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

namespace pellix {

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

} // namespace pellix
