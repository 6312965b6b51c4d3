// The winning rule, the winning moves, the hint and the step review must agree
// with a full search of the game tree played by the game's own rules.

#include "Theory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <ostream>

using pellix::Move;
using pellix::Position;
using pellix::StepReview;
using pellix::StepVerdict;

namespace pellix {

void PrintTo(const Move& move, std::ostream* out)
{
    *out << "{row " << move.row << ", keep " << move.keep << "}";
}

} // namespace pellix

namespace {

constexpr int kMaxRows = 5;
constexpr int kMaxCount = 6;

// Plays the rules out: a move lowers one row by one or more; the side that
// empties the board loses; a single card left is taken at once by the opponent,
// who thereby loses. Memoised over every position of up to kMaxRows rows with
// at most kMaxCount cards each.
class GameTreeSearch
{
public:
    GameTreeSearch() { known.fill(kUnknown); }

    bool WonForLeaver(const Position& pos)
    {
        const int cards = std::accumulate(pos.begin(), pos.end(), 0);
        if (cards == 0)
            return false;
        if (cards == 1)
            return true;
        std::int8_t& memo = known[Key(pos)];
        if (memo == kUnknown)
            memo = NoReplyWins(pos) ? 1 : 0;
        return memo == 1;
    }

private:
    static constexpr std::int8_t kUnknown = -1;
    static constexpr int kPerLength = 16807; // (kMaxCount + 1) ^ kMaxRows

    static std::size_t Key(const Position& pos)
    {
        std::size_t key = 0;
        for (std::int32_t count : pos)
            key = key * (kMaxCount + 1) + static_cast<std::size_t>(count);
        return pos.size() * kPerLength + key;
    }

    bool NoReplyWins(const Position& pos)
    {
        Position next = pos;
        for (std::size_t row = 0; row < pos.size(); ++row) {
            for (std::int32_t keep = 0; keep < pos[row]; ++keep) {
                next[row] = keep;
                if (WonForLeaver(next))
                    return false;
            }
            next[row] = pos[row];
        }
        return true;
    }

    std::array<std::int8_t, (kMaxRows + 1) * kPerLength> known{};
};

// Every position of 1..kMaxRows rows with counts 0..kMaxCount.
std::vector<Position> AllPositions()
{
    std::vector<Position> all;
    for (int rows = 1; rows <= kMaxRows; ++rows) {
        Position pos(static_cast<std::size_t>(rows), 0);
        while (true) {
            all.push_back(pos);
            std::size_t row = 0;
            while (row < pos.size() && pos[row] == kMaxCount)
                pos[row++] = 0;
            if (row == pos.size())
                break;
            ++pos[row];
        }
    }
    return all;
}

GameTreeSearch& Search()
{
    static GameTreeSearch search;
    return search;
}

// The moves the search calls winning, by row, then keep descending.
std::vector<Move> SearchedWinningMoves(const Position& pos)
{
    std::vector<Move> moves;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        for (std::int32_t keep = pos[row] - 1; keep >= 0; --keep) {
            const Move move{static_cast<int>(row), keep};
            if (Search().WonForLeaver(pellix::Apply(pos, move)))
                moves.push_back(move);
        }
    }
    return moves;
}

std::string Text(const Position& pos)
{
    std::string text;
    for (std::int32_t count : pos)
        text += std::to_string(count) + ' ';
    return text;
}

} // namespace

TEST(Theory, WinningRuleAgreesWithTheSearchEverywhere)
{
    for (const Position& pos : AllPositions())
        ASSERT_EQ(pellix::IsWonForLeaver(pos), Search().WonForLeaver(pos)) << Text(pos);
}

TEST(Theory, WinningMovesAreExactlyTheMovesTheSearchCallsWon)
{
    for (const Position& pos : AllPositions())
        ASSERT_EQ(pellix::WinningMoves(pos), SearchedWinningMoves(pos)) << Text(pos);
}

TEST(Theory, HintIsTheFirstWinningMoveWheneverThereIsOne)
{
    for (const Position& pos : AllPositions()) {
        const std::vector<Move> winning = SearchedWinningMoves(pos);
        if (!winning.empty()) {
            ASSERT_EQ(pellix::SuggestedMove(pos), winning.front()) << Text(pos);
        }
    }
}

TEST(Theory, HintCases)
{
    struct Case
    {
        Position pos;
        Move hint;
    };
    const Case cases[] = {
        {{3, 5, 7}, {0, 2}}, // the standard start: row 1 keeps the others' xor
        {{2, 2, 1}, {2, 0}}, // no winning move in rows 1 and 2
        {{0, 3, 1, 1}, {1, 1}}, // the last full row keeps 1 to leave three singles
        {{0, 3, 1}, {1, 0}}, // ... or 0 to leave one
        {{1, 1}, {0, 0}},
        {{15, 15, 15, 15, 15, 15, 15}, {0, 0}},
        // Lost positions: one card from the fullest row, the lowest of a tie.
        {{1, 2, 3}, {2, 2}},
        {{0, 5, 5}, {1, 4}},
        {{4, 4, 1, 1}, {0, 3}},
        {{1, 1, 1}, {0, 0}},
        {{0, 0, 1}, {2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellix::SuggestedMove(c.pos), c.hint) << Text(c.pos);
}

namespace {

pellix::PositionList History(const std::vector<Position>& steps)
{
    pellix::PositionList history;
    for (const Position& step : steps)
        pellix::Append(history, step);
    return history;
}

// Mistakes on both sides, lost positions on both sides and the forced last card.
const std::vector<Position> kMixedGame = {
    {3, 5, 7}, {3, 5, 5}, // 1 mistake: {3,5,7} was won by row 1 keeping 2
    {0, 5, 5}, // 2 good
    {0, 5, 2}, // 3 lost: xor was 0 with full rows
    {0, 4, 2}, // 4 mistake: row 2 keeping 2 wins
    {0, 2, 2}, // 5 good
    {0, 2, 1}, // 6 lost
    {0, 0, 1}, // 7 good: a single card left is won
    {0, 0, 0}, // 8 the forced last card
};

} // namespace

TEST(ReviewGame, JudgesEveryStepForTheSideThatMadeIt)
{
    const pellix::PositionList history = History(kMixedGame);
    const std::vector<StepVerdict> verdicts = {
        StepVerdict::Mistake, StepVerdict::Good, StepVerdict::Lost, StepVerdict::Mistake,
        StepVerdict::Good,    StepVerdict::Lost, StepVerdict::Good, StepVerdict::LastCard,
    };
    const std::vector<std::optional<Move>> better = {
        Move{0, 2}, {}, {}, Move{1, 2}, {}, {}, {}, {},
    };
    for (int firstMover : {0, 1}) {
        const std::vector<StepReview> reviews = pellix::ReviewGame(history, firstMover);
        ASSERT_EQ(reviews.size(), verdicts.size());
        for (std::size_t i = 0; i < reviews.size(); ++i) {
            const int step = static_cast<int>(i) + 1;
            const bool playerOpened = firstMover == 1;
            EXPECT_EQ(reviews[i].step, step);
            EXPECT_EQ(reviews[i].byPlayer, (step % 2 == 1) == playerOpened) << step;
            EXPECT_EQ(reviews[i].verdict, verdicts[i]) << step;
            EXPECT_EQ(reviews[i].better, better[i]) << step;
        }
    }
}

TEST(ReviewGame, EmptyingTheBoardWithCardsToSpareIsAMistakeNotTheForcedCard)
{
    const std::vector<StepReview> reviews = pellix::ReviewGame(History({{0, 0, 3}, {0, 0, 0}}), 1);
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_TRUE(reviews[0].byPlayer);
    EXPECT_EQ(reviews[0].verdict, StepVerdict::Mistake);
    EXPECT_EQ(reviews[0].better, (Move{2, 1}));
}

TEST(ReviewGame, NoStepsNoReviews)
{
    EXPECT_TRUE(pellix::ReviewGame({}, 1).empty());
    EXPECT_TRUE(pellix::ReviewGame(History({{3, 5, 7}}), 0).empty());
}
