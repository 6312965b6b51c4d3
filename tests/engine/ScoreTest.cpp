// The run's score: a game counts once, when its end is first seen, whatever is
// taken back, redone or ended again after; a game left after a move before its
// end counts as unfinished.

#include "Score.h"
#include "GameState.h"

#include <gtest/gtest.h>

using pellix::GameState;
using pellix::Position;
using pellix::RunScore;
using pellix::ScoreTally;

namespace {

void Play(GameState& game, int firstMover, const std::vector<Position>& steps)
{
    game.ClearHistory();
    game.firstMover = firstMover;
    for (const Position& step : steps)
        pellix::Append(game.history, step);
}

// The player opens and wins: the computer is left the last card.
const std::vector<Position> kPlayerWins = {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}};
// The computer opens; the player is forced to take the last card.
const std::vector<Position> kPlayerLoses = {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}};

} // namespace

TEST(RunScore, AGameCountsOnceAtItsFirstEndSeen)
{
    GameState game;
    RunScore score;
    EXPECT_EQ(score.Tally(false), (ScoreTally{0, 0, 0}));

    Play(game, 0, kPlayerLoses);
    score.MovePlayed();
    score.EndSeen(game);
    EXPECT_EQ(score.Tally(false), (ScoreTally{0, 1, 0}));
    EXPECT_TRUE(score.Counted());
    // Taken back: the loss stays.
    game.CutBackTo(game.TakeBackStep());
    score.EndSeen(game); // not over: nothing to count
    EXPECT_EQ(score.Tally(false), (ScoreTally{0, 1, 0}));
    // Played out again to a win, or redone: the game was counted already.
    Play(game, 1, kPlayerWins);
    score.EndSeen(game);
    score.EndSeen(game);
    EXPECT_EQ(score.Tally(false), (ScoreTally{0, 1, 0}));
    // Left after its end (even taken back after it): not unfinished.
    game.CutBackTo(0);
    score.Leave(game);
    EXPECT_FALSE(score.Counted());
    EXPECT_EQ(score.Tally(false), (ScoreTally{0, 1, 0}));

    // The next game counts anew.
    Play(game, 1, kPlayerWins);
    score.MovePlayed();
    score.EndSeen(game);
    EXPECT_EQ(score.Tally(false), (ScoreTally{1, 1, 0}));
}

TEST(RunScore, AGameLeftAfterAMoveBeforeItsEndIsUnfinished)
{
    struct Case
    {
        const char* what;
        std::vector<Position> steps;
        bool moved;
        ScoreTally after;
    };
    const Case cases[] = {
        {"a move played, then left", {{3, 5, 7}, {3, 5, 4}}, true, {0, 0, 1}},
        {"ended, but left before its end was shown", kPlayerWins, true, {1, 0, 0}},
        {"a move played and taken back to the start", {{3, 5, 7}}, true, {0, 0, 1}},
        {"only the computer's opening", {{3, 5, 7}, {2, 5, 7}}, false, {0, 0, 0}},
        {"nothing played", {{3, 5, 7}}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState game;
        RunScore score;
        Play(game, 1, c.steps);
        if (c.moved)
            score.MovePlayed();
        score.Leave(game);
        EXPECT_EQ(score.Tally(false), c.after);
        // The next game starts clean: left untouched, it adds nothing.
        Play(game, 1, {{3, 5, 7}});
        score.Leave(game);
        EXPECT_EQ(score.Tally(false), c.after);
    }
}

// Games between two people are counted apart, 甲's wins against 乙's; the
// score against the computer waits for the next game against it.
TEST(RunScore, TwoPlayersGamesAreCountedApart)
{
    GameState game;
    RunScore score;
    Play(game, 1, kPlayerWins);
    score.MovePlayed();
    score.EndSeen(game);
    score.Leave(game);

    game.twoPlayers = true;
    Play(game, 1, {{0, 2, 0}, {0, 0, 0}}); // 甲 empties the board: 乙 wins
    score.MovePlayed();
    score.EndSeen(game);
    EXPECT_EQ(score.Tally(true), (ScoreTally{0, 1, 0}));
    score.Leave(game);
    game.rule = pellix::Rule::LastCardWins;
    Play(game, 1, {{0, 2, 0}, {0, 0, 0}}); // now 甲 wins by it
    score.MovePlayed();
    score.EndSeen(game);
    score.Leave(game);
    Play(game, 0, {{3, 5, 7}, {3, 5, 1}}); // 乙 opens, and the game is left
    score.MovePlayed();
    score.Leave(game);
    EXPECT_EQ(score.Tally(true), (ScoreTally{1, 1, 1}));
    EXPECT_EQ(score.Tally(false), (ScoreTally{1, 0, 0}));
}
