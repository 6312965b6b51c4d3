/*
 * Gives assistive tools the board as a list in which rows without a QObject stand before real
 * child widgets. A row's interface is made when first asked for and registered with Qt; the board
 * keeps the id and looks the interface up by it from then on. Rows store only their index, so
 * name, place and state are worked out from BoardKeys at every query. RowCountChanged has to
 * follow a change in the number of rows, or ids past the new end stay registered.
 */
#include "a11y/BoardAccessible.h"

#include "a11y/RowNames.h"
#include "session/BoardKeys.h"
#include "views/BoardGeometry.h"
#include "views/BoardView.h"

#include <QPointer>
#include <QWindow>

namespace pellix {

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
        // The index is checked against the rows shown now, so an interface still registered for a
        // row that has gone answers as invalid.
        return board && row < static_cast<int>(board->Keys()->ShownRows().size());
    }
    // The null object is how indexOfChild tells a row from a widget.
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
        const BoardKeys& keys = *board->Keys();
        // Without the keyboard focus the row is named as if nothing were chosen.
        return BoardRowName(keys, row, board->hasFocus() ? keys.Choice() : std::nullopt);
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid() || board->Keys()->FirstRows().empty())
            return {};
        // The row's band, from its first slot to its last, on the screen.
        const Position& firstRows = board->Keys()->FirstRows();
        // Measured from the first rows, not the shown ones, so the band keeps its size as cards
        // are taken. FirstRows must have an entry for this row.
        const BoardGeometry g = BoardGeometry::For(firstRows, board->PictureSize());
        const int cards = firstRows[static_cast<std::size_t>(row)];
        const QPoint first = g.CardTopLeft(row, 0);
        // A row of 5 cards spans slots 0 to 4; a row of 0 still gets slot 0.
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
        const std::optional<Move> choice = board->Keys()->Choice();
        const bool chosen = choice && choice->row == row;
        state.selected = chosen;
        state.focusable = board->focusPolicy() != Qt::NoFocus;
        // A chosen row stays selected when the board loses the focus, but is no longer focused.
        state.focused = chosen && board->hasFocus();
        return state;
    }

private:
    QPointer<BoardView> board;
    int row;
};

} // namespace

BoardAccessible::BoardAccessible(BoardView* board)
    : QAccessibleWidget(board, QAccessible::List)
{ }

BoardAccessible::~BoardAccessible()
{
    // No QObject's destruction would release these interfaces, so they are deleted here by id.
    for (const auto& [row, id] : rows)
        QAccessible::deleteAccessibleInterface(id);
}

int BoardAccessible::childCount() const
{
    return Rows() + static_cast<int>(ShownWidgets().size());
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // With 4 rows and one shown widget, indexes 0 to 3 are rows, 4 is the widget and 5 gives null.
    if (index >= Rows())
        return QAccessible::queryAccessibleInterface(ShownWidgets().at(index - Rows()));
    auto known = rows.find(index);
    // Registered once per row, so repeated calls return the same interface and the id a client
    // holds stays good. Qt's registry owns it.
    if (known == rows.end()) {
        auto* row = new BoardRowAccessible(Board(), index);
        known = rows.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
    }
    return QAccessible::accessibleInterface(known->second);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child->object()) {
        const int widget
            = static_cast<int>(ShownWidgets().indexOf(qobject_cast<QWidget*>(child->object())));
        return widget < 0 ? -1 : Rows() + widget;
    }
    for (const auto& [row, id] : rows) {
        // A row past the present end may still be registered until RowCountChanged runs; it has no
        // index.
        if (QAccessible::accessibleInterface(id) == child)
            return row < Rows() ? row : -1;
    }
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Widgets are tried first, because they lie over the rows.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
        return widget;
    for (int row = 0; row < Rows(); ++row) {
        QAccessibleInterface* candidate = child(row);
        if (candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    const std::optional<Move> choice = Board()->Keys()->Choice();
    if (!Board()->hasFocus() || !choice)
        return nullptr;
    return child(choice->row);
}

void BoardAccessible::RowCountChanged(int before, int after)
{
    // Going from 5 rows to 3 drops rows 3 and 4, if they were ever asked for. The event goes out
    // before the deletion, while the id still leads to an interface.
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
    // Going from 3 rows to 5 makes and reports rows 3 and 4; when rows went, this loop does not
    // run.
    for (int row = before; row < after; ++row) {
        QAccessibleEvent made(child(row), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

BoardView* BoardAccessible::Board() const
{
    return static_cast<BoardView*>(widget());
}

int BoardAccessible::Rows() const
{
    return static_cast<int>(Board()->Keys()->ShownRows().size());
}

QList<QWidget*> BoardAccessible::ShownWidgets() const
{
    QList<QWidget*> shown;
    for (QWidget* child : Board()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden, unlike a test for visibility, still counts a child while the board's own
        // window is not shown.
        if (!child->isHidden() && !child->isWindow())
            shown << child;
    }
    return shown;
}

} // namespace pellix
