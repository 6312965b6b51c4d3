// The board picture: its geometry, the step captions, and the pixels a player
// sees after a move, a colour change, a look back, a resize and the game's end.

#include "UiTestSupport.h"
#include "session/GameTexts.h"
#include "views/BoardPainter.h"

#include "panels/ResultPanel.h"
#include "views/BoardColors.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using pellix::BoardGeometry;
using pellix::Position;
using pellix::testing::Window;

TEST(BoardGeometry, DerivesCardsFromTheInitialPositionAndPictureSize)
{
    const BoardGeometry g = BoardGeometry::For({3, 5, 7}, QSize(640, 538));
    EXPECT_EQ(g.cardWidth, 51);
    EXPECT_EQ(g.cardHeight, 107);
    EXPECT_EQ(g.marginX, 64);
    EXPECT_EQ(g.marginY, 53);
    const int lefts[] = {64, 140, 217, 293, 370, 446, 523};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g.CardTopLeft(0, c).x(), lefts[c]);
    const int tops[] = {53, 213, 374};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.CardTopLeft(r, 0).y(), tops[r]);

    // Too small a picture: cards of no size.
    const BoardGeometry tiny = BoardGeometry::For({3, 5, 7}, QSize(9, 3));
    EXPECT_EQ(tiny.cardWidth, 0);
    EXPECT_EQ(tiny.cardHeight, 0);
}

TEST(StepText, NamesStepSideAndCounts)
{
    pellix::PositionList history;
    for (const Position& p : {Position{3, 5, 7}, Position{3, 5, 4}, Position{1, 5, 4}})
        pellix::Append(history, p);
    EXPECT_EQ(pellix::StepText(history, 0, pellix::Match{1}),
              QStringLiteral("Step 0 初始 : 3 5 7 "));
    EXPECT_EQ(pellix::StepText(history, 1, pellix::Match{1}),
              QStringLiteral("Step 1 玩家: 3 5 4 "));
    EXPECT_EQ(pellix::StepText(history, 2, pellix::Match{1}),
              QStringLiteral("Step 2 电脑: 1 5 4 "));
    EXPECT_EQ(pellix::StepText(history, 1, pellix::Match{0}),
              QStringLiteral("Step 1 电脑: 3 5 4 "));
    EXPECT_EQ(pellix::StepText(history, 2, pellix::Match{0}),
              QStringLiteral("Step 2 玩家: 1 5 4 "));
}

namespace {

QColor At(const Window& w, int x, int y)
{
    return w.form1->img1->Bitmap().pixelColor(x, y);
}

// The middle of card c of row r, and a point on its slot's outline.
QPoint CardMiddle(const BoardGeometry& g, int r, int c)
{
    return g.CardTopLeft(r, c) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
}
QPoint OnOutline(const BoardGeometry& g, int r, int c)
{
    return g.CardTopLeft(r, c) + QPoint(-1, g.cardHeight / 2);
}

} // namespace

TEST(Board, ShowsCardsSlotsAndCaption)
{
    const QColor blue(100, 100, 255);
    const QColor red(255, 100, 100);
    Window w;
    w.NewGame(3, false);
    const BoardGeometry g = BoardGeometry::For({3, 5, 7}, QSize(640, 538));

    // Step 0: every slot holds a card; each card's left edge is where the geometry says.
    for (int c = 0; c < 7; ++c) {
        const QPoint edge = g.CardTopLeft(2, c) + QPoint(0, 50);
        EXPECT_EQ(At(w, edge.x(), edge.y()), blue) << c;
        EXPECT_EQ(At(w, edge.x() - 1, edge.y()), QColor(Qt::black)) << c;
        EXPECT_EQ(At(w, edge.x() - 3, edge.y()), QColor(Qt::white)) << c;
    }
    EXPECT_EQ(At(w, 10, 10), blue); // the caption's band
    EXPECT_EQ(At(w, 5, 5), QColor(Qt::white));

    // After (3,5,2) and the answer (3,1,2): empty slots are white inside, outlined.
    w.Enter({"3", "5", "2"});
    w.form1->btn3->click();
    const QPoint emptySlot = CardMiddle(g, 2, 6);
    const QPoint fullCard = CardMiddle(g, 2, 1);
    EXPECT_EQ(At(w, emptySlot.x(), emptySlot.y()), QColor(Qt::white));
    EXPECT_EQ(At(w, OnOutline(g, 2, 6).x(), OnOutline(g, 2, 6).y()), QColor(Qt::black));
    EXPECT_EQ(At(w, fullCard.x(), fullCard.y()), blue);
    EXPECT_EQ(At(w, CardMiddle(g, 1, 1).x(), CardMiddle(g, 1, 1).y()), QColor(Qt::white));

    // A new colour repaints the cards and the band at once; slots stay white.
    w.form1->mniN2->trigger();
    EXPECT_EQ(At(w, fullCard.x(), fullCard.y()), red);
    EXPECT_EQ(At(w, emptySlot.x(), emptySlot.y()), QColor(Qt::white));
    EXPECT_EQ(At(w, 10, 10), red);

    // Looking back at step 0 fills the slots again; the grid stays at the latest step.
    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    EXPECT_EQ(At(w, emptySlot.x(), emptySlot.y()), red);
    EXPECT_EQ(w.form1->CellText(3, 2), QStringLiteral("2"));

    // A larger window: a larger picture, cards rescaled from step 0 again.
    w.form1->resize(w.form1->width() + 200, w.form1->height() + 100);
    QApplication::processEvents();
    const QSize picture = w.form1->img1->size();
    EXPECT_EQ(picture, QSize(840, 638));
    EXPECT_EQ(w.form1->img1->Bitmap().size(), picture);
    const BoardGeometry large = BoardGeometry::For({3, 5, 7}, picture);
    const QPoint lastCard = CardMiddle(large, 2, 6);
    EXPECT_EQ(At(w, lastCard.x(), lastCard.y()), red);
    EXPECT_EQ(At(w, OnOutline(large, 2, 6).x(), OnOutline(large, 2, 6).y()), QColor(Qt::black));
}

TEST(Board, AFinishedGameShowsOnlyEmptySlots)
{
    Window w;
    w.NewGame(3, false);
    // (3,5,7) -> the player empties rows until the computer leaves the last card.
    for (int turn = 0; turn < 30 && !w.form1->Game().IsGameOver(); ++turn) {
        const Position latest = w.form1->Game().Latest();
        for (int r = 0; r < 3; ++r) {
            if (latest[static_cast<std::size_t>(r)] > 0) {
                w.Type(r + 1, QString::number(latest[static_cast<std::size_t>(r)] - 1));
                break;
            }
        }
        w.form1->btn3->click();
    }
    ASSERT_TRUE(w.form1->Game().IsGameOver());
    // The winner is written across the middle, so the slots are read near their top edge.
    const BoardGeometry g = BoardGeometry::For({3, 5, 7}, QSize(640, 538));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2 * r + 3; ++c) {
            const QPoint inside = g.CardTopLeft(r, c) + QPoint(g.cardWidth / 2, 3);
            EXPECT_EQ(At(w, inside.x(), inside.y()), QColor(Qt::white)) << r << ' ' << c;
        }
    }
}

namespace {

// A picture as the board paints a step: previous is the step before, if any.
QImage Painted(QSize size, const Position& initial, const Position& shown, const Position* previous,
               const QColor& color, const QString& caption, const QString& story)
{
    QImage picture(size, QImage::Format_RGB32);
    pellix::BoardPicture board;
    board.initial = &initial;
    board.shown = &shown;
    board.previous = previous;
    board.cardColor = color;
    board.caption = caption;
    board.story = story;
    pellix::PaintBoard(picture, board);
    return picture;
}

void PlayToTheEnd(Window& w)
{
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
}

QString Story(const Window& w, int step, bool lookingBack)
{
    return pellix::StoryText(w.form1->Game().history, step, w.form1->Game().CurrentMatch(),
                             lookingBack);
}

} // namespace

// The end of a game: the last picture is that step's own, and the result panel
// lies over the middle of the board, in the card colour for a win and grey for
// a loss; an earlier step shows without it.
TEST(Board, AFinishedGameEndsWithTheResultPanelOverItsLastPicture)
{
    struct Case
    {
        const char* item; // the card colour chosen
        QColor color;
        bool computerFirst;
    };
    const Case cases[] = {{"mniN4", QColor(100, 100, 255), false},
                          {"mniN5", QColor(255, 255, 100), false},
                          {"mniN4", QColor(100, 100, 255), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.computerFirst ? ", computer first" : ""));
        Window w;
        w.form1->findChild<QAction*>(QLatin1String(c.item))->trigger();
        w.NewGame(3, c.computerFirst);
        PlayToTheEnd(w);
        const auto steps = w.History();
        const int last = static_cast<int>(steps.size()) - 1;
        const QString winner = w.Log().section(QLatin1Char('\n'), -1);
        ASSERT_TRUE(winner.endsWith(QStringLiteral("~~")));
        const bool won = !w.form1->Game().PlayerLost();

        const QImage& shown = w.form1->img1->Bitmap();
        const QSize size = shown.size();
        const Position* beforeLast = &steps[static_cast<std::size_t>(last) - 1];
        EXPECT_EQ(shown,
                  Painted(size, steps.front(), steps.back(), beforeLast, c.color,
                          w.form1->StepText(last), Story(w, last, false)));
        const pellix::ResultPanel* panel = w.form1->resultPanel;
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->title->text(),
                  won ? QStringLiteral("你赢了！") : QStringLiteral("你输了"));
        EXPECT_EQ(panel->winnerLine->text(), winner);
        EXPECT_EQ(panel->Plate(), won ? c.color : QColor(100, 100, 100));
        EXPECT_GE(pellix::ContrastRatio(panel->title->palette().color(QPalette::WindowText),
                                        panel->Plate()),
                  4.5);
        const QPoint middle = panel->geometry().center();
        EXPECT_LE(std::abs(middle.x() - size.width() / 2), 2);
        EXPECT_LE(std::abs(middle.y() - size.height() / 2), 2);

        // Any earlier step is drawn as before, without it; the last one gets it back.
        for (int step : {0, last / 2, last - 1}) {
            w.Choose(w.form1->cbb3, QStringLiteral("Step %1").arg(step));
            const Position* before
                = step > 0 ? &steps[static_cast<std::size_t>(step) - 1] : nullptr;
            EXPECT_EQ(w.form1->img1->Bitmap(),
                      Painted(size, steps.front(), steps[static_cast<std::size_t>(step)], before,
                              c.color, w.form1->StepText(step), Story(w, step, true)))
                << step;
            EXPECT_FALSE(panel->isVisible()) << step;
        }
        w.Choose(w.form1->cbb3, QStringLiteral("Step %1").arg(last));
        EXPECT_EQ(w.form1->img1->Bitmap(), shown);
        EXPECT_TRUE(panel->isVisible());
        w.form1->btn1->click();
        EXPECT_FALSE(panel->isVisible());
    }
}

// The caption's words read on their band at 4.5:1 or more in every card colour
// the menu offers: the band is the card colour above the first row, the words
// the pixels in it that differ, whose strongest is the text's own colour.
TEST(Board, TheCaptionReadsOnItsBandInEveryCardColour)
{
    Window w;
    w.NewGame(3, false);
    const BoardGeometry g = pellix::testing::board::Geometry(w);
    const QImage& bitmap = w.form1->img1->Bitmap();
    const int aboveCards = g.CardTopLeft(0, 0).y() - 4; // clear of the slots' outlines
    for (QAction* item : {w.form1->mniN2, w.form1->mniN3, w.form1->mniN4, w.form1->mniN5,
                          w.form1->mniN6, w.form1->mniN7, w.form1->mniN8}) {
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        const QColor card = pellix::ToQColor(w.form1->CardColor());
        QRect band;
        for (int y = 0; y < aboveCards; ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (bitmap.pixelColor(x, y) == card)
                    band |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(band.isEmpty());
        double strongest = 1.0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                strongest
                    = std::max(strongest, pellix::ContrastRatio(bitmap.pixelColor(x, y), card));
        }
        EXPECT_GE(strongest, 4.5);
    }
}
