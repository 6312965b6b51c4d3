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
// gives way, from its usual minimum down to at most a floor width: the
// controls and the narrowest board worth playing on, or the board alone while
// a panel has the controls' room. It also decides how much room the panels
// docked beside the board take, and whether they take the controls' room.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // How wide a panel reads: best, at least in its full form, and at least in
    // its compact form.
    struct PanelWidths
    {
        int preferred = 0;
        int readable = 0;
        int compact = 0;
    };
    // The room the panels get at the right of the board.
    struct PanelRoom
    {
        bool takesControls = false; // no room beside the controls: the panels take theirs
        int width = 0; // the panels' own width, docked
        int windowWidth = 0; // the window's width for them
    };

    // controlsWidth: the column of controls left of the board; boardFloor: the
    // narrowest board worth playing on, with its margins.
    ScreenFit(QMainWindow* window, QSize usualMinimum, int controlsWidth, int boardFloor);

    // Puts the window, about to be shown for the first time, in the middle of
    // its screen and fits it, now and once the window manager has framed it.
    void CentreOnFirstShow();
    // Fits the window to its screen. panelWidth: the room the panels just docked
    // beside the client take, with their handle, which the layout may not show yet.
    void Fit(int panelWidth = -1);
    // Whether the controls show beside the board; without them the board alone needs room.
    void SetControlsShown(bool shown) { controlsShown = shown; }
    // The room for panels of these widths beside the board, in a window whose
    // client is baseWidth wide without them (and with the controls).
    PanelRoom RoomForPanels(PanelWidths widths, int baseWidth) const;
    // The handle between the panels and the board.
    int HandleWidth() const;
    int ControlsWidth() const { return controlsWidth; }
    // Whether the last fit knew the frame the window manager put around the
    // window. Until then the window has a size made for a guessed frame, and
    // it changes once the real one is known.
    bool FittedToItsFrame() const { return fittedToFrame; }

private:
    // The widest the window's client can be on its screen.
    int ClientRoom() const;

    QMainWindow* window;
    QSize usualMinimum;
    int controlsWidth;
    int boardFloor;
    bool controlsShown = true;
    bool fittedToFrame = false;
};

} // namespace pellix
