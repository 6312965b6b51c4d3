#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pellix {

// What a box that cannot open a page offers besides its address: a button
// (its text) that shows the same help another way.
struct OfflineHelp
{
    QString buttonText;
    std::function<void()> open;
};

// Opens a web page in the user's browser through the desktop's opener
// (xdg-open), or Qt's own way where there is none. A bare host name opens as an
// http page; anything that is not a web address is ignored. While the opener of
// an address still runs, choosing the address again starts no second one. When
// no browser takes the page, a box over parent (once the opener has said so)
// gives the address to copy, and offers the help given, if any.
void OpenWebAddress(const QString& address, QWidget* parent = nullptr,
                    const OfflineHelp& offline = {});

} // namespace pellix
