// The main window shows Pellix's own icon, at every size the desktop asks for.

#include "AppIcon.h"
#include "UiTestSupport.h"

#include <QDirIterator>
#include <QIcon>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using pellix::testing::Window;

TEST(AppIcon, MainWindowShowsOursAtEverySize)
{
    Window w;
    const QIcon icon = w.form1->windowIcon();
    ASSERT_FALSE(icon.isNull());

    std::vector<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sizes.push_back(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128, 256}));

    // The top row's first slot holds a card in the board's default card colour,
    // the slot beside it is empty; at every size the middle of each shows it.
    for (int size : sizes) {
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        const int y = size * 28 / 128;
        EXPECT_EQ(picture.pixelColor(size * 23 / 128, y), QColor(100, 100, 255)) << size;
        EXPECT_EQ(picture.pixelColor(size * 50 / 128, y), QColor(Qt::white)) << size;
    }
}

// The icon reads its pictures only once one is asked for; its answers must be
// those of Qt's own icon of the same pictures, read at once, at any size,
// mode and scale.
TEST(AppIcon, AnswersAsTheSamePicturesReadAtOnce)
{
    QIcon read;
    QDirIterator pictures(QStringLiteral(":/pellix/icon"), QDir::Files);
    while (pictures.hasNext())
        read.addFile(pictures.next());
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};

    const QIcon unread = pellix::AppIcon();
    EXPECT_FALSE(unread.isNull());
    for (QIcon::Mode mode : modes)
        EXPECT_EQ(unread.availableSizes(mode), read.availableSizes(mode)) << mode;

    const QIcon icon = pellix::AppIcon();
    const struct
    {
        int size;
        qreal scale;
    } cases[] = {{16, 1}, {20, 1}, {48, 1},   {100, 1},  {256, 1},   {300, 1},
                 {16, 2}, {40, 2}, {24, 1.5}, {17, 1.5}, {200, 1.25}};
    for (const auto& c : cases) {
        const QSize size(c.size, c.size);
        for (QIcon::Mode mode : modes) {
            const QPixmap ours = icon.pixmap(size, c.scale, mode);
            const QPixmap theirs = read.pixmap(size, c.scale, mode);
            EXPECT_EQ(ours.devicePixelRatio(), theirs.devicePixelRatio())
                << c.size << ' ' << c.scale;
            EXPECT_EQ(ours.toImage(), theirs.toImage()) << c.size << ' ' << c.scale << ' ' << mode;
            EXPECT_EQ(icon.actualSize(size, mode), read.actualSize(size, mode)) << c.size;
        }
        // Painted into a picture of that scale, a little larger than the icon.
        auto painted = [&](const QIcon& which) {
            QImage picture(QSize(c.size + 7, c.size + 3) * c.scale,
                           QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(c.scale);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            which.paint(&painter, QRect(0, 0, c.size + 7, c.size + 3));
            return picture;
        };
        EXPECT_EQ(painted(icon), painted(read)) << c.size << ' ' << c.scale;
    }
    EXPECT_EQ(icon.availableSizes(), read.availableSizes());
}
