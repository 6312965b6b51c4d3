#include "AppIcon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>

namespace pellix {

namespace {

// The build puts one picture per size into the resource; each is added at the
// size it was rendered at.
QIcon ReadPictures(const QStringList& files)
{
    QIcon icon;
    for (const QString& file : files)
        icon.addFile(file);
    return icon;
}

// Reads the pictures when a picture is first asked for, not when the icon is
// made: an X11 window asks for every size when it appears, but offscreen and
// Wayland windows never ask, and decoding the six PNGs took some 7 % of
// Pellix's start-up. Until then the sizes come from the files' headers; from
// then on Qt's own icon of the same files answers.
class AppIconEngine final : public QIconEngine
{
public:
    AppIconEngine()
    {
        QDirIterator pictures(QStringLiteral(":/pellix/icon"), QDir::Files);
        while (pictures.hasNext()) {
            files.append(pictures.next());
            sizes.append(QImageReader(files.back()).size());
        }
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    bool isNull() override { return files.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (!pictures.isNull())
            return pictures.availableSizes(mode, state);
        return mode == QIcon::Normal && state == QIcon::Off ? sizes : QList<QSize>();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Pictures().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& Pictures()
    {
        if (pictures.isNull())
            pictures = ReadPictures(files);
        return pictures;
    }

    QStringList files;
    QList<QSize> sizes;
    QIcon pictures;
};

} // namespace

QIcon AppIcon()
{
    return QIcon(new AppIconEngine);
}

} // namespace pellix
