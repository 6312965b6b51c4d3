#pragma once

namespace pellix {

// What a screen reader gets beyond Qt's own: the board as a list of its rows,
// the end of a game as an alert, the announcer as a notification, separators,
// the drop-down lists named by their labels rather than by the value they
// show, and the main window without the tab bar its panels leave parked; and
// menus whose disabled items the arrow keys reach. Installed once by the
// application.
void InstallAccessibility();

} // namespace pellix
