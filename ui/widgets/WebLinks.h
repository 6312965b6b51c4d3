#pragma once

class QString;
class QWidget;

namespace pellix {

// Opens a web page in the user's browser through the desktop's opener
// (xdg-open), or Qt's own way where there is none. A bare host name opens as an
// http page; anything that is not a web address is ignored. When no browser
// takes the page, a box over parent (once the opener has said so) gives the
// address to copy.
void OpenWebAddress(const QString& address, QWidget* parent = nullptr);

} // namespace pellix
