#pragma once

#include "Position.h"

#include <QPoint>
#include <QSize>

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

} // namespace pellix
