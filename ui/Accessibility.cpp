#include "Accessibility.h"

#include "Announcer.h"
#include "Board.h"
#include "ResultPanel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QWindow>

#include <unordered_map>

namespace pellix {

QString RowAccessibleName(int row, int count, const std::optional<int>& keep,
                          const QString& value)
{
    QString name = QStringLiteral("第 %1 行：%2 张").arg(row + 1).arg(count);
    if (count == 0)
        name += QStringLiteral("，空");
    if (keep)
        name += QStringLiteral("，留 %1 张").arg(*keep);
    if (keep && !value.isEmpty())
        name += QStringLiteral("，") + value;
    return name;
}

QString ChosenRowName(const BoardView& board, Move choice)
{
    return RowAccessibleName(choice.row, board.ShownRows()[static_cast<std::size_t>(choice.row)],
                             choice.keep, board.MoveValueLine(choice));
}

namespace {

// One row of the board, as a child of the board's interface. Rows are not
// objects of their own, so the board's interface keeps them.
class BoardRowAccessible : public QAccessibleInterface
{
public:
    BoardRowAccessible(BoardView* board, int row)
        : board(board)
        , row(row)
    { }

    bool isValid() const override
    {
        return board && row < static_cast<int>(board->ShownRows().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(board);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const std::optional<Move> choice = board->hasFocus() ? board->Choice() : std::nullopt;
        if (choice && choice->row == row)
            return ChosenRowName(*board, *choice);
        return RowAccessibleName(row, board->ShownRows()[static_cast<std::size_t>(row)]);
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid() || board->FirstRows().empty())
            return {};
        // The row's band, from its first slot to its last, on the screen.
        const BoardGeometry g = BoardGeometry::For(board->FirstRows(), board->size());
        const int cards = board->FirstRows()[static_cast<std::size_t>(row)];
        const QPoint first = g.CardTopLeft(row, 0);
        const QPoint last = g.CardTopLeft(row, std::max(0, cards - 1));
        const QRect band(first, QPoint(last.x() + g.cardWidth, first.y() + g.cardHeight));
        return QRect(board->mapToGlobal(band.topLeft()), band.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        const std::optional<Move> choice = board->Choice();
        const bool chosen = choice && choice->row == row;
        state.selected = chosen;
        state.focusable = board->focusPolicy() != Qt::NoFocus;
        state.focused = chosen && board->hasFocus();
        return state;
    }

private:
    QPointer<BoardView> board;
    int row;
};

// The board: a list of its rows, named "牌桌"; its description is what the
// shown step did and who moves next, or the prompt before the first game.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardView* board)
        : QAccessibleWidget(board, QAccessible::List)
    { }
    ~BoardAccessible() override
    {
        for (const auto& [row, id] : rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The rows come first; after them the widgets shown on the board (the
    // result panel), so a hidden one does not count among the list's items.
    int childCount() const override { return Rows() + static_cast<int>(ShownWidgets().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= Rows())
            return QAccessible::queryAccessibleInterface(ShownWidgets().at(index - Rows()));
        auto known = rows.find(index);
        if (known == rows.end()) {
            auto* row = new BoardRowAccessible(Board(), index);
            known = rows.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
        }
        return QAccessible::accessibleInterface(known->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object()) {
            const int widget
                = static_cast<int>(ShownWidgets().indexOf(qobject_cast<QWidget*>(child->object())));
            return widget < 0 ? -1 : Rows() + widget;
        }
        for (const auto& [row, id] : rows) {
            if (QAccessible::accessibleInterface(id) == child)
                return row < Rows() ? row : -1;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
            return widget;
        for (int row = 0; row < Rows(); ++row) {
            QAccessibleInterface* candidate = child(row);
            if (candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const std::optional<Move> choice = Board()->Choice();
        if (!Board()->hasFocus() || !choice)
            return nullptr;
        return child(choice->row);
    }

    // The board now has rows rows; it had before. Rows that went are told of
    // and forgotten, so no client holds on to them; new rows are told of.
    void RowCountChanged(int before, int after)
    {
        for (auto known = rows.begin(); known != rows.end();) {
            if (known->first < after) {
                ++known;
                continue;
            }
            if (QAccessibleInterface* row = QAccessible::accessibleInterface(known->second)) {
                QAccessibleEvent gone(row, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&gone);
            }
            QAccessible::deleteAccessibleInterface(known->second);
            known = rows.erase(known);
        }
        for (int row = before; row < after; ++row) {
            QAccessibleEvent made(child(row), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        }
    }

private:
    BoardView* Board() const { return static_cast<BoardView*>(widget()); }
    int Rows() const { return static_cast<int>(Board()->ShownRows().size()); }
    QList<QWidget*> ShownWidgets() const
    {
        QList<QWidget*> shown;
        for (QWidget* child : Board()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->isWindow())
                shown << child;
        }
        return shown;
    }

    mutable std::unordered_map<int, QAccessible::Id> rows;
};

// A drop-down list named by its label ("行数"), its value the item it shows.
// Qt names a list by its value on Linux and leaves the label to a relation,
// which not every screen reader follows.
// Its value is also its text: Orca reads a list's value from its text where the
// list offers no selection to ask.
class LabelledComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelledComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text: what the list shows, read only.
    QString text(int startOffset, int endOffset) const override
    {
        return Box()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // Its accessible name or its label's text; a list without either
            // is known by what it shows.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? Box()->currentText() : name;
        }
        case QAccessible::Value:
            return Box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return Box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QAbstractItemView* view = Box()->view();
        if (index != 0 || !view)
            return nullptr;
        // The list that drops down is named after the list it belongs to.
        if (view->accessibleName().isEmpty())
            view->setAccessibleName(text(QAccessible::Name) + QStringLiteral("：选项"));
        return QAccessible::queryAccessibleInterface(view);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expandable = true;
        state.expanded = Box()->view() && Box()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // The end of a game is an alert: a screen reader says it as it appears.
    if (auto* panel = qobject_cast<ResultPanel*>(object);
        panel && className == QLatin1String(ResultPanel::staticMetaObject.className()))
        return new QAccessibleWidget(panel, QAccessible::AlertMessage);
    // A line across a panel separates; it is no frame of a window.
    if (auto* frame = qobject_cast<QFrame*>(object); frame && className == QLatin1String("QFrame")
        && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(frame, QAccessible::Separator);
    // Said as it shows, and without its role name inside the status bar.
    if (auto* announcer = qobject_cast<Announcer*>(object);
        announcer && className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    if (auto* board = qobject_cast<BoardView*>(object);
        board && className == QLatin1String(BoardView::staticMetaObject.className()))
        return new BoardAccessible(board);
    if (auto* box = qobject_cast<QComboBox*>(object);
        box && className == QLatin1String("QComboBox") && !box->isEditable())
        return new LabelledComboBoxAccessible(box);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

void AnnounceRowNameChanged(BoardView* board, int row)
{
    QAccessibleEvent event(board, QAccessible::NameChanged);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void AnnounceRowCountChanged(BoardView* board, int before, int after)
{
    if (auto* rows = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board)))
        rows->RowCountChanged(before, after);
}

void AnnounceChoiceFocus(BoardView* board, int row)
{
    QAccessibleEvent event(board, QAccessible::Focus);
    if (row >= 0)
        event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace pellix
