#pragma once

class QString;

namespace pellix {

// Opens a web page in the user's browser. A bare host name opens as an http page;
// anything that is not a web address is ignored, and so is a failure to open.
void OpenWebAddress(const QString& address);

} // namespace pellix
