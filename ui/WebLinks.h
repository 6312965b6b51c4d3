#pragma once

class QString;
class QWidget;

namespace pellix {

// Opens a web page in the user's browser. A bare host name opens as an http page;
// anything that is not a web address is ignored. When no browser takes the page,
// a box over parent gives the address to copy.
void OpenWebAddress(const QString& address, QWidget* parent = nullptr);

} // namespace pellix
