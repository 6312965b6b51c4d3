// The main window shows Pellix's own icon, at every size the desktop asks for.

#include "UiTestSupport.h"

#include <QIcon>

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
