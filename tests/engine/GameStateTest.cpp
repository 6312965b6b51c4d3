// The game state: new games and their table rebuilds, the forced last card, the
// player's move with each of its outcomes, and whole random games.

#include "GameState.h"
#include "ComputerMove.h"
#include "Reference.h"
#include "Theory.h"
#include "WinTable.h"

#include <gtest/gtest.h>

#include <random>

using pellix::GameSettings;
using pellix::GameState;
using pellix::PlayerMoveResult;
using pellix::Position;
using pellix::testing::ScriptedRandom;

namespace {

// A game state with a built 3 x 7 table whose draws the test sets.
struct Fixture
{
    explicit Fixture(std::deque<std::int32_t> draws = {0})
    {
        auto source = std::make_unique<ScriptedRandom>(std::move(draws));
        random = source.get();
        game = std::make_unique<GameState>(std::move(source));
        game->RebuildWinTable();
    }
    void SetLatest(const Position& pos)
    {
        game->ClearHistory();
        pellix::Append(game->history, pos);
    }

    ScriptedRandom* random;
    std::unique_ptr<GameState> game;
};

std::vector<Position> History(const GameState& game)
{
    std::vector<Position> steps;
    for (const auto& step : game.history)
        steps.push_back(*step);
    return steps;
}

} // namespace

TEST(GameState, StartsWithNoGameAndTheDefaultSettings)
{
    GameState game;
    EXPECT_EQ(game.rowCount, 3);
    EXPECT_EQ(game.depth, 7);
    EXPECT_TRUE(game.winTable.empty());
    EXPECT_FALSE(game.HasGame());
    EXPECT_EQ(game.PlayerMove({3, 5, 2}), PlayerMoveResult::NoGame);
    game.RebuildWinTable();
    EXPECT_EQ(game.winTable.size(), 15u);
}

TEST(TakeLastCard, AppendsTheEmptyPositionOnlyForOneCardLeft)
{
    struct Case
    {
        Position last;
        bool takes;
    };
    const Case cases[]
        = {{{0, 1, 0}, true}, {{0, 0, 0}, false}, {{1, 1, 0}, false}, {{0, 2, 0}, false}};
    for (const Case& c : cases) {
        Fixture f;
        f.SetLatest(c.last);
        EXPECT_EQ(f.game->TakeLastCard(), c.takes);
        EXPECT_EQ(f.game->history.size(), c.takes ? 2u : 1u);
        if (c.takes) {
            EXPECT_EQ(f.game->Latest(), (Position{0, 0, 0}));
        }
    }
}

TEST(NewGame, StandardModeStartsFromTwoIPlusThree)
{
    Fixture f;
    EXPECT_FALSE(f.game->StartGame({3, 7, false, true}));
    EXPECT_EQ(History(*f.game), (std::vector<Position>{{3, 5, 7}}));
    EXPECT_EQ(f.game->firstMover, 1);

    EXPECT_TRUE(f.game->StartGame({7, 15, false, true}));
    EXPECT_EQ(f.game->Latest(), (Position{3, 5, 7, 9, 11, 13, 15}));

    // A depth below the standard start leaves the start alone.
    EXPECT_TRUE(f.game->StartGame({3, 5, false, true}));
    EXPECT_EQ(f.game->Latest(), (Position{3, 5, 7}));
    EXPECT_EQ(f.game->winTable.size(), 8u);
}

TEST(NewGame, GeneralModeDrawsEachRowFromOneToDepth)
{
    Fixture f({0, 4, 2, 7});
    f.game->StartGame({4, 3, false, false});
    EXPECT_EQ(f.game->Latest(), (Position{1, 2, 3, 2}));
    EXPECT_EQ(f.random->reseeds, 1);

    GameState clocked;
    clocked.StartGame({7, 3, false, false});
    for (std::int32_t count : clocked.Latest()) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
}

TEST(NewGame, TheComputerOpensWithOneRowLowered)
{
    Fixture f({1});
    f.game->StartGame({3, 7, true, true});
    EXPECT_EQ(f.game->firstMover, 0);
    EXPECT_EQ(History(*f.game), (std::vector<Position>{{3, 5, 7}, {3, 4, 7}}));
    for (const auto& entry : f.game->winTable)
        EXPECT_NE(f.game->history.back().get(), entry.get());
}

TEST(NewGame, RebuildsOnlyForAnotherRowCountOrDepth)
{
    Fixture f;
    const Position* firstEntry = f.game->winTable.front().get();
    EXPECT_FALSE(f.game->StartGame({3, 7, false, false}));
    EXPECT_FALSE(f.game->StartGame({3, 7, true, true}));
    EXPECT_EQ(f.game->winTable.front().get(), firstEntry); // the same table, not a copy

    EXPECT_TRUE(f.game->StartGame({4, 7, false, false}));
    EXPECT_EQ(f.game->winTable.size(), 49u);
    EXPECT_TRUE(f.game->StartGame({3, 5, false, false}));
    EXPECT_TRUE(f.game->StartGame({3, 7, false, true}));
    EXPECT_EQ(f.game->winTable.size(), 15u);

    pellix::PositionList fresh;
    pellix::BuildWinTable(fresh, 3, 7);
    ASSERT_EQ(fresh.size(), f.game->winTable.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(*fresh[i], *f.game->winTable[i]);
}

TEST(PlayerMove, ReportsEachOutcome)
{
    struct Case
    {
        Position entered;
        PlayerMoveResult result;
    };
    const Case cases[] = {
        {{3, 5, 7}, PlayerMoveResult::Unchanged},    {{3, 4, 6}, PlayerMoveResult::MoreThanOneRow},
        {{3, 5, 8}, PlayerMoveResult::NotALowering}, {{3, -1, 7}, PlayerMoveResult::NotALowering},
        {{3, 5}, PlayerMoveResult::NotALowering},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.game->StartGame({3, 7, false, true});
        EXPECT_EQ(f.game->PlayerMove(c.entered), c.result);
        EXPECT_EQ(History(*f.game), (std::vector<Position>{{3, 5, 7}}));
        EXPECT_FALSE(f.game->ComputerReply());
    }
}

TEST(PlayerMove, AnAcceptedMoveIsAnsweredFromTheTable)
{
    Fixture f;
    f.game->StartGame({3, 7, false, true});
    EXPECT_EQ(f.game->PlayerMove({3, 5, 2}), PlayerMoveResult::Accepted);
    EXPECT_EQ(f.game->history.size(), 2u);
    EXPECT_TRUE(f.game->ComputerReply());
    EXPECT_FALSE(f.game->ComputerReply()); // one answer per move
    EXPECT_EQ(History(*f.game), (std::vector<Position>{{3, 5, 7}, {3, 5, 2}, {3, 1, 2}}));
}

TEST(PlayerMove, TheLastCardDecidesTheGame)
{
    // Leaving one card: the computer is charged with it and loses.
    Fixture f;
    f.game->firstMover = 1;
    f.SetLatest({0, 0, 3});
    EXPECT_EQ(f.game->PlayerMove({0, 0, 1}), PlayerMoveResult::Accepted);
    EXPECT_EQ(f.game->Latest(), (Position{0, 0, 0}));
    EXPECT_FALSE(f.game->ComputerReply());
    EXPECT_TRUE(f.game->IsGameOver());
    EXPECT_FALSE(f.game->PlayerLost());
    EXPECT_EQ(f.game->PlayerMove({0, 0, 0}), PlayerMoveResult::GameOver);

    // Taking the last cards oneself loses.
    f.SetLatest({0, 0, 3});
    EXPECT_EQ(f.game->PlayerMove({0, 0, 0}), PlayerMoveResult::Accepted);
    EXPECT_EQ(f.game->history.size(), 2u);
    EXPECT_FALSE(f.game->ComputerReply());
    EXPECT_TRUE(f.game->PlayerLost());

    // The computer leaving one card charges the player with it.
    f.SetLatest({0, 0, 5});
    f.game->ComputerMove();
    EXPECT_TRUE(f.game->TakeLastCard());
    EXPECT_EQ(History(*f.game), (std::vector<Position>{{0, 0, 5}, {0, 0, 1}, {0, 0, 0}}));
}

// A seeded generator so a failing game can be replayed.
class SeededRandom final : public pellix::RandomSource
{
public:
    explicit SeededRandom(std::mt19937& gen)
        : gen(gen)
    { }
    void Reseed() override { }
    std::int32_t Draw() override { return static_cast<std::int32_t>(gen() >> 1); }

private:
    std::mt19937& gen;
};

TEST(GameState, RandomGamesKeepTheInvariants)
{
    std::mt19937 gen(2026);
    GameState game(std::make_unique<SeededRandom>(gen));
    std::uniform_int_distribution<int> rowsDist(3, 7), depthDist(3, 15), coin(0, 1);
    for (int g = 0; g < 3000; ++g) {
        const GameSettings settings{rowsDist(gen), depthDist(gen), coin(gen) == 1, coin(gen) == 1};
        game.StartGame(settings);
        const bool playerOpens = !settings.computerFirst;
        while (!game.IsGameOver()) {
            Position move = game.Latest();
            std::vector<std::size_t> rows;
            for (std::size_t i = 0; i < move.size(); ++i)
                if (move[i] > 0)
                    rows.push_back(i);
            const std::size_t row = rows[gen() % rows.size()];
            move[row] = static_cast<std::int32_t>(gen() % static_cast<unsigned>(move[row]));

            const Position before = move;
            const std::size_t playerStep = game.history.size();
            ASSERT_EQ(game.PlayerMove(move), PlayerMoveResult::Accepted);
            ASSERT_EQ(playerStep % 2 == 1, playerOpens); // the opener makes the odd steps
            bool playerMadeLast = game.history.size() == playerStep + 1;
            const bool reachable = !game.IsGameOver()
                && !pellix::ReachableEntries(game.Latest(), game.winTable).empty();
            const std::size_t replyStep = game.history.size();
            if (game.ComputerReply()) {
                playerMadeLast = game.history.size() == replyStep + 2; // charged the last card
                if (reachable) {
                    Position reply = *game.history[replyStep];
                    std::sort(reply.begin(), reply.end());
                    EXPECT_TRUE(pellix::FindEntry(game.winTable, reply))
                        << "from " << testing::PrintToString(before);
                }
            }
            if (game.IsGameOver()) {
                EXPECT_EQ(game.PlayerLost(), playerMadeLast);
            }
        }
        for (std::size_t k = 1; k < game.history.size(); ++k) {
            const Position& a = *game.history[k - 1];
            const Position& b = *game.history[k];
            ASSERT_EQ(pellix::CountChangedRows(a, b), 1);
            for (std::size_t i = 0; i < a.size(); ++i)
                ASSERT_LE(b[i], a[i]);
        }
    }
}

namespace {

struct TakeBackCase
{
    const char* name;
    int firstMover;
    std::vector<Position> steps;
    int takeBackStep; // -1: nothing to take back
    std::vector<int> continuable; // the steps play may go on from
};

} // namespace

// Taking back skips the forced last card: the player's own last move is undone.
TEST(TakeBack, FindsThePlayersLastOwnMoveAndTheStepsToGoOnFrom)
{
    const TakeBackCase cases[] = {
        {"player opened, computer answered", 1, {{3, 5, 7}, {3, 5, 4}, {1, 5, 4}}, 0, {0}},
        {"computer opened, nothing of the player's yet", 0, {{3, 5, 7}, {2, 5, 7}}, -1, {}},
        {"computer opened, one exchange", 0, {{3, 5, 7}, {2, 5, 7}, {2, 5, 4}, {1, 5, 4}}, 1, {1}},
        {"the player was forced to take the last card",
         1,
         {{1, 2, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}},
         0,
         {0}}, // step 2 leaves the player one forced card: nothing to choose there
        {"the player left the computer the last card",
         1,
         {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}},
         0,
         {0}},
        {"the player emptied the board", 1, {{0, 2, 0}, {0, 0, 0}}, 0, {0}},
        {"two exchanges, the computer to move after odd steps",
         1,
         {{3, 5, 7}, {3, 5, 4}, {1, 5, 4}, {1, 4, 4}, {0, 4, 4}},
         2,
         {0, 2}},
    };
    for (const TakeBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        game.firstMover = c.firstMover;
        for (const Position& step : c.steps)
            pellix::Append(game.history, step);
        EXPECT_EQ(game.TakeBackStep(), c.takeBackStep);
        std::vector<int> continuable;
        for (int step = -1; step <= static_cast<int>(c.steps.size()); ++step) {
            if (game.CanContinueFrom(step))
                continuable.push_back(step);
        }
        EXPECT_EQ(continuable, c.continuable);
    }
}

TEST(TakeBack, CuttingBackLetsThePlayerMoveAgainFromThere)
{
    Fixture f({0, 0});
    f.game->StartGame({3, 7, false, true});
    ASSERT_EQ(f.game->PlayerMove({3, 5, 4}), PlayerMoveResult::Accepted);
    ASSERT_TRUE(f.game->ComputerReply());
    ASSERT_EQ(f.game->history.size(), 3u);

    f.game->CutBackTo(f.game->TakeBackStep());
    ASSERT_EQ(f.game->history.size(), 1u);
    EXPECT_EQ(f.game->Latest(), (Position{3, 5, 7}));
    EXPECT_EQ(f.game->TakeBackStep(), -1);
    // Nothing is left owed: no answer comes before the player moves again.
    EXPECT_FALSE(f.game->ComputerReply());
    ASSERT_EQ(f.game->PlayerMove({3, 5, 2}), PlayerMoveResult::Accepted);
    EXPECT_TRUE(f.game->ComputerReply());
    EXPECT_EQ(f.game->history.size(), 3u);

    // Out-of-range steps change nothing.
    f.game->CutBackTo(-1);
    f.game->CutBackTo(7);
    EXPECT_EQ(f.game->history.size(), 3u);
}

TEST(PlayerMove, UnderTheOtherRuleTheLastCardWins)
{
    Fixture f;
    f.game->rule = pellix::Rule::LastCardWins;
    f.game->firstMover = 1;
    // Leaving one card hands it, and the game, to the computer.
    f.SetLatest({0, 0, 3});
    EXPECT_EQ(f.game->PlayerMove({0, 0, 1}), PlayerMoveResult::Accepted);
    EXPECT_EQ(f.game->Latest(), (Position{0, 0, 0}));
    EXPECT_TRUE(f.game->PlayerLost());
    // Taking the last cards oneself wins.
    f.SetLatest({0, 0, 3});
    EXPECT_EQ(f.game->PlayerMove({0, 0, 0}), PlayerMoveResult::Accepted);
    EXPECT_FALSE(f.game->PlayerLost());
}

TEST(NewGame, TheOtherRuleGetsItsOwnTableAndTheComputerTakesTheLastCard)
{
    Fixture f({0});
    GameSettings settings{3, 7, false, true};
    settings.rule = pellix::Rule::LastCardWins;
    EXPECT_TRUE(f.game->StartGame(settings));
    EXPECT_EQ(*f.game->winTable.front(), (Position{0, 0, 0}));
    for (const auto& entry : f.game->winTable)
        EXPECT_EQ((*entry)[0] ^ (*entry)[1] ^ (*entry)[2], 0);
    EXPECT_FALSE(f.game->StartGame(settings)); // same rule, same table
    // With one row left the computer takes it all, and wins.
    f.game->firstMover = 0;
    f.SetLatest({0, 4, 0});
    f.game->ComputerMove();
    EXPECT_EQ(f.game->Latest(), (Position{0, 0, 0}));
    EXPECT_FALSE(f.game->TakeLastCard());
    EXPECT_TRUE(f.game->PlayerLost());
    settings.rule = pellix::Rule::LastCardLoses;
    EXPECT_TRUE(f.game->StartGame(settings));
    EXPECT_EQ(*f.game->winTable.front(), (Position{0, 0, 1}));
}

TEST(TwoPlayers, NoComputerMovesAndATakeBackIsOneMove)
{
    Fixture f({0});
    GameSettings settings{3, 7, true, true}; // "the computer first" does not apply
    settings.twoPlayers = true;
    f.game->StartGame(settings);
    EXPECT_EQ(f.game->firstMover, 1);
    EXPECT_EQ(History(*f.game), (std::vector<Position>{{3, 5, 7}}));
    ASSERT_EQ(f.game->PlayerMove({3, 5, 4}), PlayerMoveResult::Accepted);
    EXPECT_FALSE(f.game->ComputerReply());
    EXPECT_TRUE(f.game->IsPlayerToMoveAfter(1)); // 乙 moves by hand
    ASSERT_EQ(f.game->PlayerMove({1, 5, 4}), PlayerMoveResult::Accepted);
    EXPECT_EQ(f.game->TakeBackStep(), 1); // 乙's move alone
    EXPECT_TRUE(f.game->CanContinueFrom(0));
    EXPECT_TRUE(f.game->CanContinueFrom(1));
    // 乙 leaves 甲 the last card: 甲 takes it and loses.
    f.SetLatest({0, 0, 2});
    ASSERT_EQ(f.game->PlayerMove({0, 0, 1}), PlayerMoveResult::Accepted); // by 甲, step 1
    EXPECT_FALSE(f.game->PlayerLost()); // step 2, the forced card, fell to 乙
    EXPECT_EQ(f.game->TakeBackStep(), 0); // the forced card goes back with the move
}

// The opener of the standard rows can force a win, so two people take turns to
// open, per game played, whatever the game before became: a game left before
// anyone moved keeps its opener for the next. Games against the computer keep
// their own order and do not move the turn.
TEST(TwoPlayers, TakeTurnsToOpenPerGamePlayed)
{
    Fixture f({0, 0, 0});
    GameSettings pair{3, 7, false, true};
    pair.twoPlayers = true;
    const GameSettings computerOpens{3, 7, true, true};
    struct Start
    {
        const GameSettings& settings;
        int firstMover;
        std::size_t steps; // the computer's opening is a step of its own
        bool played; // a move is made before the next game
    };
    const Start starts[] = {
        {pair, 1, 1, true},  {pair, 0, 1, false}, {pair, 0, 1, true}, {computerOpens, 0, 2, true},
        {pair, 1, 1, false}, {pair, 1, 1, false}, {pair, 1, 1, true}, {pair, 0, 1, false},
    };
    int game = 0;
    for (const Start& start : starts) {
        f.game->StartGame(start.settings);
        EXPECT_EQ(f.game->firstMover, start.firstMover) << "game " << game;
        EXPECT_EQ(f.game->history.size(), start.steps) << "game " << game;
        if (start.played) {
            Position next = f.game->Latest();
            --next.back();
            ASSERT_EQ(f.game->PlayerMove(next), PlayerMoveResult::Accepted) << "game " << game;
        }
        ++game;
    }
    // 乙 opened the last: every step is made by hand, and 甲 is still "the player".
    ASSERT_EQ(f.game->PlayerMove({3, 5, 4}), PlayerMoveResult::Accepted);
    EXPECT_FALSE(f.game->ComputerReply());
    EXPECT_FALSE(pellix::IsPlayerStep(1, f.game->firstMover));
}

TEST(Redo, PlaysAgainWhatEachTakeBackDroppedUntilAnotherMove)
{
    Fixture f({0, 0, 0, 0});
    f.game->StartGame({3, 7, false, true});
    const auto oneFromTheFirstRow = [&f] {
        Position next = f.game->Latest();
        --*std::find_if(next.begin(), next.end(), [](std::int32_t count) { return count > 0; });
        return next;
    };
    ASSERT_EQ(f.game->PlayerMove(oneFromTheFirstRow()), PlayerMoveResult::Accepted);
    ASSERT_TRUE(f.game->ComputerReply());
    ASSERT_EQ(f.game->PlayerMove(oneFromTheFirstRow()), PlayerMoveResult::Accepted);
    ASSERT_TRUE(f.game->ComputerReply());
    const std::vector<Position> played = History(*f.game);
    ASSERT_EQ(played.size(), 5u);
    EXPECT_FALSE(f.game->CanRedo());

    // One take-back, redone.
    f.game->CutBackTo(f.game->TakeBackStep());
    EXPECT_TRUE(f.game->CanRedo());
    EXPECT_TRUE(f.game->Redo());
    EXPECT_EQ(History(*f.game), played);
    EXPECT_FALSE(f.game->CanRedo());
    EXPECT_FALSE(f.game->Redo());

    // Two take-backs, redone one at a time; nothing is owed after either.
    f.game->CutBackTo(f.game->TakeBackStep());
    f.game->CutBackTo(f.game->TakeBackStep());
    ASSERT_EQ(f.game->history.size(), 1u);
    ASSERT_TRUE(f.game->Redo());
    EXPECT_EQ(History(*f.game), std::vector<Position>(played.begin(), played.begin() + 3));
    EXPECT_FALSE(f.game->ComputerReply());
    ASSERT_TRUE(f.game->Redo());
    EXPECT_EQ(History(*f.game), played);

    // A move of one's own after a take-back clears what could be redone, as does a new game.
    f.game->CutBackTo(f.game->TakeBackStep());
    ASSERT_EQ(f.game->PlayerMove(oneFromTheFirstRow()), PlayerMoveResult::Accepted);
    EXPECT_FALSE(f.game->CanRedo());
    f.game->CutBackTo(f.game->TakeBackStep());
    f.game->StartGame({3, 7, false, true});
    EXPECT_FALSE(f.game->CanRedo());
}
