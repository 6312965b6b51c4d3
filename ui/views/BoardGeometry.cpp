/*
 * Fits a grid of equal cards, half a card apart, between margins of a tenth of the picture;
 * CardTopLeft relies on the sizes For worked out.
 */
#include "views/BoardGeometry.h"

#include <algorithm>

namespace pellix {

namespace {

// Truncated toward zero, as every board measure is.
int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace

BoardGeometry BoardGeometry::For(const Position& initial, QSize picture)
{
    const int rows = static_cast<int>(initial.size());
    int longest = 0;
    for (std::int32_t count : initial)
        longest = std::max(longest, static_cast<int>(count));

    BoardGeometry g;
    // With no cards the divisor would be -0.5 and the sizes negative; here they stay 0.
    if (rows > 0 && longest > 0) {
        // Seven cards and six half-card gaps span 10 widths, so a picture 300 wide gives 240 / 10
        // = 24.
        g.cardWidth = Trunc(0.8 * picture.width() / (longest + 0.5 * (longest - 1)));
        g.cardHeight = Trunc(0.8 * picture.height() / (rows + 0.5 * (rows - 1)));
    }
    g.marginX = Trunc(0.1 * picture.width());
    g.marginY = Trunc(0.1 * picture.height());
    return g;
}

QPoint BoardGeometry::CardTopLeft(int row, int card) const
{
    return QPoint(Trunc((card + 0.5 * card) * cardWidth + marginX),
                  Trunc((row + 0.5 * row) * cardHeight + marginY));
}

} // namespace pellix
