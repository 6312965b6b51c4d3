#pragma once

class QWidget;

namespace pellix {

// Shows or hides every control laid directly on parent except kept, which
// then has the room to itself.
void ShowAllBut(QWidget* parent, const QWidget* kept, bool shown);

} // namespace pellix
