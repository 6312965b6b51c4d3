#include "WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace pellix {

void OpenWebAddress(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace pellix
