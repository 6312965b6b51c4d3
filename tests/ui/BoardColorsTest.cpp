// The colours drawn beside the cards must show with every card colour the
// menu offers: the last move's mark on white, the preview against both the
// card and the white slot, the computer's cells of the review's strip against
// the player's.

#include "views/BoardColors.h"
#include "panels/GameFlowStrip.h"
#include "views/Colors.h"

#include <gtest/gtest.h>

namespace {

struct MenuColor
{
    const char* name;
    pellix::TColor color;
};

const MenuColor kMenuColors[] = {
    {"红", 6579455},  {"绿", 6618980},  {"蓝", 16737380}, {"黄", 6619135},
    {"粉", 12500735}, {"紫", 15736992}, {"灰", 11842740},
};

} // namespace

TEST(BoardColors, MeasuresAgreeWithKnownFigures)
{
    EXPECT_NEAR(pellix::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(pellix::ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // #767676 is the lightest grey with 4.5:1 on white.
    EXPECT_NEAR(pellix::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(pellix::ColorDifference(Qt::black, Qt::white), 100.0, 0.01);
    EXPECT_NEAR(pellix::ColorDifference(QColor(10, 20, 30), QColor(10, 20, 30)), 0.0, 1e-9);
}

TEST(BoardColors, EveryMenuColourShowsTheLastMoveAndThePreview)
{
    const QColor white(Qt::white);
    for (const MenuColor& entry : kMenuColors) {
        SCOPED_TRACE(entry.name);
        const QColor card = pellix::ToQColor(entry.color);
        const QColor mark = pellix::LastMoveMarkColor(card);
        EXPECT_GE(pellix::ContrastRatio(mark, white), 4.5);
        // Only as much darker as needed: a colour that shows keeps its own.
        if (pellix::ContrastRatio(card, white) >= 4.5)
            EXPECT_EQ(mark, card);
        else
            EXPECT_LT(pellix::ContrastRatio(mark, white), 4.9);

        const QColor tint = pellix::PreviewTint(card);
        EXPECT_GE(pellix::ColorDifference(tint, card), 20.0);
        EXPECT_GE(pellix::ColorDifference(tint, white), 20.0);
        // Text on a plate of the card colour reads at 4.5:1 at least.
        EXPECT_GE(pellix::ContrastRatio(pellix::TextColorOn(card), card), 4.5);
        EXPECT_GE(pellix::ColorDifference(pellix::GameFlowStrip::ComputerColor(card), card), 20.0);
    }
}
