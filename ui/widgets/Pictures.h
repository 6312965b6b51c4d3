#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pellix {

// The pictures of the about and donation boxes, all drawn by the program (the
// logo, a board, is the board painter's: MakeLogo).
QImage MakeThanksBanner(QSize size);
// A neutral badge that names a payment service in plain text.
QImage MakeServiceBadge(QSize size, const QString& name);
// A scannable QR code of text, as large as whole modules allow, centred on white.
QImage MakeQrPicture(const QString& text, QSize size);

} // namespace pellix
