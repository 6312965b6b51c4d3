#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <unordered_map>

namespace pellix {

class BoardView;

// The board: a list of its rows, named "牌桌"; its description is what the
// shown step did and who moves next, or the prompt before the first game.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardView* board);
    ~BoardAccessible() override;

    // The rows come first; after them the widgets shown on the board (the
    // result panel), so a hidden one does not count among the list's items.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The board now has after rows; it had before. Rows that went are told of
    // and forgotten, so no client holds on to them; new rows are told of.
    void RowCountChanged(int before, int after);

private:
    BoardView* Board() const;
    int Rows() const;
    QList<QWidget*> ShownWidgets() const;

    mutable std::unordered_map<int, QAccessible::Id> rows;
};

} // namespace pellix
