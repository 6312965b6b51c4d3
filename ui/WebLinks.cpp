#include "WebLinks.h"

#include "PlainMessage.h"

#include <QDesktopServices>
#include <QUrl>

namespace pellix {

void OpenWebAddress(const QString& address, QWidget* parent)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    if (QDesktopServices::openUrl(url))
        return;
    ShowPlainMessage(QMessageBox::Information, QStringLiteral("Pellix"),
                     QStringLiteral("无法打开浏览器，请手动访问：") + url.toString(), parent,
                     Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace pellix
