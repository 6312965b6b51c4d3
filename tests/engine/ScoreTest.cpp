// The run's score: finished games are settled when replaced, the game on the
// board counts as it stands.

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

} // namespace

TEST(RunScore, CountsFinishedGamesAndFollowsATakeBack)
{
    GameState game;
    RunScore score;
    EXPECT_EQ(score.Standing(game), (ScoreTally{0, 0}));

    // The computer takes the last card: a win, counted while the game is on the board.
    Play(game, 1, {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 0}));
    // Taking the end back takes the win back.
    game.CutBackTo(game.TakeBackStep());
    EXPECT_EQ(score.Standing(game), (ScoreTally{0, 0}));
    Play(game, 1, {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}});

    score.Settle(game);
    Play(game, 0, {{3, 5, 7}});
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 0}));

    // The player is forced to take the last card: a loss.
    Play(game, 0, {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 1}));
    score.Settle(game);
    // An unfinished game replaced by a new one counts for nothing.
    Play(game, 1, {{3, 5, 7}, {3, 5, 4}});
    score.Settle(game);
    Play(game, 1, {{3, 5, 7}});
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 1}));
}

// Games between two people are counted apart; the score against the computer
// waits for the next game against it.
TEST(RunScore, TwoPlayersGamesAreCountedApart)
{
    GameState game;
    RunScore score;
    Play(game, 1, {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}}); // the player wins
    score.Settle(game);

    game.twoPlayers = true;
    Play(game, 1, {{0, 2, 0}, {0, 0, 0}}); // 甲 empties the board: 乙 wins
    EXPECT_EQ(score.Standing(game), (ScoreTally{0, 1}));
    score.Settle(game);
    game.rule = pellix::Rule::LastCardWins;
    Play(game, 1, {{0, 2, 0}, {0, 0, 0}}); // now 甲 wins by it
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 1}));
    score.Settle(game);

    game.twoPlayers = false;
    game.rule = pellix::Rule::LastCardLoses;
    Play(game, 1, {{3, 5, 7}});
    EXPECT_EQ(score.Standing(game), (ScoreTally{1, 0}));
    EXPECT_EQ(score.Settled(game), (ScoreTally{1, 0}));
}
