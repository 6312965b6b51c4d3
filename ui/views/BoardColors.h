#pragma once

#include <QColor>

namespace pellix {

// Colour arithmetic for what the board draws beside the cards, so that every
// card colour a player may choose still shows the last move and the preview.

// WCAG 2 contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// CIE 1976 colour difference (Delta E) in L*a*b*: about 2 is just noticeable,
// above 20 two colours are told apart at a glance.
double ColorDifference(const QColor& a, const QColor& b);

// The card colour, darkened where needed to a contrast of at least 4.5:1 on
// white (beyond the 3:1 for graphics), for the slots the shown step emptied.
QColor LastMoveMarkColor(const QColor& cardColor);

// The outline of the keys' choice: the focus mark's colour (the palette's
// highlight), darkened where needed to 4.5:1 on white like the last move's mark.
QColor ChoiceOutlineColor(const QColor& highlight);

// Cards about to be taken: half way from the card colour to white, or, for a
// colour too close to white for that to show, the card colour shaded darker.
QColor PreviewTint(const QColor& cardColor);

// The preview of a move after which the opponent can win: a grey apart from the
// card colour (a darker one beside grey cards) and from white.
QColor LosingMoveGrey(const QColor& cardColor);

// The grey of what stands beside the game: the prompt on the blank board and the
// computer's plate, at 5.9:1 against white.
inline const QColor kQuietGrey(100, 100, 100);

// Black or white, whichever reads better on the background (at least 4.5:1).
QColor TextColorOn(const QColor& background);

} // namespace pellix
