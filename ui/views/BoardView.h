#pragma once

#include "Position.h"
#include "Rule.h"
#include "Theory.h"
#include "session/BoardKeys.h"
#include "session/GameTexts.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace pellix {

class GameSession;

// The picture area: shows its bitmap at the top left, unscaled. While the
// player may move, pointing at a card tints it and every card right of it, and
// a click picks that move; the keys choose a move the same way (BoardKeys),
// outlined while the board has the keys. The pointer's preview and the keys'
// choice are kept apart: the pointer passing over the board shows its own
// preview and then gives the choice back.
//
// It follows a game session: it shows the session's shown step, as far as the
// pace has faded it in, and takes clicks only while the player may move there
// and the session has settled; a press before that is used up. Its keys, its
// focus and its clicks go to its BoardKeys, which picks the moves.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    // The session it shows; its keys follow it too.
    void Follow(const GameSession* session);
    void SetCardColor(const QColor& color);
    // The board's keys: the choice, the rows, the moves picked on the board.
    BoardKeys* Keys() { return keys; }
    const BoardKeys* Keys() const { return keys; }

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

    // What the keys know, as the board shows it (BoardKeys).
    const Position& ShownRows() const { return keys->ShownRows(); }
    const Position& FirstRows() const { return keys->FirstRows(); }
    bool IsPlayable() const { return keys->IsPlayable(); }
    bool IsInPlay() const { return keys->IsInPlay(); }
    std::optional<Move> Choice() const { return keys->Choice(); }
    void ShowMoveValues(bool show) { keys->ShowMoveValues(show); }
    bool ShowsMoveValues() const { return keys->ShowsMoveValues(); }
    std::optional<bool> MoveWins(std::optional<Move> move) const { return keys->MoveWins(move); }
    QString MoveValueLine(std::optional<Move> move) const { return keys->MoveValueLine(move); }
    std::vector<int> WinningRows() const { return keys->WinningRows(); }
    // What the board previews: the card under the pointer, else the keys' choice.
    std::optional<Move> Preview() const { return hover ? hover : keys->Choice(); }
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
    // The card under a point of the widget, as the move that takes it.
    std::optional<Move> MoveAt(QPoint point) const;
    // The row whose band of cards holds the point's height, or -1 (also when
    // nothing may be played).
    int RowAt(QPoint point) const;
    // True when the point lies in the gap between two cards of row that are
    // both on the table, where the pointer keeps that row's preview.
    bool InGapOfRow(QPoint point, int row) const;

Q_SIGNALS:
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
    // What the preview is worth, where move values are shown; none for the
    // hint's move, which its own sentence tells.
    QString ValueLine() const;
    // The story, and the hint's sentence after it while the hint holds.
    QString StoryWithHint() const;
    // Sets the pointer's preview, redrawing when what the board previews changes.
    void ChangeHover(std::optional<Move> move);

    const GameSession* session = nullptr;
    BoardKeys* keys = nullptr; // a child
    QColor cardColor;
    // The shown step's caption and the line under it, with how to come back
    // when looking back, made when the step changes rather than on every
    // hover and frame.
    StepWords words;
    QString moveValue;
    QImage bitmap;
    std::optional<Move> hover;
    int footRoom = 0;
    bool stepListShown = true;
    Rule ruleToCome = Rule::LastCardLoses;
    bool markFocus = false; // the focus came by the keys, not a click
    bool keysWanted = false; // the keys come once the steps being shown are seen
};

} // namespace pellix
