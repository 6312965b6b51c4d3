// The game session alone, without a window: what it changes, what it says and
// in which order, and how the game as seen waits for the pace to reveal it.

#include "session/GameSession.h"
#include "session/BoardAnimation.h"

#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using pellix::GameSession;
using pellix::GameSettings;
using pellix::PlayerMoveResult;
using pellix::Position;
using pellix::testing::ScriptedRandom;

namespace {

// Records the session's signals by name, and plays the pace in place of the
// session's own: instant, or holding the new steps back until Reveal is
// called by the test.
struct Recorder
{
    explicit Recorder(GameSession& session, bool instant = true)
    {
        QObject::disconnect(&session, &GameSession::stepsAdded, &session.Pace(), nullptr);
        QObject::connect(&session, &GameSession::tableAboutToChange, &receiver,
                         [this] { said.push_back("tableAboutToChange"); });
        QObject::connect(&session, &GameSession::tableChanged, &receiver,
                         [this] { said.push_back("tableChanged"); });
        QObject::connect(&session, &GameSession::stepsAdded, &receiver,
                         [this, &session, instant](int from, int to, bool beat) {
                             said.push_back("stepsAdded " + std::to_string(from) + " "
                                            + std::to_string(to) + (beat ? " beat" : ""));
                             if (instant)
                                 session.Reveal(to);
                         });
        QObject::connect(&session, &GameSession::gameShown, &receiver, [this, &session] {
            said.push_back("gameShown " + std::to_string(session.SeenLast()));
        });
        QObject::connect(&session, &GameSession::stepShown, &receiver, [this, &session] {
            said.push_back("stepShown " + std::to_string(session.ShownStep()));
        });
        QObject::connect(&session, &GameSession::hintChanged, &receiver, [this, &session] {
            said.push_back(session.CurrentHint() ? "hint" : "hint gone");
        });
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(said);
        return taken;
    }

    QObject receiver;
    std::vector<std::string> said;
};

GameSettings Standard(int rows, bool computerFirst = false)
{
    GameSettings settings;
    settings.rowCount = rows;
    settings.depth = 2 * rows + 1;
    settings.computerFirst = computerFirst;
    return settings;
}

} // namespace

TEST(GameSession, BeforeTheFirstGameNothingIsShown)
{
    GameSession session(std::make_unique<ScriptedRandom>());
    EXPECT_FALSE(session.Game().HasGame());
    EXPECT_TRUE(session.Seen().empty());
    EXPECT_EQ(session.ShownStep(), 0);
    EXPECT_FALSE(session.IsShowing());
    EXPECT_FALSE(session.PlayerMayMove());
    EXPECT_FALSE(session.GiveHint());
    EXPECT_FALSE(session.TakeBack());
    Recorder r(session);
    session.BuildFirstTable();
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"tableAboutToChange", "tableChanged"}));
}

// A new game is seen from its start; the computer's opening move is asked to
// be shown after a beat, and only the pace's reveal makes it seen.
TEST(GameSession, NewStepsAreSeenOnlyWhenThePaceRevealsThem)
{
    GameSession session(std::make_unique<ScriptedRandom>());
    session.BuildFirstTable();
    Recorder r(session, false);
    session.StartGame(Standard(3, true));
    EXPECT_EQ(r.Take(),
              (std::vector<std::string>{"gameShown 0", "stepShown 0", "stepsAdded 0 1 beat"}));
    // Other rows: the table is rebuilt first.
    session.StartGame(Standard(4, true));
    EXPECT_EQ(r.Take(),
              (std::vector<std::string>{"tableAboutToChange", "tableChanged", "gameShown 0",
                                        "stepShown 0", "stepsAdded 0 1 beat"}));
    EXPECT_EQ(session.LastStep(), 1);
    EXPECT_TRUE(session.IsShowing());
    EXPECT_EQ(session.ShownStep(), 0);
    EXPECT_FALSE(session.PlayerMayMove());
    // The score and the hint wait too.
    EXPECT_FALSE(session.GiveHint());
    session.Reveal(1);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"gameShown 1", "stepShown 1"}));
    EXPECT_FALSE(session.IsShowing());
    EXPECT_TRUE(session.PlayerMayMove());
    // Revealing what is seen already, or past the end, says nothing.
    session.Reveal(1);
    session.Reveal(5);
    EXPECT_TRUE(r.Take().empty());
}

// A move: the player's and the computer's steps are added at once, shown in
// turn; a hint is gone first; the end is counted once it is seen.
TEST(GameSession, AMoveIsShownStepByStepAndTheEndCountsWhenSeen)
{
    GameSession session(std::make_unique<ScriptedRandom>());
    session.BuildFirstTable();
    Recorder r(session, false);
    session.StartGame(Standard(3));
    r.Take();
    ASSERT_TRUE(session.GiveHint());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"hint"}));
    EXPECT_EQ(session.PlayMove({0, 5, 7}), PlayerMoveResult::Accepted);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"hint gone", "stepsAdded 0 2"}));
    EXPECT_EQ(session.ShownStep(), 0);
    session.Reveal(1);
    EXPECT_EQ(session.ShownStep(), 1);
    session.Reveal(2);
    EXPECT_EQ(
        r.Take(),
        (std::vector<std::string>{"gameShown 1", "stepShown 1", "gameShown 2", "stepShown 2"}));
    // Refused moves change nothing and say nothing.
    EXPECT_EQ(session.PlayMove(session.Game().Latest()), PlayerMoveResult::Unchanged);
    EXPECT_EQ(session.PlayMove({0, 4, 4}), PlayerMoveResult::MoreThanOneRow);
    EXPECT_TRUE(r.Take().empty());

    // Play to the computer's win: 0 5 5 -> the player takes row 2 to 0, the
    // computer leaves one card, which the player must take.
    ASSERT_EQ(session.Game().Latest(), (Position{0, 5, 5}));
    session.PlayMove({0, 0, 5});
    ASSERT_TRUE(session.Game().IsGameOver());
    EXPECT_EQ(session.Score().losses, 0); // not seen yet
    EXPECT_FALSE(session.EndShown());
    session.Reveal(session.LastStep());
    EXPECT_EQ(session.Score().losses, 1);
    EXPECT_TRUE(session.EndShown());

    // Taken back, the loss stays and is said to stay; redone, it is not counted again.
    EXPECT_FALSE(session.ResultKept());
    ASSERT_TRUE(session.TakeBack());
    EXPECT_TRUE(session.ResultKept());
    EXPECT_EQ(session.Score(), (pellix::ScoreTally{0, 1, 0}));
    ASSERT_TRUE(session.Redo());
    session.Reveal(session.LastStep());
    EXPECT_EQ(session.Score(), (pellix::ScoreTally{0, 1, 0}));
    // A game left after a move before its end is unfinished; one ended but
    // left before its end was shown counts its result.
    session.StartGame(Standard(3));
    EXPECT_FALSE(session.ResultKept());
    session.PlayMove({3, 5, 4});
    session.StartGame(Standard(3));
    EXPECT_EQ(session.Score(), (pellix::ScoreTally{0, 1, 1}));
    while (!session.Game().IsGameOver()) {
        Position emptied = session.Game().Latest();
        *std::find_if(emptied.begin(), emptied.end(), [](int count) { return count > 0; }) = 0;
        ASSERT_EQ(session.PlayMove(emptied), PlayerMoveResult::Accepted);
    }
    ASSERT_TRUE(session.IsShowing());
    const bool lost = session.Game().PlayerLost();
    session.StartGame(Standard(3));
    EXPECT_EQ(session.Score(), (pellix::ScoreTally{lost ? 0 : 1, lost ? 2 : 1, 1}));
}

// Taking back, going on from an earlier step and choosing a step: what each
// changes and says.
TEST(GameSession, TakeBackContinueAndChoosingAStep)
{
    GameSession session(std::make_unique<ScriptedRandom>());
    session.BuildFirstTable();
    Recorder r(session);
    session.StartGame(Standard(3));
    session.PlayMove({3, 5, 4}); // the computer answers 1 5 4
    session.PlayMove({1, 3, 4});
    ASSERT_EQ(session.LastStep(), 4);
    r.Take();

    session.ChooseStep(2);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"stepShown 2"}));
    EXPECT_TRUE(session.LookingBack());
    EXPECT_FALSE(session.PlayerMayMove());
    session.ChooseStep(2); // the same step again: nothing
    session.ChooseStep(9); // no such step
    EXPECT_TRUE(r.Take().empty());
    // The hint is for the last step, which it brings back.
    ASSERT_TRUE(session.GiveHint());
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"stepShown 4", "hint"}));

    session.ChooseStep(2);
    ASSERT_TRUE(session.ContinueFromShownStep());
    EXPECT_EQ(r.Take(),
              (std::vector<std::string>{"hint gone", "stepShown 2", "gameShown 2", "stepShown 2"}));
    EXPECT_EQ(session.LastStep(), 2);
    EXPECT_TRUE(session.PlayerMayMove());

    EXPECT_TRUE(session.TakeBack());
    EXPECT_EQ(session.LastStep(), 0);
    EXPECT_EQ(session.Seen().size(), 1u);
    EXPECT_FALSE(session.TakeBack());
}

// A new game drops a hint of the last one before the game changes, so nothing
// reads the old hint against the new rows.
TEST(GameSession, ANewGameDropsTheHintFirst)
{
    GameSession session(std::make_unique<ScriptedRandom>());
    session.BuildFirstTable();
    Recorder r(session);
    session.StartGame(Standard(7));
    ASSERT_TRUE(session.GiveHint());
    r.Take();
    session.StartGame(Standard(3));
    const std::vector<std::string> said = r.Take();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "hint gone");
    EXPECT_FALSE(session.CurrentHint());
    EXPECT_EQ(session.Seen().front()->size(), 3u);
}

// 自动调整 starts at 中等 and follows the counted results: two losses in a row
// make the next game 入门, two wins in a row a level stronger each time.
TEST(GameSession, AdaptiveStrengthFollowsTheResults)
{
    // Draw 0: at every level the computer finds each win it has.
    GameSession session(std::make_unique<ScriptedRandom>());
    Recorder recorder(session);
    session.BuildFirstTable();
    GameSettings settings = Standard(3);
    settings.strength = pellix::ComputerStrength::Adaptive;
    const auto play = [&session, &settings](bool toWin) {
        session.StartGame(settings);
        const pellix::ComputerLevel level = session.Game().level;
        while (!session.Game().IsGameOver()) {
            const Position& now = session.Game().Latest();
            // The method wins from 3 5 7; one card off the first row lets the computer win.
            pellix::Move move = pellix::SuggestedMove(now);
            if (!toWin) {
                move.row
                    = static_cast<int>(std::find_if(now.begin(), now.end(),
                                                    [](std::int32_t count) { return count > 0; })
                                       - now.begin());
                move.keep = now[static_cast<std::size_t>(move.row)] - 1;
            }
            session.PlayMove(pellix::Apply(now, move));
        }
        EXPECT_EQ(session.Game().PlayerLost(), !toWin);
        return level;
    };
    using L = pellix::ComputerLevel;
    EXPECT_EQ(play(false), L::Intermediate);
    EXPECT_EQ(play(false), L::Intermediate);
    EXPECT_EQ(play(true), L::Beginner);
    EXPECT_EQ(play(true), L::Beginner);
    EXPECT_EQ(play(true), L::Intermediate);
    EXPECT_EQ(play(true), L::Intermediate);
    EXPECT_EQ(play(false), L::Expert);
    EXPECT_EQ(session.AdaptiveLevelNow(), L::Expert);

    // A fixed strength plays at its own level and leaves the adaptive one alone.
    settings.strength = pellix::ComputerStrength::Beginner;
    EXPECT_EQ(play(false), L::Beginner);
    EXPECT_EQ(play(false), L::Beginner);
    EXPECT_EQ(session.AdaptiveLevelNow(), L::Expert);
}
