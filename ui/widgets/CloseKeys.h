#pragma once

#include <functional>

class QWidget;

namespace pellix {

// Escape and Ctrl+W close (hide) a window or panel that only shows something,
// from wherever the focus is inside it; close, where given, does the closing.
void AddCloseKeys(QWidget* window, std::function<void()> close = {});

} // namespace pellix
