#pragma once

#include <QMargins>
#include <QObject>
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

// Runs fit now, and once more when the window manager has framed the window:
// before that a window's frame, and so the room it needs, is not known.
void FitNowAndOnceFramed(QWidget* window, std::function<void()> fit);

// The one owner of the main window's fit to its screen. On a screen smaller
// than the window, the window takes the screen's room and its client area
// gives way, from its usual minimum down to at most a floor width (a panel
// that leaves less gives way instead). It also decides how much room a panel
// docked beside the board takes, and where one with no room beside it floats.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // The room a panel gets beside the board.
    struct PanelRoom
    {
        bool floats = false; // no room beside a playable board: it floats over it
        int grow = 0; // what the window grows by for it
        int width = 0; // the panel's own width, docked
        int windowWidth = 0; // the window's width once it has grown
    };

    // floorWidth: the controls and the narrowest board worth playing on.
    ScreenFit(QMainWindow* window, QSize usualMinimum, int floorWidth);

    // Puts the window, about to be shown for the first time, in the middle of
    // its screen and fits it, now and once the window manager has framed it.
    void CentreOnFirstShow();
    // Fits the window to its screen. panelWidth: the room a panel just docked
    // beside the client takes, which the layout may not show yet.
    void Fit(int panelWidth = -1);
    // The room for a panel readable at readable and best at preferred wide,
    // docked beside the board, next to otherWidth already docked (0: none).
    PanelRoom RoomForPanel(int readable, int preferred, int otherWidth, bool otherDocked) const;
    // Where a floating panel of the preferred width lies: at the right of the
    // screen, as tall as the window, whole on the screen.
    QRect FloatingPanelPlace(int preferred) const;
    // The handle between the panels and the board.
    int HandleWidth() const;

private:
    QMainWindow* window;
    QSize usualMinimum;
    int floorWidth;
};

} // namespace pellix
