/*
 * Paints each picture into a QImage of the requested size and returns it by value; the functions
 * share no state. Banner and QR code are opaque, while the badge has an alpha channel so that
 * whatever lies behind it shows around its rounded corners.
 */
#include "widgets/Pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace pellix {

QImage MakeThanksBanner(QSize size)
{
    QImage banner(size, QImage::Format_RGB32);
    QPainter painter(&banner);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(100, 100, 255));
    gradient.setColorAt(1, QColor(160, 32, 240));
    painter.fillRect(banner.rect(), gradient);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    // A height of 60 gives 40-pixel letters; a height of 9 would give 6 and is raised to 8.
    font.setPixelSize(std::max(8, size.height() * 2 / 3));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 120);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(banner.rect(), Qt::AlignCenter, QStringLiteral("THANKS"));
    return banner;
}

QImage MakeServiceBadge(QSize size, const QString& name)
{
    QImage badge(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the rounded rectangle leaves the corners
    // unpainted.
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(240, 240, 240));
    // The 2-pixel pen reaches 1 pixel either side of the path, so the inset keeps the outline
    // inside the image.
    painter.drawRoundedRect(QRectF(badge.rect()).adjusted(1, 1, -1, -1), 10, 10);
    QFont font;
    font.setPixelSize(std::max(8, size.height() * 2 / 5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(50, 50, 50));
    painter.drawText(badge.rect(), Qt::AlignCenter, name);
    return badge;
}

QImage MakeQrPicture(const QString& text, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    // Text that cannot be encoded, such as one too long for a QR code, yields a plain white
    // picture.
    if (!code)
        return picture;

    constexpr int kQuietZone = 4;
    const int modules = code->width + 2 * kQuietZone;
    // In 200 x 200, a code 25 modules wide counts as 33 with its quiet zone, so scale is 6, the
    // code 150 pixels and each margin 25.
    const int scale = std::max(1, std::min(size.width(), size.height()) / modules);
    const int left = (size.width() - code->width * scale) / 2;
    const int top = (size.height() - code->width * scale) / 2;
    QPainter painter(&picture);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                painter.fillRect(left + x * scale, top + y * scale, scale, scale, Qt::black);
        }
    }
    return picture;
}

} // namespace pellix
