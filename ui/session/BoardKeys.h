#pragma once

#include "Position.h"
#include "Theory.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace pellix {

class GameSession;

// The board's keys: the move they choose, the row and count they stand on,
// and what each key does there. The arrows choose a row (taking one card to
// begin with) and how many cards to keep in it, Home and End the first and
// last row with cards, Return plays the choice and Escape drops it; rows
// without cards are passed over. After the other side's move the keys that
// played stand on their row again, so the next Return plays there.
//
// It follows the session: the rows shown, the position the player may move
// on, the hint's move (shown as the choice), and whether a press may act yet;
// a press before that is used up. The board passes on its plain keys, its
// focus and its clicks, and draws the choice; the screen reader follows the
// signals. Every move picked on the board, by the keys or a click, leaves here.
class BoardKeys : public QObject
{
    Q_OBJECT

public:
    explicit BoardKeys(QObject* parent = nullptr);

    void Follow(const GameSession* session);

    // The position shown, and the game's first one; empty before a game.
    const Position& ShownRows() const { return shownRows; }
    const Position& FirstRows() const { return firstRows; }
    // The player may take cards now, from Current (empty otherwise).
    bool IsPlayable() const { return playable; }
    const Position& Current() const { return current; }
    // A game goes on at its latest step, also while the computer's answer is
    // being shown: the board takes moves (and clicks) there.
    bool IsInPlay() const { return inPlay; }
    // The move chosen with the keys, or shown by the hint; Return plays it.
    std::optional<Move> Choice() const { return choice; }
    // The board has the keyboard's focus.
    bool HasKeys() const { return hasKeys; }
    // The cards move takes are on the table to be taken.
    bool CanTake(std::optional<Move> move) const;

    // Whether a move is told as winning or not, and the rows that hold a
    // winning move are marked (显示胜负).
    void ShowMoveValues(bool show);
    bool ShowsMoveValues() const { return showMoveValues; }
    // True when move, played on Current, leaves the opponent lost; nothing
    // when move values are not shown or nothing may be played.
    std::optional<bool> MoveWins(std::optional<Move> move) const;
    // The same in words ("这步必胜" or "这步之后对手能赢"), or empty; as it
    // reads after a comma, following a row's name.
    QString MoveValueLine(std::optional<Move> move) const;
    // The rows that hold a winning move while move values are shown; none otherwise.
    std::vector<int> WinningRows() const;

    // A key pressed on the board with no modifier but the keypad's: true when
    // it was the board's to use (or used up while a press may not act yet).
    bool Press(int key);
    // The keys came to the board; come by Tab they stand on a row.
    void KeysCame(Qt::FocusReason reason);
    // The keys left; stillHeld where the board keeps the focus under a popup.
    // Their choice goes with them, unless they went into a menu they come back from.
    void KeysWent(Qt::FocusReason reason, bool stillHeld);
    // A card was clicked: its move is picked, and the keys' choice goes.
    void Pick(Move move);
    // A click while an earlier step is shown.
    void WantGameBack() { emit lookBackWanted(); }

Q_SIGNALS:
    // A move to play, picked by the keys or a click.
    void movePicked(pellix::Move move);
    // A click (or Return) while an earlier step is shown: the player wants the game back.
    void lookBackWanted();
    // A key or the focus moved the choice; the board draws it before
    // choiceChanged tells of it.
    void choiceMoved();
    // For whoever tells a screen reader: the rows shown changed (they were
    // before); the choice moved (it was was); the keys came by Tab and stand
    // on the choice's row; the keys left; they chose to keep another count in
    // the same row; move values were turned on or off.
    void shownRowsChanged(const pellix::Position& before);
    void choiceChanged(std::optional<pellix::Move> was);
    void keysArrived();
    void keysLeft();
    void keptCountChosen(pellix::Move choice);
    void moveValuesShownChanged(bool shown);
    // After the other side's move (or a take-back) the keys that played stand
    // on their row again, the choice back; an arrow past the first or last row
    // then chose that row as the keys' own.
    void choiceStayed();
    void keysChoseTheirRow();
    // A key of the board's did nothing: an arrow (or Home, End) past the
    // first or last row with cards, or any of them where nothing may be played.
    void keyDidNothing(int key);

private:
    // The session changed what is shown: the rows, whether moves are taken.
    void FollowSession();
    // The hint's move is shown as the choice; its going takes the choice along.
    void FollowHint();
    // Puts the choice back on the keys' row (or the nearest with cards) when
    // they played the last move and still act here, so Return plays at once.
    void StandOnTheirRow();
    // The keys choose move (none: they drop their choice).
    void Choose(std::optional<Move> move);
    // The gentlest move in row: one card taken.
    Move TakeOne(int row) const;
    // The row the keys stood on last still holds cards.
    bool KeysRowHasCards() const;
    // The next row with cards after row in direction (+1 down, -1 up), or -1.
    int NextRowWithCards(int row, int direction) const;
    // The keys' own row, else the first with cards; -1 when none has cards.
    int StartRow() const;

    const GameSession* session = nullptr;
    Position firstRows;
    Position shownRows;
    Position current;
    bool playable = false;
    bool inPlay = true;
    std::optional<Move> choice;
    bool hasKeys = false;
    bool showMoveValues = false;
    bool choiceByKeys = false; // a choice made with the keys ends with the focus
    // The row the keys (or the hint) chose last, kept when the choice goes: the
    // keys start from it again, as a screen reader last said it.
    int keysRow = -1;
    bool keysPlayedLast = false; // the last move was played with the keys, not a click
    bool keysStayed = false; // the choice is where the keys stayed, no key has moved it
    int shownGame = 0; // the session's number of the game shown
};

} // namespace pellix
