#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace pellix {

class CompanionDock;

// Opens and closes the panels beside the board: at the right of the main
// window, tabbed together. The first time, the window grows by the panel's
// width as far as the screen has room; beyond that the panel takes its room
// from the board, but leaves it boardFloor wide beside the controls, or floats.
class SidePanels : public QObject
{
    Q_OBJECT

public:
    // fit: keeps the window on its screen, given the room a panel just docked takes.
    SidePanels(QMainWindow* window, int boardFloor, std::function<void(int)> fit);

    // Opens dock (open) or closes it; item is its menu item, other the other panel.
    void Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open);

private:
    QMainWindow* window;
    int boardFloor;
    std::function<void(int)> fit;
    bool widened = false; // the window grew once to make room for a panel
};

} // namespace pellix
