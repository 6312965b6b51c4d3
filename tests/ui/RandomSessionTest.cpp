// A long seeded session of random actions, with the animation on: clicks and
// keys on the board, typed moves, take-back (also from the end), redo,
// continue, hint, move values on and off, new games of every size against
// either opponent under either rule, the result panel's buttons, panels
// opened, closed and floated, colours and resizes. After each action the
// history keeps the rules, the board, grid, step list and log agree with it,
// and the score changed by exactly one game at a game's first end seen and by
// nothing else. PELLIX_RANDOM_SEED replays a seed; the seed is printed on failure.

#include "UiTestSupport.h"

#include "panels/CompanionDock.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "session/BoardAnimation.h"

#include <QAction>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <random>

using pellix::BoardGeometry;
using pellix::Position;
using pellix::testing::MessageBoxCatcher;
using pellix::testing::Window;

namespace {

// The computer's draws, from the session's seed.
class SeededRandom final : public pellix::RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine(seed)
    { }
    void Reseed() override { }
    std::int32_t Draw() override { return static_cast<std::int32_t>(engine() & 0x7fffffff); }

private:
    std::mt19937 engine;
};

// Every step lowers exactly one row of the one before; only the last may be empty.
::testing::AssertionResult KeepsTheRules(const pellix::GameSession& session)
{
    const pellix::PositionList& history = session.Game().history;
    for (std::size_t k = 1; k < history.size(); ++k) {
        const Position& before = *history[k - 1];
        const Position& after = *history[k];
        if (after.size() != before.size())
            return ::testing::AssertionFailure() << "step " << k << " has another row count";
        int changed = 0;
        for (std::size_t r = 0; r < after.size(); ++r) {
            if (after[r] < 0 || after[r] > before[r])
                return ::testing::AssertionFailure() << "step " << k << " raises a row";
            changed += after[r] != before[r];
        }
        if (changed != 1)
            return ::testing::AssertionFailure()
                << "step " << k << " changes " << changed << " rows";
        if (k + 1 < history.size() && pellix::IsBoardEmpty(after))
            return ::testing::AssertionFailure() << "play went on after step " << k;
    }
    if (!history.empty() && session.ShownStep() >= static_cast<int>(history.size()))
        return ::testing::AssertionFailure() << "the shown step is past the last";
    return ::testing::AssertionSuccess();
}

// Board, grid, step list and log show the game as the player has seen it, all
// at the same step, at every moment.
::testing::AssertionResult ViewsAgree(const TForm1& form)
{
    const pellix::GameSession& session = form.Session();
    const pellix::GameState& game = form.Game();
    const int steps = static_cast<int>(session.Seen().size());
    const int shown = session.ShownStep();
    if (form.cbb3->count() != steps)
        return ::testing::AssertionFailure()
            << "the step list has " << form.cbb3->count() << " items for " << steps << " steps";
    if (steps == 0)
        return ::testing::AssertionSuccess();
    if (form.cbb3->currentIndex() != shown)
        return ::testing::AssertionFailure() << "the step list shows another step";
    const QStringList lines = form.mmo1->toPlainText().split(QLatin1Char('\n'));
    const bool endSeen = game.IsGameOver() && !session.IsShowing();
    const int expectedLines = steps + (endSeen ? 2 : 0);
    if (lines.size() != expectedLines)
        return ::testing::AssertionFailure() << "the log has " << lines.size() << " lines";
    for (int k = 0; k < steps; ++k) {
        if (lines[k] != form.StepText(k))
            return ::testing::AssertionFailure()
                << "log line " << k << " is " << lines[k].toStdString();
    }
    const Position& newest = *session.Seen().back();
    for (int r = 1; r <= game.rowCount; ++r) {
        if (form.CellText(r, 2) != QString::number(newest[static_cast<std::size_t>(r) - 1]))
            return ::testing::AssertionFailure() << "grid row " << r << " is not the newest seen";
    }
    if (form.img1->ShownRows() != *session.Seen()[static_cast<std::size_t>(shown)])
        return ::testing::AssertionFailure() << "the board shows another step";
    const bool ended = session.EndShown();
    const bool panel = form.resultPanel && form.resultPanel->isVisible();
    if (panel != ended)
        return ::testing::AssertionFailure()
            << "the result panel is " << (panel ? "" : "not ") << "shown";
    return ::testing::AssertionSuccess();
}

// Follows the score through the session: a game's first end seen adds it,
// won or lost, and nothing else adds a result; a game left for a new one adds
// at most one game to its own kind's score (against the computer, or between
// two people), none once its end was counted: an unfinished one, or its result
// when the new game finished showing its end first.
class ScoreWatch
{
public:
    ::testing::AssertionResult Check(const pellix::GameSession& session)
    {
        const pellix::GameState& game = session.Game();
        const int kind = game.twoPlayers ? 1 : 0;
        const bool newGame = session.GamesStarted() != gameNumber;
        if (newGame) {
            if (gameNumber > 0 && !endCounted)
                ++mayBeLeft[gameKind];
            gameNumber = session.GamesStarted();
            gameKind = kind;
            endCounted = false;
        }
        // Only the kind on the board shows its score: what was left in the
        // other shows when that kind is played again.
        const pellix::ScoreTally now = session.Score();
        pellix::ScoreTally& before = last[kind];
        const int newUnfinished = now.unfinished - before.unfinished;
        const int newResults = now.wins + now.losses - before.wins - before.losses;
        if (newUnfinished < 0 || newResults < 0)
            return ::testing::AssertionFailure() << "the score went down";
        if (newGame) {
            // A new game cannot have ended yet: what changed is the games left.
            if (newUnfinished + newResults > mayBeLeft[kind])
                return ::testing::AssertionFailure()
                    << "games left changed the score by " << newUnfinished + newResults;
            mayBeLeft[kind] = 0;
            before = now;
            return ::testing::AssertionSuccess();
        }
        if (newUnfinished != 0)
            return ::testing::AssertionFailure() << "a game was left unfinished without a new one";
        const bool endSeen = game.IsGameOver() && session.SeenLast() == session.LastStep();
        // A take-back finishes the showing first: the end it takes back was
        // seen within the same action.
        if ((endSeen || session.ResultKept()) && !endCounted) {
            if (newResults != 1)
                return ::testing::AssertionFailure()
                    << "an end changed the score by " << newResults << " games";
            if (endSeen && (now.wins - before.wins == 1) == game.PlayerLost())
                return ::testing::AssertionFailure() << "an end was counted as the other result";
            endCounted = true;
        } else if (newResults != 0) {
            return ::testing::AssertionFailure()
                << "the score changed by " << newResults << " games without a new end";
        }
        before = now;
        return ::testing::AssertionSuccess();
    }

private:
    pellix::ScoreTally last[2];
    int mayBeLeft[2] = {0, 0};
    int gameNumber = 0;
    int gameKind = 0;
    bool endCounted = false;
};

struct Session
{
    explicit Session(std::uint32_t seed)
        : random(seed)
        , w(Window::OpenLater{})
    {
        w.Open(std::make_unique<SeededRandom>(seed), true);
    }

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

    void ClickOnBoard()
    {
        TForm1& f = *w.form1;
        const pellix::GameState& game = f.Game();
        QPoint at(Pick(0, std::max(0, f.img1->width() - 1)),
                  Pick(0, std::max(0, f.img1->height() - 1)));
        if (game.HasGame() && Pick(0, 3) > 0) {
            // Mostly on a card still on the table, where a click plays.
            const Position& latest = game.Latest();
            const int row = Pick(0, static_cast<int>(latest.size()) - 1);
            if (latest[static_cast<std::size_t>(row)] > 0) {
                const BoardGeometry g = BoardGeometry::For(*game.history.front(), f.img1->size());
                const int card = Pick(0, latest[static_cast<std::size_t>(row)] - 1);
                at = g.CardTopLeft(row, card) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
            }
        }
        QTest::mouseMove(f.img1, at);
        QTest::mouseClick(f.img1, Qt::LeftButton, {}, at);
    }

    void KeyOnBoard()
    {
        static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Right,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
        TForm1& f = *w.form1;
        if (f.img1->focusPolicy() != Qt::NoFocus)
            f.img1->setFocus(Qt::TabFocusReason);
        const int burst = Pick(1, 3);
        for (int i = 0; i < burst; ++i)
            QTest::keyClick(f.img1, keys[Pick(0, 6)]);
    }

    void TypeMove()
    {
        TForm1& f = *w.form1;
        const pellix::GameState& game = f.Game();
        if (!game.HasGame())
            return;
        // Often after the board has settled, so the move is played rather
        // than used up finishing the showing, and games reach their end.
        if (Pick(0, 1) == 0)
            w.Settle();
        Position entered = game.Latest();
        const int row = Pick(0, static_cast<int>(entered.size()) - 1);
        auto& count = entered[static_cast<std::size_t>(row)];
        // Now and then a mistaken entry, which a message box refuses; often a
        // whole row, so that games reach their end.
        const int how = Pick(0, 9);
        count = how == 0 ? count + 1 : how < 5 ? 0 : Pick(0, std::max(0, count - 1));
        for (int r = 0; r < static_cast<int>(entered.size()); ++r) {
            if (QTableWidgetItem* cell = f.advstrngrd1->item(r, TForm1::kInputColumn))
                cell->setText(QString::number(entered[static_cast<std::size_t>(r)]));
        }
        f.btn3->click();
    }

    void NewGame()
    {
        TForm1& f = *w.form1;
        if (Pick(0, 2) == 0)
            (Pick(0, 1) == 0 ? f.mm1->Item("friendOpponentItem")
                             : f.mm1->Item("computerOpponentItem"))
                ->trigger();
        if (Pick(0, 2) == 0)
            (Pick(0, 1) == 0 ? f.mm1->Item("lastCardWinsItem") : f.mm1->Item("lastCardLosesItem"))
                ->trigger();
        w.Choose(f.cbb1, QString::number(Pick(3, 7)));
        (Pick(0, 3) == 0 ? f.rb2 : f.rb1)->click();
        (Pick(0, 1) == 0 ? f.rb3 : f.rb4)->click();
        if (f.rb2->isChecked())
            w.Choose(f.cbb2, QString::number(Pick(3, 15)));
        f.btn1->click();
    }

    void Panel()
    {
        TForm1& f = *w.form1;
        QAction* item = Pick(0, 1) == 0 ? f.mm1->Item("reviewItem") : f.mm1->Item("strategyItem");
        item->trigger();
        pellix::CompanionDock* dock = item == f.mm1->Item("reviewItem")
            ? static_cast<pellix::CompanionDock*>(f.Review())
            : static_cast<pellix::CompanionDock*>(f.Strategy());
        if (dock && dock->isVisible() && Pick(0, 3) == 0)
            dock->setFloating(!dock->isFloating());
    }

    void Act()
    {
        TForm1& f = *w.form1;
        switch (Pick(0, 16)) {
        case 0:
        case 1:
        case 2:
            ClickOnBoard();
            break;
        case 3:
        case 4:
            KeyOnBoard();
            break;
        case 5:
        case 6:
            TypeMove();
            break;
        case 7:
            f.mm1->Item("takeBackItem")->trigger();
            break;
        case 8:
            if (f.cbb3->count() > 0) {
                w.Choose(f.cbb3, QStringLiteral("Step %1").arg(Pick(0, f.cbb3->count() - 1)));
                if (Pick(0, 1) == 0)
                    f.mm1->Item("continueItem")->trigger();
            }
            break;
        case 9:
            f.mm1->Item("hintItem")->trigger();
            break;
        case 10:
            if (Pick(0, 2) == 0)
                NewGame();
            else
                Panel();
            break;
        case 11:
            if (Pick(0, 1) == 0) {
                const QList<QAction*> colours
                    = {f.mniN2, f.mniN3, f.mniN4, f.mniN5, f.mniN6, f.mniN7, f.mniN8};
                colours[Pick(0, 6)]->trigger();
            } else {
                f.resize(Pick(500, 1600), Pick(400, 1000));
            }
            break;
        case 12:
            // Let the animation go on for a while.
            QTest::qWait(Pick(0, 400));
            break;
        case 13:
            f.mm1->Item("redoItem")->trigger();
            break;
        case 14:
            f.mm1->Item("moveValuesItem")->trigger();
            break;
        case 15:
            // At the end: take it back, or play again.
            if (f.resultPanel && f.resultPanel->isVisible())
                (Pick(0, 2) == 0 ? f.resultPanel->playAgainButton : f.resultPanel->takeBackButton)
                    ->click();
            break;
        default:
            QApplication::processEvents();
            break;
        }
    }

    std::mt19937 random;
    Window w;
};

std::uint32_t SessionSeed()
{
    const QByteArray given = qgetenv("PELLIX_RANDOM_SEED");
    if (!given.isEmpty())
        return given.toUInt();
    return std::random_device{}();
}

} // namespace

TEST(RandomSession, KeepsTheRulesAndTheViewsAgreeThroughThousandsOfActions)
{
    const std::uint32_t seed = SessionSeed();
    SCOPED_TRACE("PELLIX_RANDOM_SEED=" + std::to_string(seed));
    MessageBoxCatcher boxes;
    Session s(seed);
    ScoreWatch score;
    s.w.NewGame(s.Pick(3, 7), s.Pick(0, 1) == 0);
    // Bounded in time as well as in count, so a slow (sanitizer) build stays quick.
    QElapsedTimer clock;
    clock.start();
    for (int action = 0; action < 3000 && clock.elapsed() < 30000; ++action) {
        s.Act();
        const TForm1& f = *s.w.form1;
        ASSERT_TRUE(KeepsTheRules(f.Session())) << "after action " << action;
        ASSERT_TRUE(ViewsAgree(f)) << "after action " << action;
        ASSERT_TRUE(score.Check(f.Session())) << "after action " << action;
    }
    s.w.form1->Animation()->Finish();
    EXPECT_TRUE(ViewsAgree(*s.w.form1));
}
