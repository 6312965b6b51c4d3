// The computer's levels: Expert is the table's computer move for move, every
// level's move is legal, the weaker ones miss wins only where they have one to
// miss and as people do, and the seeded figures hold their bounds.

#include "ComputerStrength.h"
#include "ComputerMove.h"
#include "Reference.h"
#include "StrengthMatches.h"
#include "Theory.h"
#include "WinTable.h"

#include <gtest/gtest.h>

#include <random>

using pellix::ComputerLevel;
using pellix::Position;
using pellix::PositionList;
using pellix::Rule;
using pellix::testing::ScriptedRandom;

namespace {

constexpr ComputerLevel kLevels[]
    = {ComputerLevel::Beginner, ComputerLevel::Intermediate, ComputerLevel::Expert};
constexpr Rule kRules[] = {Rule::LastCardLoses, Rule::LastCardWins};

// Every position of rows rows of 0..depth cards holding at least two cards
// (a single card is taken by the game, not chosen).
std::vector<Position> AllPositions(int rows, int depth)
{
    std::vector<Position> all;
    Position pos(static_cast<std::size_t>(rows), 0);
    while (true) {
        if (pellix::CardCount(pos) >= 2)
            all.push_back(pos);
        // Counts up like an odometer with row 0 as the fastest digit: full rows go back to 0 and
        // the next one rises, so with depth 5 the position 5 5 0 is followed by 0 0 1. When every
        // row was full, all positions have been listed.
        std::size_t i = 0;
        while (i < pos.size() && pos[i] == depth)
            pos[i++] = 0;
        if (i == pos.size())
            return all;
        ++pos[i];
    }
}

// One changed row and a smaller sum show that a single row went down, but 3 to -1 would pass both,
// so the last test bounds each count by 0 and its old value. That call reads from as far as to is
// long, so both need the same number of rows.
bool LowersOneRow(const Position& from, const Position& to)
{
    return pellix::CountChangedRows(from, to) == 1
        && pellix::CardCount(to) < pellix::CardCount(from)
        && std::equal(to.begin(), to.end(), from.begin(),
                      [](std::int32_t after, std::int32_t before) {
                          return after >= 0 && after <= before;
                      });
}

} // namespace

TEST(ComputerStrength, ExpertIsTheTablesComputerOnEveryPosition)
{
    for (Rule rule : kRules) {
        PositionList table;
        pellix::BuildWinTable(table, 3, 5, rule);
        // Rows beyond the depth too, where the table may offer nothing.
        for (const Position& pos : AllPositions(3, 7)) {
            // Three rows give at most three candidates: two that differ only in one row's count
            // could reach each other, which table entries never do. Draw 5 therefore lies beyond
            // any list and has to be brought into range.
            for (int draw : {0, 1, 5}) {
                // Two sources with the same script, so the draws used by one call do not shift
                // those of the other.
                ScriptedRandom expected({draw});
                ScriptedRandom got({draw});
                ASSERT_EQ(pellix::ChooseMoveAtLevel(pos, table, rule, ComputerLevel::Expert, got),
                          pellix::ChooseComputerMove(pos, table, expected))
                    << testing::PrintToString(pos);
                EXPECT_EQ(got.reseeds, expected.reseeds);
            }
        }
    }
}

TEST(ComputerStrength, EveryLevelLowersOneRowAndPlaysAsExpertWithoutAWin)
{
    std::mt19937 gen(35);
    for (Rule rule : kRules) {
        PositionList table;
        pellix::BuildWinTable(table, 3, 5, rule);
        for (const Position& pos : AllPositions(3, 7)) {
            // Asks the table, not the theory. 0 6 7 can be won by leaving 0 6 6, but a table of
            // depth 5 has no entry with a 6, so each level must then play the table computer's
            // move.
            const bool tableWins = !pellix::ReachableEntries(pos, table).empty();
            for (ComputerLevel level : kLevels) {
                // The shift drops one of the generator's 32 bits, so the value fits a signed
                // 32-bit integer and is never negative.
                const std::int32_t draw = static_cast<std::int32_t>(gen() >> 1);
                ScriptedRandom random({draw, draw / 7, draw / 13});
                const Position next = pellix::ChooseMoveAtLevel(pos, table, rule, level, random);
                ASSERT_TRUE(LowersOneRow(pos, next)) << testing::PrintToString(pos);
                if (!tableWins) {
                    ScriptedRandom expert({draw, draw / 7, draw / 13});
                    EXPECT_EQ(next, pellix::ChooseComputerMove(pos, table, expert));
                }
            }
        }
    }
}

TEST(ComputerStrength, MistakesAreEveryLosingMoveButTheLastCard)
{
    for (Rule rule : kRules) {
        for (const Position& pos : AllPositions(3, 5)) {
            const std::vector<pellix::Move> winning = pellix::WinningMoves(pos, rule);
            const auto mistakes = pellix::PlausibleMistakes(pos, rule);
            std::size_t losing = 0;
            for (std::size_t row = 0; row < pos.size(); ++row) {
                for (std::int32_t keep = 0; keep < pos[row]; ++keep) {
                    const Position after = pellix::Apply(pos, {static_cast<int>(row), keep});
                    // Emptying the board when the last card loses is a losing move too, yet it is
                    // not counted as a mistake. From 0 0 4 that leaves keeping 2 or 3, as keeping
                    // 1 wins; when the last card wins, keeping 1, 2 or 3 is a mistake and keeping
                    // 0 wins.
                    const bool takesLastCard
                        = rule == Rule::LastCardLoses && pellix::IsBoardEmpty(after);
                    losing += !pellix::IsWonForLeaver(after, rule) && !takesLastCard;
                }
            }
            ASSERT_EQ(mistakes.size(), losing) << testing::PrintToString(pos);
            for (const pellix::WeightedMove& mistake : mistakes) {
                EXPECT_EQ(std::count(winning.begin(), winning.end(), mistake.move), 0);
                EXPECT_GT(mistake.weight, 0);
            }
        }
    }
}

TEST(ComputerStrength, MistakesLeanTowardsWhatPeoplePlay)
{
    // From 2 4 6 (xor 0: nothing wins) the heaviest moves take from the longest
    // row or make two rows equal, and a small take outweighs a large one.
    const auto mistakes = pellix::PlausibleMistakes({2, 4, 6}, Rule::LastCardLoses);
    const auto weightOf = [&mistakes](pellix::Move move) {
        for (const pellix::WeightedMove& mistake : mistakes) {
            if (mistake.move == move)
                return mistake.weight;
        }
        // A move not in the list weighs 0, less than any listed one, so a missing heavier move
        // fails the comparisons below.
        return 0;
    };
    const int evensWithRow2 = weightOf({2, 4}); // 2 4 4, from the longest row
    const int smallTake = weightOf({1, 3}); // 2 3 6
    const int largeTake = weightOf({1, 0}); // 2 0 6
    EXPECT_GT(evensWithRow2, smallTake);
    EXPECT_GT(smallTake, largeTake);
    EXPECT_GT(weightOf({2, 5}), weightOf({1, 1})); // one from the longest, against three elsewhere
}

TEST(ComputerStrength, TheChanceGrowsAsThePositionGetsSimpler)
{
    // Each position has a win to find: 3 5 7 can become 2 5 7, 0 5 7 can become 0 5 5, and 1 1 7
    // can become 1 1 1 or 1 1 0 depending on the rule. They hold three, two and one rows of 2 or
    // more cards.
    const Position crowded{3, 5, 7};
    const Position twoFull{0, 5, 7};
    const Position endgame{1, 1, 7};
    EXPECT_TRUE(pellix::IsEndgame(endgame));
    EXPECT_FALSE(pellix::IsEndgame(twoFull));
    for (ComputerLevel level : {ComputerLevel::Beginner, ComputerLevel::Intermediate}) {
        EXPECT_LT(pellix::ChanceToFindWin(crowded, level), pellix::ChanceToFindWin(twoFull, level));
        EXPECT_LT(pellix::ChanceToFindWin(twoFull, level), pellix::ChanceToFindWin(endgame, level));
        EXPECT_LE(pellix::ChanceToFindWin(crowded, level), 25); // rarely right
        EXPECT_GE(pellix::ChanceToFindWin(endgame, level), 60); // a person sees it
    }
    for (const Position& pos : {crowded, twoFull, endgame}) {
        EXPECT_LT(pellix::ChanceToFindWin(pos, ComputerLevel::Beginner),
                  pellix::ChanceToFindWin(pos, ComputerLevel::Intermediate));
        EXPECT_EQ(pellix::ChanceToFindWin(pos, ComputerLevel::Expert), 100);
    }
}

TEST(ComputerStrength, SeededFiguresHoldTheirBounds)
{
    using pellix::testing::Opponent;
    using pellix::testing::PlayMatches;
    for (Rule rule : kRules) {
        SCOPED_TRACE(rule == Rule::LastCardLoses ? "last card loses" : "last card wins");
        const auto beginner
            = PlayMatches(ComputerLevel::Beginner, rule, Opponent::AtRandom, 600, 7);
        const auto intermediate
            = PlayMatches(ComputerLevel::Intermediate, rule, Opponent::AtRandom, 600, 7);
        const auto expert = PlayMatches(ComputerLevel::Expert, rule, Opponent::AtRandom, 600, 7);
        // The player here is the random opponent, so a lower bound keeps a weak level beatable and
        // an upper bound keeps the computer from playing too badly.
        EXPECT_GE(beginner.PlayerWinRate(), 0.15);
        EXPECT_GE(intermediate.PlayerWinRate(), 0.04);
        EXPECT_LE(intermediate.PlayerWinRate(), 0.15);
        EXPECT_LT(expert.PlayerWinRate(), 0.01);
        EXPECT_EQ(expert.winsKept, expert.winnableMoves); // never misses
        EXPECT_LT(intermediate.winsKept, intermediate.winnableMoves);
        // Compares the shares of wins kept by cross-multiplying, which needs no division: 30 of 50
        // against 45 of 60 becomes 1800 < 2250.
        EXPECT_LT(beginner.winsKept * intermediate.winnableMoves,
                  intermediate.winsKept * beginner.winnableMoves); // misses more
        EXPECT_GE(beginner.EndgameFindRate(), 0.60);
        EXPECT_GE(intermediate.EndgameFindRate(), 0.90);
        for (ComputerLevel level : kLevels) {
            // Unlike the random opponent, whose results are held to rates, this one must win every
            // game, against Expert as well.
            const auto method = PlayMatches(level, rule, Opponent::Method, 100, 7);
            EXPECT_EQ(method.playerWins, method.games);
        }
    }
}

TEST(ComputerStrength, AdaptiveMovesOneStepAfterTwoInARow)
{
    using L = ComputerLevel;
    struct Case
    {
        const char* results; // W: the player won, L: lost
        L level;
    };
    // Play starts at Intermediate and moves after two equal results running. WWLL goes up to
    // Expert at the second W, stays there after the first L and returns to Intermediate at the
    // second.
    const Case cases[] = {
        {"", L::Intermediate},     {"W", L::Intermediate},    {"WW", L::Expert},
        {"LL", L::Beginner},       {"WLWL", L::Intermediate}, // never two in a row
        {"WWWW", L::Expert}, // no higher
        {"LLLL", L::Beginner}, // no lower
        {"WWL", L::Expert}, // one loss after a step keeps it
        {"WWLL", L::Intermediate}, {"LLW", L::Beginner},      {"LLWW", L::Intermediate},
    };
    for (const Case& c : cases) {
        pellix::AdaptiveLevel adaptive;
        for (const char* r = c.results; *r; ++r)
            adaptive.GameEnded(*r == 'W');
        EXPECT_EQ(adaptive.Level(), c.level) << c.results;
    }
}

TEST(ComputerStrength, TheGameIsPlayedAtTheChosenLevel)
{
    using S = pellix::ComputerStrength;
    pellix::GameState game(std::make_unique<ScriptedRandom>());
    pellix::GameSettings settings;
    EXPECT_EQ(settings.strength, S::Expert); // the table's computer unless chosen otherwise
    for (auto [strength, level] : {std::pair{S::Beginner, ComputerLevel::Beginner},
                                   std::pair{S::Intermediate, ComputerLevel::Intermediate},
                                   std::pair{S::Expert, ComputerLevel::Expert}}) {
        settings.strength = strength;
        // The level passed in counts only under Adaptive. Beginner is handed over here each time,
        // so the Intermediate and Expert rounds show that a fixed strength overrides it.
        game.StartGame(settings, ComputerLevel::Beginner);
        EXPECT_EQ(game.CurrentMatch().level, level);
    }
    settings.strength = S::Adaptive;
    game.StartGame(settings, ComputerLevel::Expert);
    EXPECT_EQ(game.CurrentMatch().level, ComputerLevel::Expert);
}
