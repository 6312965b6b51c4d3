#pragma once

// Every text a window shows a player or tells a screen reader, for the tests
// that find a language's words, or another's, in it.

#include "UiTestSupport.h"
#include "panels/GameFlowStrip.h"
#include "widgets/ReadingText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace pellix::testing {

// The texts, each as "where: text".
struct ShownTexts
{
    QStringList found;

    void Add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            found << where + QStringLiteral(": ") + text;
    }

    // A widget's own texts, what a screen reader is told of it and its parts
    // (cells, items), its model's headings and cells.
    void AddWidget(const QWidget* widget)
    {
        const QString where = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        if (widget->isWindow() || qobject_cast<const QDockWidget*>(widget))
            Add(where + QStringLiteral(" title"), widget->windowTitle());
        Add(where + QStringLiteral(" tooltip"), widget->toolTip());
        Add(where + QStringLiteral(" status tip"), widget->statusTip());
        // A view's parts are its model's cells, below; as parts only those
        // scrolled into view would count.
        AddAccessible(where, QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)),
                      qobject_cast<const QAbstractItemView*>(widget) ? 2 : 0);
        if (auto* label = qobject_cast<const QLabel*>(widget))
            Add(where, label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            Add(where, button->text());
        if (auto* group = qobject_cast<const QGroupBox*>(widget))
            Add(where, group->title());
        if (auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                Add(where, list->itemText(i));
        }
        if (auto* text = qobject_cast<const QPlainTextEdit*>(widget))
            Add(where, text->toPlainText());
        // Lines broken between phrases where the width has them broken.
        if (auto* text = qobject_cast<const ReadingText*>(widget))
            Add(where, text->Text());
        else if (auto* text = qobject_cast<const QTextEdit*>(widget))
            Add(where, text->toPlainText());
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget))
            AddModel(where, view->model());
        if (auto* strip = qobject_cast<const GameFlowStrip*>(widget)) {
            for (int step = 1; step <= static_cast<int>(strip->PlayerAhead().size()); ++step)
                Add(where + QStringLiteral(" cell"), strip->CellTip(step));
        }
    }

    // A menu item, and the items of its menu.
    void AddAction(const QString& where, const QAction* action)
    {
        const QString name = where + QStringLiteral(" > ") + action->objectName();
        Add(name, action->text());
        Add(name + QStringLiteral(" tooltip"), action->toolTip());
        Add(name + QStringLiteral(" status tip"), action->statusTip());
        if (const QMenu* menu = action->menu()) {
            for (const QAction* item : menu->actions())
                AddAction(name, item);
        }
    }

    // root and what it holds that is not hidden (a tab behind another counts).
    static ShownTexts Of(const QWidget* root)
    {
        ShownTexts texts;
        texts.AddWidget(root);
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isHidden() && widget->isVisibleTo(root))
                texts.AddWidget(widget);
        }
        return texts;
    }

    // The texts with Chinese in them, the words allowed (names) aside.
    QStringList WithChinese(const QStringList& allowed = {}) const
    {
        QStringList chinese;
        for (const QString& text : found) {
            QString rest = text;
            for (const QString& word : allowed)
                rest.remove(word);
            if (HasChinese(rest))
                chinese << text;
        }
        return chinese;
    }

private:
    void AddAccessible(const QString& where, QAccessibleInterface* node, int depth)
    {
        if (!node || depth > 2)
            return;
        Add(where + QStringLiteral(" name"), node->text(QAccessible::Name));
        Add(where + QStringLiteral(" description"), node->text(QAccessible::Description));
        // The widgets are walked on their own; their parts (cells, items) here.
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child && !child->object())
                AddAccessible(where, child, depth + 1);
        }
    }

    void AddModel(const QString& where, const QAbstractItemModel* model)
    {
        if (!model)
            return;
        for (Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
            const int count = side == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int i = 0; i < count; ++i) {
                for (int role :
                     {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                    Add(where + QStringLiteral(" heading"),
                        model->headerData(i, side, role).toString());
            }
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                 int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)})
                    Add(where + QStringLiteral(" cell"), cell.data(role).toString());
            }
        }
    }
};

} // namespace pellix::testing
