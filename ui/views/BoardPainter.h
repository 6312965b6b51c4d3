#pragma once

#include "Position.h"
#include "Theory.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace pellix {

// What one picture of the board shows.
struct BoardPicture
{
    const Position* initial = nullptr; // step 0: the slots; none, a white picture
    const Position* shown = nullptr; // the cards on the table
    const Position* previous = nullptr; // the step before: the slots it emptied stand out
    QColor cardColor;
    QString caption;
    QString story; // under the caption: what the step did and who moves next
    // After the story: the hint's sentence and how to come back; they give
    // way first where room is short.
    QString lookBack;
    QString prompt; // in the middle of a board without a game
    // Three marks on the cards a move would take, each its own look, as they
    // may stand on the same cards: the pointer's preview tints them; the keys'
    // choice, while the board has the keys, is outlined as one group outside
    // their slots; the hint stripes them (a missed puzzle, every winning move).
    std::optional<Move> preview;
    bool previewLoses = false; // the preview in grey: the opponent can win after it
    std::optional<Move> choice;
    QColor choiceColor; // the outline: the focus mark's colour, as the keys act here
    std::vector<Move> hints;
    std::vector<int> winningRows; // marked at their left edge: a move there wins
    int footRoom = 0; // the picture's foot left blank, where a bar lies over the board
    // How far the cards the step took have faded out, from 0 (still there)
    // to 1: the picture of the step itself.
    double fade = 1.0;
};

// Paints the board: white slots for the initial cards, the shown step's cards
// in the card colour, the caption on a band of that colour and the story line
// under it. No word is cut at the picture's edge: a caption too wide takes
// smaller type, and the story breaks into lines between its phrases.
void PaintBoard(QImage& picture, const BoardPicture& board);

// The board's words as PaintBoard lays them out on a picture of size: each
// line with its place and type.
struct BoardWords
{
    struct Line
    {
        QString text;
        QRect place;
        QFont font;
    };
    std::vector<Line> caption;
    std::vector<Line> story;
};
BoardWords LayOutWords(const BoardPicture& board, QSize size, const QPaintDevice* device);

// The about box's logo: a small board of the standard start after two moves.
QImage MakeLogo(QSize size);

} // namespace pellix
