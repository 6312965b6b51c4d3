// Playing on the board: hover previews, moves by click and by keys going the way
// of "输入", and the slots the last step emptied.

#include "UiTestSupport.h"

#include "panels/ResultPanel.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardColors.h"

#include "Theory.h"

#include <QAction>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <set>

using pellix::BoardGeometry;
using pellix::Move;
using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::TakeOneFromTheFullest;
using pellix::testing::Window;
using pellix::testing::board::CardMiddle;
using pellix::testing::board::Click;
using pellix::testing::board::Geometry;

namespace {

const QColor kBlue(100, 100, 255);

QColor At(const Window& w, QPoint p)
{
    return w.form1->img1->Bitmap().pixelColor(p);
}

void Hover(Window& w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w.form1->img1->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.form1->img1, &move);
}

void Leave(Window& w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.form1->img1, &leave);
}

// Every step after the first lowers exactly one row; a step that empties the
// board ends the game, which the log then announces.
void ExpectAGameByTheRules(const Window& w)
{
    const auto steps = w.History();
    ASSERT_TRUE(w.form1->Game().IsGameOver());
    for (std::size_t k = 1; k < steps.size(); ++k) {
        EXPECT_EQ(pellix::CountChangedRows(steps[k - 1], steps[k]), 1) << k;
        EXPECT_TRUE(pellix::CanLowerTo(steps[k], steps[k - 1])) << k;
    }
    const QStringList log = w.Log().split(QLatin1Char('\n'));
    EXPECT_EQ(log.size(), static_cast<int>(steps.size()) + 2);
    EXPECT_EQ(log.at(log.size() - 2), QStringLiteral("游戏结束!!"));
}

} // namespace

TEST(BoardPlay, AWholeGameByClicksAlone)
{
    Window w({0, 1, 2, 1, 0});
    w.NewGame(5, false);
    for (int turn = 0; turn < 60 && !w.form1->Game().IsGameOver(); ++turn) {
        const Position before = w.form1->Game().Latest();
        const Move move = TakeOneFromTheFullest(before);
        const std::size_t steps = w.form1->Game().history.size();
        Click(w, move);
        ASSERT_GT(w.form1->Game().history.size(), steps) << turn;
        // The player's step is exactly the clicked move, and the grid was filled with it.
        EXPECT_EQ(*w.form1->Game().history[steps], pellix::Apply(before, move));
    }
    ExpectAGameByTheRules(w);
}

TEST(BoardPlay, AWholeGameByKeysAlone)
{
    Window w;
    w.NewGame(3, false);
    pellix::BoardView* board = w.form1->img1;
    board->setFocus(Qt::TabFocusReason);
    for (int turn = 0; turn < 40 && !w.form1->Game().IsGameOver(); ++turn) {
        const Position before = w.form1->Game().Latest();
        const std::size_t steps = w.form1->Game().history.size();
        // Down chooses the first row with cards and one card of it; Left takes one more.
        QTest::keyClick(board, Qt::Key_Down);
        ASSERT_TRUE(board->Preview().has_value());
        const int row = board->Preview()->row;
        if (before[std::size_t(row)] > 1)
            QTest::keyClick(board, Qt::Key_Left);
        const Move chosen = *board->Preview();
        QTest::keyClick(board, turn % 2 ? Qt::Key_Space : Qt::Key_Return);
        ASSERT_GT(w.form1->Game().history.size(), steps);
        EXPECT_EQ(*w.form1->Game().history[steps], pellix::Apply(before, chosen));
    }
    ExpectAGameByTheRules(w);

    // Escape drops a choice; Up and Down skip empty rows.
    Window fresh;
    fresh.NewGame(3, false);
    board = fresh.form1->img1;
    QTest::keyClick(board, Qt::Key_Up);
    EXPECT_EQ(board->Preview(), (Move{2, 6}));
    QTest::keyClick(board, Qt::Key_Escape);
    EXPECT_FALSE(board->Preview().has_value());
}

TEST(BoardPlay, HoverTintsTheCardsTheMoveWouldTake)
{
    Window w;
    w.NewGame(3, false);
    const BoardGeometry g = Geometry(w);
    const QColor tint = pellix::PreviewTint(kBlue);
    EXPECT_EQ(tint, QColor(177, 177, 255));

    Hover(w, CardMiddle(g, 2, 4));
    EXPECT_EQ(w.form1->img1->cursor().shape(), Qt::PointingHandCursor);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(At(w, CardMiddle(g, 2, c)), c < 4 ? kBlue : tint) << c;
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(At(w, CardMiddle(g, 1, c)), kBlue) << c;
    // The outline of a previewed card stays as it was.
    EXPECT_EQ(At(w, CardMiddle(g, 2, 5) - QPoint(g.cardWidth / 2 + 1, 0)), QColor(Qt::black));

    // Off the cards, and off the board, no preview.
    Hover(w, QPoint(3, 3));
    EXPECT_EQ(w.form1->img1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(At(w, CardMiddle(g, 2, 6)), kBlue);
    Hover(w, CardMiddle(g, 0, 0));
    EXPECT_EQ(At(w, CardMiddle(g, 0, 0)), tint);
    Leave(w);
    EXPECT_EQ(At(w, CardMiddle(g, 0, 0)), kBlue);

    // The gap between two cards of the row keeps the preview; another row's band drops it.
    Hover(w, CardMiddle(g, 1, 2));
    Hover(w, CardMiddle(g, 1, 3) - QPoint(g.cardWidth / 2 + 5, 0));
    EXPECT_EQ(w.form1->img1->Preview(), (Move{1, 2}));
    EXPECT_EQ(w.form1->img1->cursor().shape(), Qt::ArrowCursor);
    Hover(w, CardMiddle(g, 2, 0) - QPoint(g.cardWidth, 0));
    EXPECT_FALSE(w.form1->img1->Preview().has_value());
}

// The preview, and the pointing hand, only where a click plays it: on a card,
// or in the gap between two cards of the row it previews.
TEST(BoardPlay, TheHoverPreviewShowsOnlyWhereAClickWouldPlay)
{
    Window w;
    w.NewGame(3, false);
    Click(w, Move{2, 4}); // 3 5 4, and the computer answers 1 5 4
    ASSERT_EQ(w.History().back(), (Position{1, 5, 4}));
    const BoardGeometry g = Geometry(w);
    const auto gapAfter = [&](int r, int c) {
        return CardMiddle(g, r, c) + QPoint(g.cardWidth / 2 + g.cardWidth / 4, 0);
    };
    struct Case
    {
        const char* where;
        QPoint at;
        std::optional<Move> preview;
    };
    const Case cases[] = {
        {"on a card", CardMiddle(g, 2, 2), Move{2, 2}},
        {"between two cards of its row", gapAfter(2, 2), Move{2, 2}},
        {"between the last card and an emptied slot", gapAfter(2, 3), std::nullopt},
        {"on a slot the computer emptied", CardMiddle(g, 0, 1), std::nullopt},
        {"on a slot the player emptied", CardMiddle(g, 2, 5), std::nullopt},
        {"past the row's last slot", CardMiddle(g, 1, 6), std::nullopt},
        {"in the left margin of the row", QPoint(g.marginX / 2, CardMiddle(g, 2, 0).y()),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Leave(w);
        // Arrive from the card before, which previews its row.
        Hover(w, CardMiddle(g, 2, 2));
        Hover(w, c.at);
        EXPECT_EQ(w.form1->img1->Preview(), c.preview);
        const bool onCard = c.preview && c.at == CardMiddle(g, c.preview->row, c.preview->keep);
        EXPECT_EQ(w.form1->img1->cursor().shape(),
                  onCard ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

// The pointer passing over the board shows its own preview and then gives the
// keyboard's choice back, which Return still plays.
TEST(BoardPlay, AKeyboardChoiceOutlivesThePointerPassingOver)
{
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(pellix::testing::Activate(w.form1.get()));
    pellix::BoardView* board = w.form1->img1;
    board->setFocus(Qt::TabFocusReason);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Left);
    const Move chosen{0, 1};
    ASSERT_EQ(board->Preview(), chosen);

    const BoardGeometry g = Geometry(w);
    Hover(w, CardMiddle(g, 2, 3));
    EXPECT_EQ(board->Preview(), (Move{2, 3}));
    EXPECT_EQ(At(w, CardMiddle(g, 0, 1)), kBlue);
    Hover(w, QPoint(3, 3));
    Leave(w);
    EXPECT_EQ(board->Preview(), chosen);
    EXPECT_EQ(At(w, CardMiddle(g, 0, 1)), kBlue); // outlined, not tinted
    EXPECT_EQ(At(w, CardMiddle(g, 0, 1) - QPoint(g.cardWidth / 2 + 4, 0)),
              pellix::ChoiceOutlineColor(board->palette().color(QPalette::Highlight)));

    QTest::keyClick(board, Qt::Key_Return);
    ASSERT_GE(w.History().size(), 2u);
    EXPECT_EQ(w.History()[1], (Position{1, 5, 7}));
}

// A game ended with the board's keys leaves the board out of the tab order,
// so the focus goes on to the next control rather than stay on a dead board.
TEST(BoardPlay, TheFocusMovesOnWhenTheBoardStopsTakingMoves)
{
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(pellix::testing::Activate(w.form1.get()));
    pellix::BoardView* board = w.form1->img1;
    board->setFocus(Qt::TabFocusReason);
    for (int turn = 0; turn < 40 && !w.form1->Game().IsGameOver(); ++turn) {
        ASSERT_TRUE(board->hasFocus()) << turn; // kept through the computer's answers
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Return);
    }
    ASSERT_TRUE(w.form1->Game().IsGameOver());
    EXPECT_FALSE(board->hasFocus());
    // It stays a Tab stop, so the end that is said of it can be reached.
    EXPECT_EQ(board->focusPolicy(), Qt::TabFocus);
    // The next stop after the board: the result panel's first button.
    EXPECT_EQ(QApplication::focusWidget(), w.form1->resultPanel->playAgainButton);
    // No focus mark: along the board's edges, where the mark goes, the picture
    // is the board's bitmap alone (the result panel lies in the middle).
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bitmap = board->Bitmap().convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < board->width(); x += 7) {
        for (int y : {1, 2, board->height() - 2, board->height() - 3})
            ASSERT_EQ(shown.pixel(x, y), bitmap.pixel(x, y)) << x << "," << y;
    }
}

TEST(BoardPlay, AKeyboardChoiceGoesWithTheFocus)
{
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form1.get()));
    pellix::BoardView* board = w.form1->img1;
    board->setFocus(Qt::TabFocusReason);
    QTest::keyClick(board, Qt::Key_Down);
    ASSERT_TRUE(board->Preview().has_value());
    QTest::keyClick(board, Qt::Key_Tab);
    EXPECT_FALSE(board->hasFocus());
    EXPECT_FALSE(board->Preview().has_value());
    const BoardGeometry g = Geometry(w);
    EXPECT_EQ(At(w, CardMiddle(g, 0, 2)), kBlue);
}

TEST(BoardPlay, NothingIsPreviewedOrPlayedWhenThePlayerMayNotMove)
{
    // Before the first game.
    Window none;
    Hover(none, QPoint(300, 300));
    EXPECT_FALSE(none.form1->img1->Preview().has_value());
    EXPECT_FALSE(none.form1->img1->IsPlayable());

    // On an earlier step.
    Window w;
    w.NewGame(3, false);
    Click(w, Move{2, 4});
    ASSERT_EQ(w.form1->Game().history.size(), 3u);
    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    const BoardGeometry g = Geometry(w);
    Hover(w, CardMiddle(g, 2, 6));
    EXPECT_EQ(At(w, CardMiddle(g, 2, 6)), kBlue);
    Click(w, Move{2, 6});
    EXPECT_EQ(w.form1->Game().history.size(), 3u);

    // After the end.
    Window ended;
    ended.NewGame(3, false);
    for (int turn = 0; turn < 30 && !ended.form1->Game().IsGameOver(); ++turn)
        Click(ended, TakeOneFromTheFullest(ended.form1->Game().Latest()));
    ASSERT_TRUE(ended.form1->Game().IsGameOver());
    const std::size_t steps = ended.form1->Game().history.size();
    Hover(ended, CardMiddle(Geometry(ended), 0, 0));
    EXPECT_FALSE(ended.form1->img1->Preview().has_value());
    Click(ended, Move{0, 0});
    EXPECT_EQ(ended.form1->Game().history.size(), steps);
}

TEST(BoardPlay, TheSlotsTheShownStepEmptiedAreOutlinedInTheCardColour)
{
    Window w;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    w.form1->btn3->click(); // the computer answers (1, 5, 4)
    ASSERT_EQ(w.History().back(), (Position{1, 5, 4}));
    const BoardGeometry g = Geometry(w);
    auto outline = [&](int r, int c) { return At(w, g.CardTopLeft(r, c) + QPoint(-1, 20)); };
    const QColor mark = pellix::LastMoveMarkColor(kBlue);
    EXPECT_EQ(outline(0, 1), mark);
    EXPECT_EQ(outline(0, 2), mark);
    EXPECT_EQ(outline(0, 0), QColor(Qt::black)); // a card still on the table
    EXPECT_EQ(outline(2, 5), QColor(Qt::black)); // emptied a step earlier

    // Step 1 outlines what the player took; step 0 outlines nothing.
    w.Choose(w.form1->cbb3, QStringLiteral("Step 1"));
    EXPECT_EQ(outline(2, 4), mark);
    EXPECT_EQ(outline(0, 1), QColor(Qt::black));
    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    EXPECT_EQ(outline(2, 4), QColor(Qt::black));
}

// The slots the shown step emptied stand out in every card colour: a wider
// outline in a colour of at least 3:1 on white.
TEST(BoardPlay, TheLastMoveStandsOutInEveryCardColour)
{
    Window w;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    w.form1->btn3->click(); // the computer answers (1, 5, 4)
    const BoardGeometry g = Geometry(w);
    for (QAction* item : {w.form1->mniN2, w.form1->mniN3, w.form1->mniN4, w.form1->mniN5,
                          w.form1->mniN6, w.form1->mniN7, w.form1->mniN8}) {
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        const QColor card = pellix::ToQColor(w.form1->CardColor());
        const QColor mark = pellix::LastMoveMarkColor(card);
        EXPECT_GE(pellix::ContrastRatio(mark, Qt::white), 4.5);
        const QPoint left = g.CardTopLeft(0, 1) + QPoint(0, g.cardHeight / 2);
        for (int dx : {1, 2, 3})
            EXPECT_EQ(At(w, left - QPoint(dx, 0)), mark) << dx;
        EXPECT_EQ(At(w, left), QColor(Qt::white));
        // A slot emptied a step earlier keeps the plain outline.
        EXPECT_EQ(At(w, g.CardTopLeft(2, 5) + QPoint(-1, 20)), QColor(Qt::black));
    }
}

// The three marks a move can have each look their own, so none reads as
// another: the pointer's preview tints the cards, the keys' choice (only while
// the board has the keys) outlines them, the hint stripes them.
TEST(BoardPlay, ThePreviewTheKeysChoiceAndTheHintEachLookTheirOwn)
{
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(w.form1.get()));
    pellix::BoardView* board = w.form1->img1;
    const BoardGeometry g = Geometry(w);
    const Move move{0, 2}; // the hint on 3 5 7, and where the keys start
    // The card the move takes, its slot and the white around it.
    const QRect around
        = QRect(g.CardTopLeft(0, 2), QSize(g.cardWidth, g.cardHeight)).adjusted(-8, -8, 8, 8);
    const auto picture = [&] { return board->Bitmap().copy(around); };
    const QPoint middle = CardMiddle(g, 0, 2) - around.topLeft();
    const QPoint outside(8 - 4, middle.y()); // past the slot's outline
    w.form1->advstrngrd1->setFocus();
    const QImage plain = picture();

    Hover(w, CardMiddle(g, 0, 2));
    ASSERT_EQ(board->Preview(), move);
    const QImage hovered = picture();
    EXPECT_EQ(hovered.pixelColor(middle), pellix::PreviewTint(kBlue));
    EXPECT_EQ(hovered.pixelColor(outside), QColor(Qt::white));
    Leave(w);

    board->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(board->Choice(), move);
    const QImage chosen = picture();
    EXPECT_EQ(chosen.pixelColor(middle), kBlue);
    EXPECT_EQ(chosen.pixelColor(outside),
              pellix::ChoiceOutlineColor(board->palette().color(QPalette::Highlight)));
    // The keys' mark goes with the keys.
    w.form1->advstrngrd1->setFocus();
    EXPECT_EQ(picture(), plain);

    w.form1->mm1->Item("hintItem")->trigger();
    ASSERT_FALSE(board->hasFocus());
    ASSERT_EQ(board->Choice(), move);
    const QImage hinted = picture();
    EXPECT_EQ(hinted.pixelColor(outside), QColor(Qt::white));
    std::set<QRgb> inside;
    for (int x = 0; x < g.cardWidth; ++x)
        inside.insert(hinted.pixel(middle.x() - g.cardWidth / 2 + x, middle.y()));
    EXPECT_TRUE(inside.count(kBlue.rgb()) && inside.count(QColor(Qt::black).rgb()));

    const std::pair<const char*, const QImage*> looks[]
        = {{"plain", &plain}, {"hovered", &hovered}, {"chosen", &chosen}, {"hinted", &hinted}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        for (std::size_t j = i + 1; j < std::size(looks); ++j)
            EXPECT_NE(*looks[i].second, *looks[j].second)
                << looks[i].first << " " << looks[j].first;
    }
}

// Keys that played a move stand on their row again once the computer has
// answered, so Return plays there at once; where their row was emptied, on the
// next row with cards.
TEST(BoardPlay, ReturnRightAfterTheAnswerPlaysWhereTheKeysStand)
{
    struct Case
    {
        const char* what;
        int lefts; // after Tab chose one card of the first row
        int row; // where the keys stand after the answer
    };
    const Case cases[] = {
        {"the row keeps cards", 0, 0},
        {"the row emptied", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w({0}, true);
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(w.form1.get()));
        ASSERT_TRUE(w.Settle());
        pellix::BoardView* board = w.form1->img1;
        w.form1->advstrngrd1->setFocus();
        board->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < c.lefts; ++k)
            QTest::keyClick(board, Qt::Key_Left);
        QTest::keyClick(board, Qt::Key_Return);
        ASSERT_EQ(w.form1->Game().history.size(), 3u);
        ASSERT_TRUE(w.Settle());

        const Position before = w.form1->Game().Latest();
        ASSERT_TRUE(board->Choice().has_value());
        EXPECT_EQ(*board->Choice(), (Move{c.row, before[std::size_t(c.row)] - 1}));
        const Move chosen = *board->Choice();
        QTest::keyClick(board, Qt::Key_Return);
        ASSERT_EQ(w.form1->Game().history.size(), 5u);
        EXPECT_EQ(*w.form1->Game().history[3], pellix::Apply(before, chosen));
    }
}

// The hint's sentence shows on the board's line while the hint holds, also
// where move values are shown, and goes with the move.
TEST(BoardPlay, TheHintIsToldOnTheBoardWhileItHolds)
{
    Window w;
    w.NewGame(3, false);
    const QString story = w.form1->img1->LineUnderCaption();
    const QString hint = QStringLiteral("提示：第 1 行留 2 张，对手就落入必败局面。");
    for (bool values : {false, true}) {
        SCOPED_TRACE(values ? "with move values" : "without");
        w.form1->mm1->Item("moveValuesItem")->setChecked(values);
        w.form1->mm1->Item("hintItem")->trigger();
        EXPECT_EQ(w.form1->img1->LineUnderCaption(), story + QStringLiteral("。") + hint);
    }
    w.form1->btn3->click();
    EXPECT_FALSE(w.form1->img1->LineUnderCaption().contains(QStringLiteral("提示")));
}

// With move values shown, resting the pointer on a row that holds a winning
// move, or on its bar, says what the bar means; elsewhere nothing is said.
TEST(BoardPlay, TheWinningRowsBarSaysWhatItMeans)
{
    Window w;
    w.NewGame(3, false);
    pellix::BoardView* board = w.form1->img1;
    const BoardGeometry g = Geometry(w);
    const auto restOn = [&](QPoint at) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent help(QEvent::ToolTip, at, board->mapToGlobal(at));
        QApplication::sendEvent(board, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QPoint bar = g.CardTopLeft(0, 0) + QPoint(-9, g.cardHeight / 2);
    EXPECT_EQ(restOn(bar), QString()); // no bars yet

    w.form1->mm1->Item("moveValuesItem")->setChecked(true);
    ASSERT_EQ(board->WinningRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(restOn(bar), pellix::WinningRowMarkText());
    EXPECT_EQ(restOn(CardMiddle(g, 2, 5)), pellix::WinningRowMarkText());
    EXPECT_EQ(restOn(QPoint(3, 3)), QString());

    Click(w, Move{2, 4}); // 3 5 4, and the computer answers 1 5 4: no winning move
    ASSERT_TRUE(board->WinningRows().empty());
    EXPECT_EQ(restOn(bar), QString());
    QToolTip::hideText();
}
