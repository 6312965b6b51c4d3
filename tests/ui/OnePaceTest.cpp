// Every view keeps the board's pace, and input while steps are being shown
// never plays on a position the player has not seen.

#include "UiTestSupport.h"

#include "panels/GameFlowStrip.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using pellix::BoardGeometry;
using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::Window;

namespace {

enum class Moment { Before, PlayersFade, ComputersFade, AfterCutShort };

const char* Name(Moment moment)
{
    switch (moment) {
    case Moment::Before:
        return "before";
    case Moment::PlayersFade:
        return "during the player's fade";
    case Moment::ComputersFade:
        return "during the computer's fade";
    case Moment::AfterCutShort:
        return "100 ms after a showing was cut short";
    }
    return "";
}

// 3 5 7, the player 3 5 4 and the computer 1 5 4, seen and settled; then at
// the moment asked for, the player 1 3 4 and the computer's answer being shown.
void Reach(Window& w, Moment moment)
{
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    f.advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
    f.btn3->click();
    ASSERT_TRUE(w.Settle());
    ASSERT_EQ(w.History().back(), (Position{1, 5, 4}));
    if (moment == Moment::Before)
        return;
    f.advstrngrd1->item(1, TForm1::kInputColumn)->setText(QStringLiteral("3"));
    f.btn3->click();
    ASSERT_EQ(w.History().size(), 5u);
    ASSERT_TRUE(f.Animation()->IsRunning());
    ASSERT_EQ(f.Session().ShownStep(), 3);
    if (moment == Moment::ComputersFade) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Session().ShownStep() == 4; }, 2000));
        ASSERT_TRUE(f.Animation()->IsRunning());
    }
    if (moment == Moment::AfterCutShort) {
        f.Animation()->Finish();
        QTest::qWait(100);
    }
}

void ClickCard(Window& w, int row, int card)
{
    const BoardGeometry g
        = BoardGeometry::For(*w.form1->Game().history.front(), w.form1->img1->size());
    QTest::mouseClick(w.form1->img1, Qt::LeftButton, {},
                      g.CardTopLeft(row, card) + QPoint(g.cardWidth / 2, g.cardHeight / 2));
}

// Row 1 of the latest position emptied, typed into the input column.
void TypeEmptyFirstRow(Window& w)
{
    const Position latest = w.form1->Game().Latest();
    for (int row = 0; row < 3; ++row)
        w.form1->advstrngrd1->item(row, TForm1::kInputColumn)
            ->setText(QString::number(row == 0 ? 0 : latest[static_cast<std::size_t>(row)]));
}

// Board, step list, log and grid all show the session's shown step.
::testing::AssertionResult ViewsShowTheShownStep(const TForm1& f)
{
    const pellix::GameSession& session = f.Session();
    const int shown = session.ShownStep();
    const Position& rows = *session.Seen()[static_cast<std::size_t>(shown)];
    if (f.img1->ShownRows() != rows)
        return ::testing::AssertionFailure() << "the board shows other rows than step " << shown;
    if (!f.img1->accessibleDescription().contains(f.StepText(shown).trimmed()))
        return ::testing::AssertionFailure() << "the caption is not step " << shown;
    if (f.cbb3->currentIndex() != shown)
        return ::testing::AssertionFailure()
            << "the step list shows " << f.cbb3->currentIndex() << ", the board " << shown;
    // The log and the grid's "当前" follow the newest step seen.
    const int newest = session.SeenLast();
    QString lastStepLine;
    for (const QString& line : f.mmo1->toPlainText().split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Step ")))
            lastStepLine = line;
    }
    if (lastStepLine != f.StepText(newest))
        return ::testing::AssertionFailure() << "the log ends on another step than " << newest;
    const Position& current = *session.Seen()[static_cast<std::size_t>(newest)];
    for (int row = 1; row <= static_cast<int>(current.size()); ++row) {
        if (f.CellText(row, 2) != QString::number(current[static_cast<std::size_t>(row) - 1]))
            return ::testing::AssertionFailure()
                << "当前 of row " << row << " is not step " << newest;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// For each kind of input at four moments: what is played and what is shown.
class OnePaceInput : public ::testing::TestWithParam<Moment>
{
};

TEST_P(OnePaceInput, NeverPlaysOnAnUnseenPosition)
{
    struct Case
    {
        const char* input;
        std::function<void(Window&)> act;
        // What happened, given the history's length before the act and the moment.
        std::function<void(Window&, std::size_t, Moment)> check;
    };
    const auto playedOnlyBefore = [](Window& w, std::size_t before, Moment moment) {
        if (moment == Moment::Before) {
            EXPECT_EQ(w.History().size(), before + 2);
            EXPECT_EQ(w.History()[before][0], 0);
        } else {
            EXPECT_EQ(w.History().size(), before);
        }
    };
    const Case cases[] = {
        {"board click", [](Window& w) { ClickCard(w, 0, 0); }, playedOnlyBefore},
        {"board key",
         [](Window& w) {
             w.form1->img1->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w.form1->img1, Qt::Key_Down);
         },
         [](Window& w, std::size_t before, Moment moment) {
             EXPECT_EQ(w.History().size(), before);
             EXPECT_EQ(w.form1->img1->Choice().has_value(), moment == Moment::Before);
         }},
        {"burst of board keys",
         [](Window& w) {
             w.form1->img1->setFocus(Qt::TabFocusReason);
             for (Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return})
                 QTest::keyClick(w.form1->img1, key);
         },
         playedOnlyBefore},
        {"输入",
         [](Window& w) {
             TypeEmptyFirstRow(w);
             QTest::mouseClick(w.form1->btn3, Qt::LeftButton);
         },
         playedOnlyBefore},
        {"Ctrl+Return",
         [](Window& w) {
             TypeEmptyFirstRow(w);
             QTest::keyClick(w.form1.get(), Qt::Key_Return, Qt::ControlModifier);
         },
         playedOnlyBefore},
        {"Ctrl+Z",
         [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_Z, Qt::ControlModifier); },
         [](Window& w, std::size_t, Moment moment) {
             // Back to before the player's last move, whichever that is.
             EXPECT_EQ(w.History().size(), moment == Moment::Before ? 1u : 3u);
         }},
        {"Ctrl+N",
         [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_N, Qt::ControlModifier); },
         [](Window& w, std::size_t, Moment) { EXPECT_EQ(w.History().size(), 1u); }},
        {"提示", [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_H, Qt::ControlModifier); },
         [](Window& w, std::size_t before, Moment) {
             EXPECT_EQ(w.History().size(), before);
             EXPECT_TRUE(w.form1->Session().CurrentHint().has_value());
             EXPECT_TRUE(w.form1->rzstsbr2->hintPane->isVisible());
         }},
    };
    const Moment moment = GetParam();
    for (const Case& c : cases) {
        {
            SCOPED_TRACE(std::string(c.input) + ", " + Name(moment));
            Window w({0}, true);
            Reach(w, moment);
            if (::testing::Test::HasFatalFailure())
                return;
            const std::size_t before = w.History().size();
            c.act(w);
            c.check(w, before, moment);
            // An input during the showing ends it; a move before it starts one,
            // which is let run. Then every view shows one step.
            const TForm1& f = *w.form1;
            if (moment == Moment::Before) {
                ASSERT_TRUE(w.Settle());
            } else {
                EXPECT_FALSE(f.Animation()->IsRunning());
                EXPECT_FALSE(f.Session().IsShowing());
            }
            EXPECT_TRUE(ViewsShowTheShownStep(f));
        }
    }
}

std::string MomentTestName(const ::testing::TestParamInfo<Moment>& info)
{
    switch (info.param) {
    case Moment::Before:
        return "Before";
    case Moment::PlayersFade:
        return "DuringThePlayersFade";
    case Moment::ComputersFade:
        return "DuringTheComputersFade";
    case Moment::AfterCutShort:
        return "JustAfterItWasCutShort";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Moments, OnePaceInput,
                         ::testing::Values(Moment::Before, Moment::PlayersFade,
                                           Moment::ComputersFade, Moment::AfterCutShort),
                         MomentTestName);

// Sampled all through an animated game: the board, its caption, the step list,
// the log's last step line and the grid's "当前" column show the same step.
TEST(OnePace, EveryViewShowsTheBoardsStepAllThroughAGame)
{
    Window w({0}, true);
    TForm1& f = *w.form1;
    int samples = 0;
    std::vector<std::string> faults;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!f.Game().HasGame())
            return;
        ++samples;
        if (const auto agree = ViewsShowTheShownStep(f); !agree)
            faults.push_back(agree.message());
    });
    sampler.start(10);
    w.NewGame(3, true);
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(w.Settle());
    QTest::qWait(50);
    sampler.stop();
    EXPECT_GT(samples, 50);
    EXPECT_TRUE(faults.empty()) << faults.size() << " samples disagreed, the first: "
                                << (faults.empty() ? "" : faults.front());
}

// A game the player wins ends as a win everywhere: the panel, the log, the score.
TEST(OnePace, AWonGameEndsAsAWin)
{
    Window w({0}, true);
    TForm1& f = *w.form1;
    w.NewGame(3, false); // 3 5 7 is won for the side that opens
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
    ASSERT_FALSE(f.Game().PlayerLost());
    ASSERT_NE(f.resultPanel, nullptr);
    EXPECT_TRUE(f.resultPanel->isVisible());
    EXPECT_EQ(f.resultPanel->title->text(), QStringLiteral("你赢了！"));
    EXPECT_EQ(f.resultPanel->Plate(), pellix::ToQColor(f.CardColor()));
    EXPECT_TRUE(w.Log().endsWith(QStringLiteral("游戏结束!!\n玩家胜，你很牛，打败了电脑，恭喜~~")));
    EXPECT_EQ(f.rzstsbr2->scorePane->text(), QStringLiteral("战绩 胜 1 负 0"));
    EXPECT_TRUE(f.img1->accessibleDescription().contains(QStringLiteral("你赢了！玩家胜")));
}

// When a game starts or changes under the player's hand and it is their move,
// the board takes the keys; Return on the next result panel plays again.
TEST(OnePace, TheBoardTakesTheKeysWhenTheGameChangesUnderThePlayersHand)
{
    struct Case
    {
        const char* action;
        std::function<void(Window&)> act;
    };
    const Case cases[] = {
        {"再来一局", [](Window& w) { w.form1->resultPanel->playAgainButton->click(); }},
        {"悔棋 on the result panel",
         [](Window& w) { w.form1->resultPanel->takeBackButton->click(); }},
        {"Ctrl+N",
         [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_N, Qt::ControlModifier); }},
        {"游戏初始化", [](Window& w) { w.form1->btn1->click(); }},
        {"从此步继续",
         [](Window& w) {
             w.Choose(w.form1->cbb3, QStringLiteral("Step 2"));
             w.form1->mm1->Item("continueItem")->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(&f));
        ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
        ASSERT_EQ(QApplication::focusWidget(), f.resultPanel->playAgainButton);
        c.act(w);
        EXPECT_FALSE(f.Game().IsGameOver());
        EXPECT_EQ(QApplication::focusWidget(), f.img1);
        // The next ending's panel takes the keys again, and Return plays again.
        ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
        ASSERT_EQ(QApplication::focusWidget(), f.resultPanel->playAgainButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.History().size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), f.img1);
    }
}

// The review follows the shown step: its current line, its strip's mark; each
// cell of the strip says what happened; a legend explains the strip.
TEST(OnePace, TheReviewFollowsTheShownStep)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    f.btn3->click(); // the computer answers 1 5 4
    w.Enter({"1", "3", "4"});
    f.btn3->click();
    f.mm1->Item("reviewItem")->trigger();
    pellix::ReviewWindow& review = *f.Review();
    EXPECT_EQ(review.Model().ShownStep(), 4);
    EXPECT_EQ(review.flowStrip->ShownStep(), 4);
    EXPECT_EQ(review.table->currentIndex().row(), 3);
    w.Choose(f.cbb3, QStringLiteral("Step 2"));
    EXPECT_EQ(review.Model().ShownStep(), 2);
    EXPECT_EQ(review.flowStrip->ShownStep(), 2);
    EXPECT_EQ(review.table->currentIndex().row(), 1);
    EXPECT_TRUE(
        review.Model().data(review.Model().index(1, 0), Qt::FontRole).value<QFont>().bold());
    // A cell of the strip chooses its step for every view.
    emit review.flowStrip->stepChosen(1);
    EXPECT_EQ(f.Session().ShownStep(), 1);
    EXPECT_EQ(f.cbb3->currentIndex(), 1);
    EXPECT_EQ(review.flowStrip->CellTip(1),
              QStringLiteral("第 1 步，你第 3 行拿走 3 张，失误，之后电脑占上风"));
    EXPECT_EQ(review.flowStrip->CellTip(2),
              QStringLiteral("第 2 步，电脑第 1 行拿走 2 张，好棋，之后电脑占上风"));
    EXPECT_FALSE(review.legend->Text().isEmpty());
}

// Looking back, the board says how to come back, and a click on it does.
TEST(OnePace, AClickOnTheBoardBringsTheLastStepBack)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    w.Enter({"3", "5", "4"});
    f.btn3->click();
    w.Choose(f.cbb3, QStringLiteral("Step 1"));
    EXPECT_TRUE(f.img1->accessibleDescription().contains(
        QStringLiteral("（正在回看第 1 步，选最后一步继续对局）")));
    ClickCard(w, 1, 0);
    EXPECT_EQ(w.History().size(), 3u); // nothing played
    EXPECT_EQ(f.Session().ShownStep(), 2);
    EXPECT_EQ(f.cbb3->currentIndex(), 2);
    EXPECT_TRUE(f.img1->IsPlayable());
}
