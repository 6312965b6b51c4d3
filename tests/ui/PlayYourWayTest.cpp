// Playing one's own way: two people at one screen, the rule where the last card
// wins, redo, and the value of a move shown before it is played.

#include "UiTestSupport.h"
#include "a11y/AccessibilityFactory.h"
#include "a11y/Announcer.h"
#include "panels/GameFlowStrip.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "panels/WinTableView.h"
#include "session/GameTexts.h"
#include "views/BoardColors.h"
#include "views/GameStatusBar.h"
#include <QTextEdit>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

using pellix::BoardGeometry;
using pellix::Move;
using pellix::Position;
using pellix::Rule;
using pellix::testing::Window;

namespace {

QPoint CardMiddle(const Window& w, const Move& move)
{
    const BoardGeometry g
        = BoardGeometry::For(*w.form1->Game().history.front(), w.form1->img1->size());
    return g.CardTopLeft(move.row, move.keep) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
}

void Click(Window& w, const Move& move)
{
    ASSERT_TRUE(w.Settle());
    QTest::mouseClick(w.form1->img1, Qt::LeftButton, {}, CardMiddle(w, move));
}

void Hover(Window& w, const Move& move)
{
    const QPoint at = CardMiddle(w, move);
    QMouseEvent event(QEvent::MouseMove, at, w.form1->img1->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.form1->img1, &event);
}

QString LastLogLine(const Window& w)
{
    return w.Log().split(QLatin1Char('\n')).last();
}

// Where PELLIX_SHOTS names a folder, the window's picture goes there to be looked at.
void Keep(const Window& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("PELLIX_SHOTS");
    if (!folder.isEmpty())
        w.form1->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(TwoPlayers, AWholeGameByClicksNamesBothPlayersEverywhere)
{
    Window w;
    TForm1& f = *w.form1;
    EXPECT_TRUE(f.mm1->Item("computerOpponentItem")->isChecked());
    EXPECT_FALSE(f.mm1->Item("friendOpponentItem")->isChecked());
    f.mm1->Item("friendOpponentItem")->trigger();
    EXPECT_FALSE(f.grp2->isEnabled());
    w.NewGame(3, false);
    EXPECT_TRUE(f.img1->accessibleDescription().startsWith(QStringLiteral("新的一局。甲先走。")));

    struct Turn
    {
        Move move;
        const char* line; // under the caption, as told
        const char* logLine;
    };
    const Turn turns[] = {
        {{2, 0}, "甲从第 3 行拿走 7 张，轮到乙了", "Step 1 甲: 3 5 0 "},
        {{1, 0}, "乙从第 2 行拿走 5 张，轮到甲了", "Step 2 乙: 3 0 0 "},
        // 甲 leaves one card, which 乙 must take.
        {{0, 1}, "只剩一张牌，乙只能拿走它", "Step 3 甲: 1 0 0 "},
    };
    for (const Turn& turn : turns) {
        Click(w, turn.move);
        ASSERT_TRUE(w.Settle());
        if (!f.Game().IsGameOver()) {
            EXPECT_EQ(f.img1->LineUnderCaption(), QString::fromUtf8(turn.line));
            EXPECT_TRUE(f.img1->accessibleDescription().startsWith(QString::fromUtf8(turn.line)));
            // Said aloud with the player's name.
            auto* announcer = f.findChild<pellix::Announcer*>();
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return announcer->LastSaid().contains(QString::fromUtf8(turn.line));
            })) << announcer->LastSaid().toStdString();
        }
        EXPECT_TRUE(w.Log().contains(QString::fromUtf8(turn.logLine))) << w.Log().toStdString();
    }
    ASSERT_TRUE(f.Game().IsGameOver());
    EXPECT_EQ(w.Log().split(QLatin1Char('\n')).mid(4),
              (QStringList{QStringLiteral("Step 4 乙: 0 0 0 "), QStringLiteral("游戏结束!!"),
                           QStringLiteral("甲胜，乙拿走了最后一张牌")}));
    ASSERT_NE(f.resultPanel, nullptr);
    EXPECT_TRUE(f.resultPanel->isVisible());
    EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("甲赢了！"));
    EXPECT_EQ(f.resultPanel->Plate(), pellix::ToQColor(f.CardColor()));
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("甲 1 : 乙 0"));
    EXPECT_TRUE(f.img1->accessibleDescription().contains(QStringLiteral("甲赢了！甲胜")));
    Keep(w, QStringLiteral("two-players-end"));

    // "悔棋" takes back 甲's move (with the card it forced); 甲 plays again,
    // and the game, counted at its first end, is not counted again.
    f.resultPanel->takeBackButton->click();
    ASSERT_EQ(f.Game().history.size(), 3u);
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("甲 1 : 乙 0"));
    Click(w, {0, 0}); // 甲 empties the board: 乙 wins
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("乙赢了！"));
    EXPECT_EQ(f.resultPanel->Plate(), pellix::ToQColor(f.CardColor()));
    EXPECT_EQ(LastLogLine(w), QStringLiteral("乙胜，甲拿走了最后一张牌"));
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("甲 1 : 乙 0"));

    // The score against the computer waited, and the pair's waits in turn.
    f.mm1->Item("computerOpponentItem")->trigger();
    EXPECT_TRUE(f.grp2->isEnabled());
    w.NewGame(3, false);
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("战绩 胜 0 负 0"));
    EXPECT_TRUE(w.Log().startsWith(QStringLiteral("Step 0 初始 : 3 5 7 ")));
    f.mm1->Item("friendOpponentItem")->trigger();
    w.NewGame(3, false);
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("甲 1 : 乙 0"));
}

TEST(TwoPlayers, TheLessonsSpeakOfBothPlayers)
{
    Window w;
    TForm1& f = *w.form1;
    f.mm1->Item("friendOpponentItem")->trigger();
    w.NewGame(3, false);
    Click(w, {1, 0}); // 甲 throws the win away: {3, 0, 7}
    Click(w, {2, 3}); // 乙 wins it back: {3, 0, 3}
    ASSERT_TRUE(w.Settle());
    f.mm1->Item("hintItem")->trigger();
    EXPECT_TRUE(f.rzstsbr2->hintPane->text().startsWith(
        QStringLiteral("提示：这是必败局面，对手不失误甲就会输。")))
        << f.rzstsbr2->hintPane->text().toStdString();
    f.mm1->Item("reviewItem")->trigger();
    ASSERT_NE(f.Review(), nullptr);
    EXPECT_TRUE(
        f.Review()->summary->text().startsWith(QStringLiteral("甲：好棋 0，失误 1　乙：好棋 1")))
        << f.Review()->summary->text().toStdString();
    EXPECT_EQ(f.Review()->flowStrip->CellTip(1),
              QStringLiteral("第 1 步，甲第 2 行拿走 5 张，失误，之后乙占上风"));
    f.mm1->Item("strategyItem")->trigger();
    ASSERT_NE(f.Strategy(), nullptr);
    EXPECT_EQ(f.Strategy()->Verdict(), QStringLiteral("轮到甲：必败局面，乙不失误甲就会输"));
    // No computer plays: under either rule the panel speaks of 甲 and 乙 and
    // of the side to move, and says they take turns to open.
    for (QAction* rule : {f.mm1->Item("lastCardWinsItem"), f.mm1->Item("lastCardLosesItem")}) {
        rule->trigger();
        w.NewGame(3, false);
        const QString text = f.Strategy()->rules->Text() + f.Strategy()->position->Text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("电脑")));
        EXPECT_TRUE(text.contains(QStringLiteral("甲和乙轮流先走")));
    }
}

// From the standard rows the opener can force a win, so two people take
// turns to open, per game played: 甲 the run's first game, 乙 the next played,
// whether it is started with 游戏初始化 or 再来一局; a game left before anyone
// moved keeps its opener; the start says who opens. Against the computer the
// order stays the player's choice.
TEST(TwoPlayers, TakeTurnsToOpen)
{
    Window w;
    TForm1& f = *w.form1;
    f.mm1->Item("friendOpponentItem")->trigger();
    w.NewGame(3, false);
    EXPECT_EQ(f.img1->LineUnderCaption(), QStringLiteral("甲先走"));
    w.NewGame(3, false);
    EXPECT_EQ(f.img1->LineUnderCaption(), QStringLiteral("甲先走"));
    Click(w, {2, 4});
    ASSERT_TRUE(w.Settle());
    w.NewGame(3, false);
    EXPECT_EQ(f.img1->LineUnderCaption(), QStringLiteral("乙先走"));
    Click(w, {2, 4});
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Log().split(QLatin1Char('\n')).value(1), QStringLiteral("Step 1 乙: 3 5 4 "));
    EXPECT_EQ(f.img1->LineUnderCaption(), QStringLiteral("乙从第 3 行拿走 3 张，轮到甲了"));
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
    f.resultPanel->playAgainButton->click();
    EXPECT_EQ(f.img1->LineUnderCaption(), QStringLiteral("甲先走"));
    EXPECT_EQ(f.Game().history.size(), 1u);

    f.mm1->Item("computerOpponentItem")->trigger();
    for (const bool computerFirst : {true, true, false}) {
        w.NewGame(3, computerFirst);
        EXPECT_EQ(f.Game().firstMover, computerFirst ? 0 : 1);
        EXPECT_EQ(f.Game().history.size(), computerFirst ? 2u : 1u);
    }
}

TEST(OtherRule, TheComputerPlaysItAndEveryWordFollowsIt)
{
    Window w;
    TForm1& f = *w.form1;
    EXPECT_TRUE(f.mm1->Item("lastCardLosesItem")->isChecked());
    f.mm1->Item("lastCardWinsItem")->trigger();
    w.NewGame(3, false);
    EXPECT_TRUE(
        f.img1->accessibleDescription().contains(QStringLiteral("规则：拿走最后一张牌的赢")));
    // Its own table: the positions whose counts xor to 0.
    ASSERT_EQ(f.Game().winTable.size(), 15u);
    EXPECT_EQ(*f.Game().winTable.front(), (Position{0, 0, 0}));
    EXPECT_EQ(pellix::testing::GridRows(w.form2->strngrd1), 16);
    f.mm1->Item("strategyItem")->trigger();
    EXPECT_TRUE(f.Strategy()->rules->Text().contains(QStringLiteral("拿走最后一张牌的一方赢")));

    // The hints win against the computer: the player takes the last card.
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(LastLogLine(w), QStringLiteral("你拿走了最后一张牌，你赢了！"));
    EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("你赢了！"));
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("战绩 胜 1 负 0"));

    // Opening within its depth, the computer wins whatever the player does.
    w.NewGame(3, true);
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(LastLogLine(w), QStringLiteral("电脑拿走了最后一张牌，电脑胜"));
    EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("你输了"));

    // Back to the classic rule: its table and its words.
    f.mm1->Item("lastCardLosesItem")->trigger();
    w.NewGame(3, false);
    EXPECT_EQ(*f.Game().winTable.front(), (Position{0, 0, 1}));
    EXPECT_FALSE(f.img1->accessibleDescription().contains(QStringLiteral("拿走最后一张牌的赢")));
    EXPECT_TRUE(
        f.img1->accessibleDescription().contains(QStringLiteral("规则：拿走最后一张牌的输")));
    EXPECT_TRUE(f.Strategy()->rules->Text().contains(QStringLiteral("拿走最后一张牌的一方输")));
}

TEST(Redo, AfterOneAndAfterSeveralTakeBacksUntilAnotherMove)
{
    Window w({0}, true);
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    EXPECT_FALSE(f.mm1->Item("redoItem")->isEnabled());
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(w.Settle());
        w.TakeOneFromFirstRow();
    }
    ASSERT_TRUE(w.Settle());
    const std::vector<Position> played = w.History();
    ASSERT_EQ(played.size(), 5u);

    f.mm1->Item("takeBackItem")->trigger();
    EXPECT_TRUE(f.mm1->Item("redoItem")->isEnabled());
    f.mm1->Item("redoItem")->trigger();
    EXPECT_TRUE(f.Animation()->IsRunning()); // shown as a move is
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.History(), played);
    EXPECT_EQ(f.cbb3->count(), 5);
    EXPECT_FALSE(f.mm1->Item("redoItem")->isEnabled());

    f.mm1->Item("takeBackItem")->trigger();
    f.mm1->Item("takeBackItem")->trigger();
    ASSERT_EQ(w.History().size(), 1u);
    // Also while a count is being typed in the grid.
    ASSERT_TRUE(pellix::testing::Activate(&f));
    QWidget* editor = w.OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.History(), std::vector<Position>(played.begin(), played.begin() + 3));
    editor = w.OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.History(), played);

    // Another move after a take-back leaves nothing to redo.
    f.mm1->Item("takeBackItem")->trigger();
    ASSERT_TRUE(w.Settle());
    w.Enter({QStringLiteral("0")});
    f.btn3->click();
    ASSERT_TRUE(w.Settle());
    EXPECT_FALSE(f.mm1->Item("redoItem")->isEnabled());

    // The end counted once: neither its take-back nor its redo counts again.
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(w.Settle());
    const QString ended = f.rzstsbr2->scorePane->text();
    f.mm1->Item("takeBackItem")->trigger();
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), ended);
    f.mm1->Item("redoItem")->trigger();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), ended);
    EXPECT_TRUE(f.resultPanel->isVisible());
}

// With 显示胜负 on, the board's line keeps telling what the shown step did and
// whose turn it is, whatever is previewed, after every kind of move: at the
// start, a click, the keys, the computer's answer, a take-back, two people.
// What the preview is worth shows in the status bar instead, and goes with it.
TEST(MoveValues, NeverTakeTheStorysPlace)
{
    Window w;
    TForm1& f = *w.form1;
    pellix::BoardView* board = f.img1;
    const auto expectStoryKept = [&](const QString& says) {
        const Position& rows = f.Game().Latest();
        const auto row = std::find_if(rows.begin(), rows.end(), [](int n) { return n > 0; });
        Hover(w, {static_cast<int>(row - rows.begin()), 0});
        const QString line = board->LineUnderCaption();
        const QString value = board->MoveValue();
        EXPECT_TRUE(line.contains(says)) << line.toStdString();
        EXPECT_FALSE(value.isEmpty());
        EXPECT_EQ(f.rzstsbr2->hintPane->toolTip(), value);
        EXPECT_FALSE(line.contains(value)) << line.toStdString();
        f.mm1->Item("moveValuesItem")->trigger();
        EXPECT_EQ(board->LineUnderCaption(), line);
        EXPECT_TRUE(board->MoveValue().isEmpty());
        EXPECT_NE(f.rzstsbr2->hintPane->toolTip(), value);
        f.mm1->Item("moveValuesItem")->trigger();
    };
    f.mm1->Item("moveValuesItem")->trigger();
    w.NewGame(3, false);
    expectStoryKept(QStringLiteral("你"));
    Click(w, {2, 4});
    ASSERT_TRUE(w.Settle());
    expectStoryKept(QStringLiteral("轮到你了"));
    ASSERT_TRUE(pellix::testing::Activate(&f));
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Return);
    ASSERT_TRUE(w.Settle());
    ASSERT_TRUE(board->Choice().has_value()); // the keys stay on their row
    expectStoryKept(QStringLiteral("电脑从第"));
    f.mm1->Item("takeBackItem")->trigger();
    ASSERT_TRUE(w.Settle());
    expectStoryKept(QStringLiteral("轮到你了"));
    f.mm1->Item("friendOpponentItem")->trigger();
    w.NewGame(3, false);
    expectStoryKept(QStringLiteral("甲先走"));
    Click(w, {2, 4});
    ASSERT_TRUE(w.Settle());
    expectStoryKept(QStringLiteral("轮到乙了"));
}

// Every position of a game from 3 5 7, reached by two people lowering the rows,
// under either rule: the preview of every move, the line under the caption, the
// marks of the rows with a winning move, and what a screen reader is told.
TEST(MoveValues, AgreeWithTheTheoryOnEveryPositionOfAThreeRowGame)
{
    Window w;
    TForm1& f = *w.form1;
    pellix::BoardView* board = f.img1;
    f.mm1->Item("friendOpponentItem")->trigger();
    f.mm1->Item("moveValuesItem")->trigger();
    const QColor card = pellix::ToQColor(f.CardColor());
    for (Rule rule : {Rule::LastCardLoses, Rule::LastCardWins}) {
        (rule == Rule::LastCardLoses ? f.mm1->Item("lastCardLosesItem")
                                     : f.mm1->Item("lastCardWinsItem"))
            ->trigger();
        for (int a = 0; a <= 3; ++a) {
            for (int b = 0; b <= 5; ++b) {
                for (int c = 0; c <= 7; ++c) {
                    const Position target{a, b, c};
                    if (pellix::CardCount(target) < 2)
                        continue; // a single card is taken at once
                    w.NewGame(3, false);
                    for (int row = 0; row < 3; ++row) {
                        const std::int32_t keep = target[static_cast<std::size_t>(row)];
                        if (keep < f.Game().Latest()[static_cast<std::size_t>(row)])
                            Click(w, {row, keep});
                    }
                    ASSERT_EQ(f.Game().Latest(), target);
                    const BoardGeometry g
                        = BoardGeometry::For(*f.Game().history.front(), board->size());
                    const std::vector<Move> winning = pellix::WinningMoves(target, rule);
                    for (int row = 0; row < 3; ++row) {
                        const bool marked = std::any_of(winning.begin(), winning.end(),
                                                        [row](Move m) { return m.row == row; });
                        const QPoint mark = g.CardTopLeft(row, 0) + QPoint(-9, g.cardHeight / 2);
                        ASSERT_EQ(board->Bitmap().pixelColor(mark),
                                  marked ? pellix::LastMoveMarkColor(card) : QColor(Qt::white))
                            << a << b << c << " row " << row;
                        for (int keep = 0; keep < target[static_cast<std::size_t>(row)]; ++keep) {
                            const Move move{row, keep};
                            const bool wins
                                = pellix::IsWonForLeaver(pellix::Apply(target, move), rule);
                            Hover(w, move);
                            ASSERT_EQ(board->MoveWins(move), wins);
                            ASSERT_EQ(board->MoveValue(), pellix::MoveValueText(wins));
                            ASSERT_EQ(f.rzstsbr2->hintPane->toolTip(), pellix::MoveValueText(wins));
                            ASSERT_EQ(board->Bitmap().pixelColor(CardMiddle(w, move)),
                                      wins ? pellix::PreviewTint(card)
                                           : pellix::LosingMoveGrey(card));
                        }
                    }
                }
            }
        }
    }

    // Said with the keys' choice; gone with the item.
    w.NewGame(3, false);
    Hover(w, {0, 2});
    Keep(w, QStringLiteral("move-values-winning"));
    Hover(w, {2, 3});
    Keep(w, QStringLiteral("move-values-losing"));
    ASSERT_TRUE(pellix::testing::Activate(&f));
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Down);
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(board)->child(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name),
              QStringLiteral("第 1 行：3 张，有必胜走法，留 2 张，这步必胜"));
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(row->text(QAccessible::Name),
              QStringLiteral("第 1 行：3 张，有必胜走法，留 0 张，这步之后对手能赢"));
    f.mm1->Item("moveValuesItem")->trigger();
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("第 1 行：3 张，留 0 张"));
    EXPECT_FALSE(board->MoveWins(board->Choice()).has_value());
}
