#include "WebLinks.h"

#include <QDesktopServices>
#include <QMessageBox>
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
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pellix"),
                    QStringLiteral("无法打开浏览器，请手动访问：") + url.toString(),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace pellix
