#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QMainWindow;
class QWidget;

namespace pellix {

// The frame moved, and shrunk where it is larger, so that it lies wholly inside
// available; where it must go over an edge, the right and bottom give way so the
// title bar and the menu stay in reach.
QRect FitInside(QRect frame, const QRect& available);

// The frame a window manager puts around a top-level window, or, before it
// has, room for a usual one.
QMargins FrameMargins(const QWidget* window);

// Keeps a shown top-level window whole on the available area of its screen,
// shrinking it where the screen is smaller (as far as its minimum size allows).
void KeepOnScreen(QWidget* window);

// On a screen smaller than a main window, the window takes the screen's room and
// its client area gives way, from its usual minimum down to at most floor (in
// width; a panel that leaves less gives way instead). panelWidth: the room a
// panel just docked beside the client takes, which the layout may not show yet.
void FitMainWindow(QMainWindow* window, QSize usualMinimum, int floorWidth, int panelWidth = -1);

// Puts a window about to be shown for the first time in the middle of its
// screen, then fits it as FitNowAndOnceFramed does.
void CentreAndFit(QWidget* window, std::function<void()> fit);

// Runs fit now, and once more when the window manager has framed the window:
// before that a window's frame, and so the room it needs, is not known.
void FitNowAndOnceFramed(QWidget* window, std::function<void()> fit);

} // namespace pellix
