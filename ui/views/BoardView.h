#pragma once

#include "Position.h"
#include "Rule.h"
#include "Theory.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace pellix {

class BoardAnimation;
class GameSession;

// The picture area: shows its bitmap at the top left, unscaled. While the
// player may move, pointing at a card tints it and every card right of it, and
// a click picks that move; the keys choose a move the same way, outlined while
// the board has the keys, and Return plays it. The pointer's preview and the
// keys' choice are kept apart: the pointer passing over the board shows its
// own preview and then gives the choice back.
//
// It follows a game session: it shows the session's shown step, as far as the
// pace has faded it in, and takes moves only while the player may move there
// and the pace has settled; a press before that is used up.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    // The session it shows and the pace that fades new steps in.
    void Follow(const GameSession* session, const BoardAnimation* pace);
    void SetCardColor(const QColor& color);

    QImage& Bitmap() { return bitmap; }
    // Makes the bitmap as large as the widget, at the screen's pixel density.
    void ResizeBitmap();
    // A game started or changed under the player's hand: the board takes the
    // keys when it is the player's turn, once the steps being shown are seen.
    void TakeKeysOnPlayersTurn();
    // Takes the keys while a game goes on, whoever moves next.
    void TakeKeysInPlay();
    // Paints the picture of the shown step into the bitmap, and nothing else.
    void Redraw();
    // Keeps the foot of the board free of cards and words, for a bar over it;
    // the cards lie in the picture above it.
    void KeepFootFree(int pixels);
    QSize PictureSize() const { return size() - QSize(0, footRoom); }

    // The position the picture shows, and the game's first one; empty before
    // a game. Assistive technology reads the rows from these.
    const Position& ShownRows() const { return shownRows; }
    const Position& FirstRows() const { return firstRows; }
    // The player may take cards here now.
    bool IsPlayable() const { return playable; }
    // A game goes on at its latest step: the board takes moves (and clicks) there.
    bool IsInPlay() const { return inPlay; }
    // What the board previews: the card under the pointer, else the choice.
    std::optional<Move> Preview() const { return hover ? hover : choice; }
    // The move chosen with the keys (or shown by the hint); Return plays it.
    // While the board has the keys it is outlined, apart from the pointer's
    // tint and the hint's stripes.
    std::optional<Move> Choice() const { return choice; }
    // Whether the step list shows beside the board: looking back, the line
    // says to choose the last step there, else to click the board.
    void SetStepListShown(bool shown);
    // The rule the next game is played by: the blank board before the first
    // game names it, with how to begin (Prompt).
    void SetRuleToCome(Rule rule);
    QString Prompt() const;
    // The line under the caption as painted: the story of the shown step,
    // with the hint's sentence while it holds.
    QString LineUnderCaption() const;
    // What the previewed move is worth when move values are shown ("这步必胜"),
    // told by moveValueChanged and shown apart from the line, so it never
    // takes the story's place; empty when there is none.
    QString MoveValue() const { return moveValue; }
    // Whether the preview and the keys' choice say if their move wins, and the
    // rows that hold a winning move are marked.
    void ShowMoveValues(bool show);
    bool ShowsMoveValues() const { return showMoveValues; }
    // True when move, played on the position the player may move on, leaves the
    // opponent lost; nothing when move values are not shown or nothing may be played.
    std::optional<bool> MoveWins(std::optional<Move> move) const;
    // The same in words ("这步必胜" or "这步之后对手能赢"), or empty; as it
    // reads after a comma, following a row's name.
    QString MoveValueLine(std::optional<Move> move) const;
    // The rows that hold a winning move, marked while move values are shown;
    // none otherwise.
    std::vector<int> WinningRows() const;
    // The card under a point of the widget, as the move that takes it.
    std::optional<Move> MoveAt(QPoint point) const;
    // The row whose band of cards holds the point's height, or -1 (also when
    // nothing may be played).
    int RowAt(QPoint point) const;
    // True when the point lies in the gap between two cards of row that are
    // both on the table, where the pointer keeps that row's preview.
    bool InGapOfRow(QPoint point, int row) const;

Q_SIGNALS:
    void movePicked(pellix::Move move);
    // A click (or Return) while an earlier step is shown: the player wants the game back.
    void lookBackClicked();
    // What the board shows and what its keys chose, for whoever tells a screen
    // reader: the rows shown changed (they were before); the choice moved (it
    // was was); the keys came by Tab and stand on the choice's row; the keys
    // left; they chose to keep another count in the same row; move values were
    // turned on or off.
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
    // The blank board's prompt changed (the rule to come did).
    void promptChanged();
    // What the previewed move is worth changed (MoveValue).
    void moveValueChanged(const QString& value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The session changed what is shown: rows, whether moves are taken, the hint.
    void ShowSession();
    // The caption and the story of the shown step, in the language in use.
    void TellStep();
    // The position the picture shows, and the game's first one; both null
    // before a game. Assistive technology reads the rows from these.
    void SetShown(const Position* initial, const Position* shown);
    // The cards the player may take from, laid out for the game's first
    // position; both null when nothing may be played.
    void SetPlayable(const Position* initial, const Position* current);
    // While a game goes on at its latest step the board takes moves, also
    // while the computer is about to answer; reachable, it is a Tab stop
    // out of play too.
    void SetInPlay(bool inPlay, bool reachable);
    // Shows a move chosen elsewhere (the hint) as the choice.
    void SetPreview(std::optional<Move> move);
    void ShowHint();
    // Puts the keys' choice back on their row (or the nearest with cards) when
    // they played the last move and still act here, so Return plays at once.
    void StandKeysOnTheirRow();
    // What the preview is worth, where move values are shown; none for the
    // hint's move, which its own sentence tells.
    QString ValueLine() const;
    // The story, and the hint's sentence after it while the hint holds.
    QString StoryWithHint() const;
    // True (and the press used up) while the pace says no move may be played.
    bool PressUsedUp();
    // Sets the pointer's preview or the keys' choice, redrawing when what the
    // board previews changes.
    void ChangeHover(std::optional<Move> move);
    void ChangeChoice(std::optional<Move> move, bool byKeys);
    // The row the keys stood on last still holds cards.
    bool KeysRowHasCards() const;
    // The next row with cards after row in direction (+1 down, -1 up), or -1.
    int NextRowWithCards(int row, int direction) const;

    const GameSession* session = nullptr;
    const BoardAnimation* pace = nullptr;
    QColor cardColor;
    // The shown step's caption and the line under it, with how to come back
    // when looking back, made when the step changes rather than on every
    // hover and frame.
    QString caption;
    QString story;
    QString lookBack;
    QString moveValue;
    QImage bitmap;
    Position firstRows;
    Position shownRows;
    bool playable = false;
    bool inPlay = true;
    Position initial;
    Position current;
    std::optional<Move> hover;
    std::optional<Move> choice;
    bool showMoveValues = false;
    int footRoom = 0;
    bool stepListShown = true;
    Rule ruleToCome = Rule::LastCardLoses;
    bool choiceByKeys = false; // a choice made with the keys ends with the focus
    // The row the keys (or the hint) chose last, kept when the choice goes: the
    // keys start from it again, as a screen reader last said it.
    int keysRow = -1;
    bool keysPlayedLast = false; // the last move was played with the keys, not a click
    bool keysStayed = false; // the choice is where the keys stayed, no key has moved it
    int shownGame = 0; // the session's number of the game shown
    bool markFocus = false; // the focus came by the keys, not a click
    bool keysWanted = false; // the keys come once the steps being shown are seen
};

} // namespace pellix
