#pragma once

#include <QObject>
#include <QPointer>

namespace pellix {

class Announcer;
class MoveGridView;

// The move grid to a screen reader: entering it by the keys gives its cell a
// screen reader's focus, so the row and the column are read; an arrow key that
// leaves the cursor where it was says the cell again, with why; a count the
// row's bounds changed says what it became.
class GridSpeech : public QObject
{
    Q_OBJECT

public:
    GridSpeech(MoveGridView* grid, Announcer* announcer);

private:
    void Entered();
    void FocusCurrentCell();
    void CursorStayed(int key);
    void CountClamped(int row, qint64 limit, bool aboveMost);
    // "第 2 行，输入 5": the current cell with its row.
    QString CurrentCell() const;

    QPointer<MoveGridView> grid;
    QPointer<Announcer> announcer;
};

} // namespace pellix
