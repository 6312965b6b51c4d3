#pragma once

class QWidget;

namespace pellix {

// Escape and Ctrl+W close (hide) a window or panel that only shows something,
// from wherever the focus is inside it.
void AddCloseKeys(QWidget* window);

} // namespace pellix
