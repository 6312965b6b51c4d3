// The coach and the practice in the window: the coach stops a move that gives
// a win away and takes it back or lets the computer answer, lets a move in a
// lost position pass, and the review counts its mistake once; the practice
// asks, answers and leaves the game exactly as it was.

#include "UiTestSupport.h"

#include "a11y/Announcer.h"
#include "language/Language.h"
#include "panels/CoachBar.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "views/GameStatusBar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using pellix::CoachBar;
using pellix::Move;
using pellix::Position;
using pellix::testing::Window;
using pellix::testing::board::Click;

namespace {

CoachBar* Bar(const Window& w)
{
    return w.form1->img1->findChild<CoachBar*>();
}

void PressReturn(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// What the window shows of the game beside the board.
struct GameViews
{
    QString log;
    QStringList steps;
    int currentStep;
    QStringList grid;
    QString score;
    std::vector<Position> history;
    Position shownRows;
    bool operator==(const GameViews&) const = default;
};

GameViews Snapshot(const Window& w)
{
    GameViews views{w.Log(),
                    {},
                    w.form1->cbb3->currentIndex(),
                    {},
                    w.form1->rzstsbr2->scorePane->text(),
                    w.History(),
                    w.form1->img1->ShownRows()};
    for (int i = 0; i < w.form1->cbb3->count(); ++i)
        views.steps << w.form1->cbb3->itemText(i);
    for (int row = 1; row <= w.form1->Game().rowCount; ++row) {
        for (int column = 0; column < 4; ++column)
            views.grid << w.form1->CellText(row, column);
    }
    return views;
}

// Everything the announcer said while act ran, and in the turns after it.
QStringList SaidDuring(pellix::Announcer* announcer, const std::function<void()>& act)
{
    QSignalSpy said(announcer, &pellix::Announcer::said);
    act();
    while (said.wait(300)) { }
    QStringList sentences;
    for (const QList<QVariant>& sentence : said)
        sentences << sentence.at(0).toString();
    return sentences;
}

} // namespace

TEST(Coach, StopsAMistakeAndTakesItBackOrLetsTheComputerAnswer)
{
    Window w;
    ASSERT_FALSE(w.form1->mm1->Item("coachItem")->isChecked()); // off at start
    w.form1->mm1->Item("coachItem")->trigger();
    w.NewGame(3, false); // 3 5 7: keeping 2 in row 1 wins
    CoachBar* bar = Bar(w);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(w.History().size(), 2u); // the computer waits
    EXPECT_EQ(w.form1->img1->LineUnderCaption(),
              QStringLiteral("失误：这步之后对手能赢；本来可以第 1 行留 2 张"));
    EXPECT_EQ(bar->retryButton->text(), QStringLiteral("重走这步"));
    EXPECT_EQ(bar->goOnButton->text(), QStringLiteral("让电脑走"));
    EXPECT_TRUE(bar->goOnButton->hasFocus());
    EXPECT_FALSE(w.form1->img1->IsPlayable());

    // Ctrl+Z (the take-back item) brings back the position before, the player to move.
    w.form1->mm1->Item("takeBackItem")->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));
    EXPECT_TRUE(w.form1->img1->IsPlayable());

    // The same mistake again, and the bar's "重走这步".
    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->isVisible());
    bar->retryButton->click();
    EXPECT_EQ(w.History().size(), 1u);
    EXPECT_TRUE(w.form1->img1->hasFocus());

    // Return lets the computer answer.
    Click(w, Move{0, 0});
    ASSERT_TRUE(bar->goOnButton->hasFocus());
    PressReturn(bar->goOnButton);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.History().size(), 3u);
    EXPECT_FALSE(w.form1->img1->LineUnderCaption().contains(QStringLiteral("失误")));

    // Lost now: a move does not stop the game.
    ASSERT_TRUE(pellix::WinningMoves(w.form1->Game().Latest()).empty());
    Click(w, pellix::testing::TakeOneFromTheFullest(w.form1->Game().Latest()));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_GT(w.History().size(), 3u);
}

TEST(Coach, BetweenTwoPeopleSpeaksToTheSideThatErredAndGoesOn)
{
    Window w;
    w.form1->mm1->Item("coachItem")->trigger();
    w.form1->mm1->Item("friendOpponentItem")->trigger();
    w.NewGame(3, false); // 甲 opens
    Click(w, Move{0, 0});
    CoachBar* bar = Bar(w);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(w.form1->img1->LineUnderCaption(),
              QStringLiteral("甲失误：这步之后对手能赢；本来可以第 1 行留 2 张"));
    EXPECT_EQ(bar->goOnButton->text(), QStringLiteral("继续"));
    PressReturn(bar->goOnButton);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.History().size(), 2u); // nobody answers for 乙
    EXPECT_TRUE(w.form1->img1->IsPlayable());
}

TEST(Coach, TheReviewCountsAMistakeOnceTakenBackOrNot)
{
    Window w;
    w.form1->mm1->Item("coachItem")->trigger();
    w.NewGame(3, false);
    w.form1->mm1->Item("reviewItem")->trigger();
    ASSERT_NE(w.form1->Review(), nullptr);
    const auto playerTally
        = [&w] { return w.form1->Review()->summary->text().section(QStringLiteral("　"), 0, 0); };

    // Taken back and played right: one mistake, though the game holds none.
    Click(w, Move{0, 0});
    Bar(w)->retryButton->click();
    Click(w, Move{0, 2});
    EXPECT_EQ(playerTally(), QStringLiteral("玩家：好棋 1，失误 1"));

    // Let stand: one, from the game.
    w.NewGame(3, false);
    Click(w, Move{0, 0});
    Bar(w)->goOnButton->click();
    EXPECT_EQ(playerTally(), QStringLiteral("玩家：好棋 0，失误 1"));
}

TEST(Practice, AsksAnswersAndLeavesTheGameExactlyAsItWas)
{
    Window w;
    w.NewGame(3, false);
    Click(w, Move{2, 4});
    Click(w, pellix::testing::TakeOneFromTheFullest(w.form1->Game().Latest()));
    const GameViews before = Snapshot(w);
    CoachBar* bar = Bar(w);

    w.form1->mm1->Item("practiceItem")->trigger();
    ASSERT_TRUE(w.form1->Session().Practising());
    EXPECT_TRUE(w.form1->mm1->Item("practiceItem")->isChecked());
    const Position puzzle = w.form1->Game().Latest();
    const std::vector<Move> winning = pellix::WinningMoves(puzzle);
    ASSERT_FALSE(winning.empty());
    EXPECT_EQ(w.form1->img1->ShownRows(), puzzle);
    EXPECT_EQ(w.form1->advstrngrd1->rowCount(), static_cast<int>(puzzle.size()));
    EXPECT_TRUE(w.form1->img1->IsPlayable());
    EXPECT_EQ(w.Log(), before.log);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->nextButton->isEnabled());
    // The strategy panel follows the puzzle; the review keeps the game.
    w.form1->mm1->Item("reviewItem")->trigger();
    const QString review = w.form1->Review()->summary->text();
    w.form1->mm1->Item("strategyItem")->trigger();
    ASSERT_NE(w.form1->Strategy(), nullptr);
    EXPECT_EQ(w.form1->Strategy()->StepLine(), QStringLiteral("初始局面"));
    EXPECT_EQ(w.form1->Strategy()->Verdict(), QStringLiteral("轮到你：有必胜走法"));

    // A wrong answer on the board: told at once, the winning moves marked.
    Move wrong{0, 0};
    for (std::size_t row = 0; row < puzzle.size(); ++row) {
        for (int keep = 0; keep < puzzle[row]; ++keep) {
            const Move move{static_cast<int>(row), keep};
            if (!pellix::IsWonForLeaver(pellix::Apply(puzzle, move)))
                wrong = move;
        }
    }
    Click(w, wrong);
    EXPECT_TRUE(w.form1->img1->LineUnderCaption().startsWith(QStringLiteral("答错了")));
    EXPECT_EQ(bar->title->text(), QStringLiteral("练习 答对 0 / 共 1"));
    EXPECT_EQ(w.form1->Session().WinsShown(), winning);
    EXPECT_TRUE(bar->nextButton->isEnabled());
    EXPECT_TRUE(bar->nextButton->hasFocus());

    // Return: the next one, answered right through the grid.
    PressReturn(bar->nextButton);
    ASSERT_FALSE(w.form1->Session().Practice().answer);
    const Position next = w.form1->Game().Latest();
    const Position right = pellix::Apply(next, pellix::WinningMoves(next).front());
    for (std::size_t row = 0; row < right.size(); ++row)
        w.form1->advstrngrd1->item(static_cast<int>(row), TForm1::kInputColumn)
            ->setText(QString::number(right[row]));
    w.form1->btn3->click();
    EXPECT_TRUE(w.form1->img1->LineUnderCaption().startsWith(QStringLiteral("答对了")));
    EXPECT_EQ(bar->title->text(), QStringLiteral("练习 答对 1 / 共 2"));
    EXPECT_EQ(w.Log(), before.log);

    EXPECT_EQ(w.form1->Review()->summary->text(), review);
    w.form1->mm1->Item("strategyItem")->trigger();
    w.form1->mm1->Item("reviewItem")->trigger();
    w.form1->img1->setFocus();
    // Escape: the game as it was.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w.form1->Session().Practising());
    EXPECT_FALSE(w.form1->mm1->Item("practiceItem")->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Snapshot(w), before);

    // File → 练习 again leaves too; "游戏初始化" leaves and starts a new game.
    w.form1->mm1->Item("practiceItem")->trigger();
    w.form1->mm1->Item("practiceItem")->trigger();
    EXPECT_EQ(Snapshot(w), before);
    w.form1->mm1->Item("practiceItem")->trigger();
    w.form1->btn1->click();
    EXPECT_FALSE(w.form1->Session().Practising());
    EXPECT_FALSE(w.form1->mm1->Item("practiceItem")->isChecked());
    EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));
}

// The coach and the practice in English: the board's line, the bar, and what
// is said, with no Chinese left.
TEST(CoachAndPractice, SpeakEnglish)
{
    pellix::UseLanguage(pellix::Language::English);
    QCoreApplication::processEvents();
    {
        Window w;
        auto* announcer = w.form1->findChild<pellix::Announcer*>();
        ASSERT_NE(announcer, nullptr);
        w.form1->mm1->Item("coachItem")->trigger();
        w.NewGame(3, false);
        CoachBar* bar = Bar(w);
        const QString coach = QStringLiteral(
            "Mistake: after this move the opponent can win; the winning move was to leave 2 "
            "cards in row 1");
        const QString said = SaidDuring(announcer, [&] { Click(w, Move{0, 0}); }).join(u' ');
        EXPECT_TRUE(said.contains(coach)) << said.toStdString();
        EXPECT_EQ(w.form1->img1->LineUnderCaption(), coach);
        EXPECT_EQ(bar->retryButton->text(), QStringLiteral("Retry"));
        EXPECT_EQ(bar->goOnButton->text(), QStringLiteral("Let the Computer Move"));
        EXPECT_EQ(w.form1->mm1->Item("coachItem")->text(), QStringLiteral("Coach"));
        bar->goOnButton->click();

        const QString puzzle = SaidDuring(announcer, [&] {
                                   w.form1->mm1->Item("practiceItem")->trigger();
                               }).join(u' ');
        EXPECT_TRUE(puzzle.startsWith(QStringLiteral("Find the winning move: ")))
            << puzzle.toStdString();
        EXPECT_TRUE(puzzle.endsWith(QStringLiteral("Practice: 0 right of 0")))
            << puzzle.toStdString();
        EXPECT_EQ(w.form1->mm1->Item("practiceItem")->text(), QStringLiteral("&Practice"));
        const Position shown = w.form1->Game().Latest();
        const QString answer = SaidDuring(announcer, [&] {
                                   Click(w, pellix::WinningMoves(shown).front());
                               }).join(u' ');
        EXPECT_TRUE(answer.startsWith(QStringLiteral("Right: leave "))) << answer.toStdString();
        EXPECT_EQ(bar->title->text(), QStringLiteral("Practice: 1 right of 1"));
        EXPECT_EQ(bar->nextButton->text(), QStringLiteral("Next Puzzle"));
        for (const QString& text : {puzzle, answer, w.form1->img1->LineUnderCaption(),
                                    w.form1->img1->accessibleDescription()})
            EXPECT_FALSE(pellix::testing::HasChinese(text)) << text.toStdString();
    }
    pellix::UseLanguage(pellix::Language::Chinese);
    QCoreApplication::processEvents();
}
