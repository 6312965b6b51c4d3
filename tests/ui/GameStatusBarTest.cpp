// The status bar: its panes, the score and the hint's line.

#include "UiTestSupport.h"
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

using pellix::testing::Window;

// Pins the status bar's layout in pixels at the starting width, then widens the window to show the
// clock moving right while the three left panes stay put.
TEST(StatusBar, PanesKeepTheirPlaces)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_EQ(f.statusBar(), f.rzstsbr2);
    EXPECT_EQ(f.rzstsbr2->height(), 26);
    // The panes abut, each starting where the last ends: 0 + 89 = 89, then 89 + 165 = 254.
    const std::pair<QLabel*, QRect> panes[] = {{f.rzfldsts3, QRect(0, 0, 89, 26)},
                                               {f.rzfldsts1, QRect(89, 0, 165, 26)},
                                               {f.rzfldsts4, QRect(254, 0, 114, 26)}};
    for (const auto& [pane, place] : panes) {
        EXPECT_EQ(pane->geometry(), place) << pane->objectName().toStdString();
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
    }
    EXPECT_EQ(f.jvclck1->x(), 743);
    EXPECT_EQ(f.jvclck1->width(), 113);

    f.resize(f.width() + 200, f.height());
    QApplication::processEvents();
    // The clock shifts by the full 200 added, 743 + 200 = 943, without stretching.
    EXPECT_EQ(f.jvclck1->x(), 943);
    EXPECT_EQ(f.jvclck1->width(), 113);
    for (const auto& [pane, place] : panes)
        EXPECT_EQ(pane->geometry(), place) << pane->objectName().toStdString();
}
