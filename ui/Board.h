#pragma once

#include "Position.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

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

// Paints the board: white slots for the initial cards, the shown step's cards
// in cardColor, and the caption on a band of that colour. Without an initial
// position the picture is plain white. A banner (the winner, at the end) is
// written large across the middle.
void PaintBoard(QImage& picture, const Position* initial, const Position* shown,
                const QColor& cardColor, const QString& caption, const QString& banner = QString());

// "Step <n> <side>: <counts>", every count followed by a blank.
QString StepText(const PositionList& history, int step, int firstMover);

// The picture area: shows its bitmap at the top left, unscaled.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    QImage& Bitmap() { return bitmap; }
    // Makes the bitmap as large as the widget, at the screen's pixel density.
    void ResizeBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap;
};

} // namespace pellix
