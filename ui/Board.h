#pragma once

#include "Position.h"
#include "Theory.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace pellix {

// Where the cards stand for a game's initial position on a picture of a given
// size; the drawing and anything that needs a card's place use this one helper.
struct BoardGeometry
{
    int cardWidth = 0;
    int cardHeight = 0;
    int marginX = 0;
    int marginY = 0;

    static BoardGeometry For(const Position& initial, QSize picture);
    QPoint CardTopLeft(int row, int card) const;
};

// What one picture of the board shows.
struct BoardPicture
{
    const Position* initial = nullptr; // step 0: the slots; none, a white picture
    const Position* shown = nullptr; // the cards on the table
    const Position* previous = nullptr; // the step before: the slots it emptied stand out
    QColor cardColor;
    QString caption;
    QString story; // under the caption: what the step did and who moves next
    QString prompt; // in the middle of a board without a game
    std::optional<Move> preview; // the cards this move would take, tinted
    // How far the cards the step took have faded out, from 0 (still there)
    // to 1: the picture of the step itself.
    double fade = 1.0;
};

// Paints the board: white slots for the initial cards, the shown step's cards
// in the card colour, the caption on a band of that colour and the story line
// under it.
void PaintBoard(QImage& picture, const BoardPicture& board);

// "Step <n> <side>: <counts>", every count followed by a blank.
QString StepText(const PositionList& history, int step, int firstMover);

// The line under the caption: what step did and who moves next, with a note
// when the player is looking back at it.
QString StoryText(const PositionList& history, int step, int firstMover, bool lookingBack);

// The picture area: shows its bitmap at the top left, unscaled. While the
// player may move, pointing at a card (or choosing with the keys) previews
// taking it and every card right of it, and a click (or Return) picks that move.
// The pointer's preview and the keys' choice are kept apart: the pointer
// passing over the board shows its own preview and then gives the choice back.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    QImage& Bitmap() { return bitmap; }
    // Makes the bitmap as large as the widget, at the screen's pixel density.
    void ResizeBitmap();

    // The position the picture shows, and the game's first one; both null
    // before a game. Assistive technology reads the rows from these.
    void SetShown(const Position* initial, const Position* shown);
    const Position& ShownRows() const { return shownRows; }
    const Position& FirstRows() const { return firstRows; }
    // The cards the player may take from, laid out for the game's first
    // position; both null when nothing may be played.
    void SetPlayable(const Position* initial, const Position* current);
    bool IsPlayable() const { return playable; }
    // While a game goes on at its latest step the board is a Tab stop, also
    // while the computer is about to answer. Taken out of play with the focus,
    // it hands the focus on to the next control.
    void SetInPlay(bool inPlay);
    bool IsInPlay() const { return inPlay; }
    // What the board previews: the card under the pointer, else the choice.
    std::optional<Move> Preview() const { return hover ? hover : choice; }
    // The move chosen with the keys (or shown by the hint); Return plays it.
    std::optional<Move> Choice() const { return choice; }
    // Shows a move chosen elsewhere (the hint) as the choice, from the next
    // drawing on, which keeps it only while the player may make it; no signal.
    void SetPreview(std::optional<Move> move);
    // The card under a point of the widget, as the move that takes it.
    std::optional<Move> MoveAt(QPoint point) const;
    // The row whose band of cards holds the point's height, or -1 (also when
    // nothing may be played).
    int RowAt(QPoint point) const;
    // True when the point lies in the gap between two cards of row that are
    // both on the table, where the pointer keeps that row's preview.
    bool InGapOfRow(QPoint point, int row) const;

Q_SIGNALS:
    void previewChanged();
    void movePicked(pellix::Move move);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Sets the pointer's preview or the keys' choice, with one signal when
    // what the board previews changes.
    void ChangeHover(std::optional<Move> move);
    void ChangeChoice(std::optional<Move> move, bool byKeys);
    // Tells assistive technology where the choice went from was.
    void AnnounceChoice(std::optional<Move> was);
    // The next row with cards after row in direction (+1 down, -1 up), or -1.
    int NextRowWithCards(int row, int direction) const;

    QImage bitmap;
    Position firstRows;
    Position shownRows;
    bool playable = false;
    bool inPlay = true;
    Position initial;
    Position current;
    std::optional<Move> hover;
    std::optional<Move> choice;
    bool choiceByKeys = false; // a choice made with the keys ends with the focus
    bool markFocus = false; // the focus came by the keys, not a click
};

} // namespace pellix
