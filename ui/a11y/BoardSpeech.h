#pragma once

#include "Position.h"
#include "Theory.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace pellix {

class Announcer;
class BoardKeys;

// The board to a screen reader: turns what the board's keys chose into focus
// and name events of its rows, and says what a screen reader would not speak.
// It follows the keys (BoardKeys) and asks nothing of the board, which it
// names only as the object the events are of.
// The keyboard choice is followed as the focused row; a row that changed its
// name (its count, or the count the keys keep) is told so; a new number of
// rows is a new list. Where the focus would come again to the row it is on
// (after a move, the row keeps it), which a screen reader does not speak, the
// row is said instead, as is a new count kept in the same row. Where the keys
// stayed on their row after the other side's move, its new name is told.
class BoardSpeech : public QObject
{
    Q_OBJECT

public:
    BoardSpeech(QObject* board, const BoardKeys* keys, Announcer* announcer);

private:
    void ShownRowsChanged(const Position& before);
    void ChoiceChanged(std::optional<Move> was);
    void KeysArrived();
    void ChoiceStayed();
    void KeptCountChosen(Move choice);
    void MoveValuesShown();
    void KeyDidNothing(int key);
    // Gives the chosen row a screen reader's focus, or says it where it has it.
    void FocusChoiceRow();
    void RowNameChanged(int row);

    QObject* board;
    QPointer<const BoardKeys> keys;
    QPointer<Announcer> announcer;
    int focusedRow = -1; // the row last given a screen reader's focus, while the board has it
};

} // namespace pellix
