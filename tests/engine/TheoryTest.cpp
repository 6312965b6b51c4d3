// The winning rule, the winning moves, the hint, the step review and who stands
// to win must agree with a full search of the game tree played by the game's own
// rules, whether the last card loses or wins; the story of each step must
// retell it.

#include "Theory.h"
#include "ComputerMove.h"
#include "Reference.h"
#include "WinTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

using pellix::Move;
using pellix::Position;
using pellix::Rule;
using pellix::StepKind;
using pellix::StepReview;
using pellix::StepStory;
using pellix::StepVerdict;

namespace pellix {

void PrintTo(const Move& move, std::ostream* out)
{
    *out << "{row " << move.row << ", keep " << move.keep << "}";
}

} // namespace pellix

namespace {

constexpr int kMaxRows = 5;
constexpr int kMaxCount = 7;

int Cards(const Position& pos)
{
    return std::accumulate(pos.begin(), pos.end(), 0);
}

// Plays the rules out: a move lowers one row by one or more; the side that
// empties the board loses (or, under the other rule, wins); a single card left
// is taken at once by the opponent, who thereby loses (or wins). Memoised over
// every position of up to kMaxRows rows with at most kMaxCount cards each.
class GameTreeSearch
{
public:
    explicit GameTreeSearch(Rule rule)
        : lastCardLoses(rule == Rule::LastCardLoses)
    {
        known.fill(kUnknown);
    }

    bool WonForLeaver(const Position& pos)
    {
        const int cards = Cards(pos);
        if (cards == 0)
            return !lastCardLoses;
        if (cards == 1)
            return lastCardLoses;
        std::int8_t& memo = known[Key(pos)];
        if (memo == kUnknown)
            memo = NoReplyWins(pos) ? 1 : 0;
        return memo == 1;
    }

private:
    static constexpr std::int8_t kUnknown = -1;
    // (kMaxCount + 1) ^ kMaxRows: the keys of the positions of one length.
    static constexpr int kPerLength = [] {
        int keys = 1;
        for (int row = 0; row < kMaxRows; ++row)
            keys *= kMaxCount + 1;
        return keys;
    }();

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

    bool lastCardLoses;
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

const Rule kRules[] = {Rule::LastCardLoses, Rule::LastCardWins};

GameTreeSearch& Search(Rule rule = Rule::LastCardLoses)
{
    static GameTreeSearch loses(Rule::LastCardLoses);
    static GameTreeSearch wins(Rule::LastCardWins);
    return rule == Rule::LastCardLoses ? loses : wins;
}

const char* Text(Rule rule)
{
    return rule == Rule::LastCardLoses ? "(last card loses) " : "(last card wins) ";
}

// The moves the search calls winning, by row, then keep descending.
std::vector<Move> SearchedWinningMoves(const Position& pos, Rule rule = Rule::LastCardLoses)
{
    std::vector<Move> moves;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        for (std::int32_t keep = pos[row] - 1; keep >= 0; --keep) {
            const Move move{static_cast<int>(row), keep};
            if (Search(rule).WonForLeaver(pellix::Apply(pos, move)))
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
    for (Rule rule : kRules) {
        for (const Position& pos : AllPositions()) {
            ASSERT_EQ(pellix::IsWonForLeaver(pos, rule), Search(rule).WonForLeaver(pos))
                << Text(rule) << Text(pos);
        }
    }
}

TEST(Theory, WinningMovesAreExactlyTheMovesTheSearchCallsWon)
{
    for (Rule rule : kRules) {
        for (const Position& pos : AllPositions()) {
            ASSERT_EQ(pellix::WinningMoves(pos, rule), SearchedWinningMoves(pos, rule))
                << Text(rule) << Text(pos);
        }
    }
}

TEST(Theory, HintIsTheFirstWinningMoveWheneverThereIsOne)
{
    for (Rule rule : kRules) {
        for (const Position& pos : AllPositions()) {
            const std::vector<Move> winning = SearchedWinningMoves(pos, rule);
            if (!winning.empty()) {
                ASSERT_EQ(pellix::SuggestedMove(pos, rule), winning.front())
                    << Text(rule) << Text(pos);
            }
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

TEST(Theory, HintInALostPositionTakesOneCardFromTheFullestRow)
{
    for (Rule rule : kRules) {
        for (const Position& pos : AllPositions()) {
            // Lost: the search finds no move that leaves a position won for the mover.
            if (Cards(pos) == 0 || !SearchedWinningMoves(pos, rule).empty())
                continue;
            const auto fullest = std::max_element(pos.begin(), pos.end()); // the first of equals
            const Move oneFromFullest{static_cast<int>(fullest - pos.begin()), *fullest - 1};
            ASSERT_EQ(pellix::SuggestedMove(pos, rule), oneFromFullest) << Text(rule) << Text(pos);
        }
    }
}

namespace {

pellix::PositionList History(const std::vector<Position>& steps)
{
    pellix::PositionList history;
    for (const Position& step : steps)
        pellix::Append(history, step);
    return history;
}

// Every position one move away: one row lowered by one card or more. From a
// single card the only step is to the empty board, which is the forced take.
std::vector<Position> LegalSteps(const Position& pos)
{
    std::vector<Position> steps;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        for (std::int32_t keep = pos[row] - 1; keep >= 0; --keep) {
            steps.push_back(pos);
            steps.back()[row] = keep;
        }
    }
    return steps;
}

// The opener makes the odd steps.
bool PlayerMadeStep(int step, int firstMover)
{
    return (step % 2 == 1) == (firstMover == 1);
}

// What the search says of a step, whoever made it.
struct Judgement
{
    StepVerdict verdict = StepVerdict::Good;
    std::optional<Move> better;
};

// winning: the search's winning moves from before, found once for all its steps.
Judgement SearchedJudgement(const Position& before, const std::vector<Move>& winning,
                            const Position& after, Rule rule = Rule::LastCardLoses)
{
    if (Cards(before) == 1 && Cards(after) == 0)
        return {StepVerdict::LastCard, {}};
    if (Search(rule).WonForLeaver(after))
        return {StepVerdict::Good, {}};
    if (!winning.empty())
        return {StepVerdict::Mistake, winning.front()};
    return {StepVerdict::Lost, {}};
}

std::vector<Judgement> SearchedJudgements(const pellix::PositionList& history,
                                          Rule rule = Rule::LastCardLoses)
{
    std::vector<Judgement> judged;
    for (std::size_t step = 1; step < history.size(); ++step) {
        const Position& before = *history[step - 1];
        judged.push_back(
            SearchedJudgement(before, SearchedWinningMoves(before, rule), *history[step], rule));
    }
    return judged;
}

const char* Text(StepVerdict verdict)
{
    switch (verdict) {
    case StepVerdict::Good:
        return "good";
    case StepVerdict::Mistake:
        return "mistake";
    case StepVerdict::Lost:
        return "lost";
    case StepVerdict::LastCard:
        return "last card";
    }
    return "?";
}

std::string Text(const std::optional<Move>& move)
{
    if (!move)
        return "none";
    return "row " + std::to_string(move->row) + " keeps " + std::to_string(move->keep);
}

// ReviewGame's verdict on every step of history against the search's, with the
// side that made each step, for either opener; stops at the first disagreement.
::testing::AssertionResult ReviewAgreesWithTheSearch(const pellix::PositionList& history,
                                                     const std::vector<Judgement>& judged,
                                                     Rule rule = Rule::LastCardLoses)
{
    for (int firstMover : {0, 1}) {
        const std::vector<StepReview> reviews = pellix::ReviewGame(history, firstMover, rule);
        if (reviews.size() != judged.size())
            return ::testing::AssertionFailure()
                << reviews.size() << " reviews for " << judged.size() << " steps";
        for (std::size_t i = 0; i < reviews.size(); ++i) {
            const StepReview& review = reviews[i];
            const int step = static_cast<int>(i) + 1;
            if (review.step == step && review.byPlayer == PlayerMadeStep(step, firstMover)
                && review.verdict == judged[i].verdict && review.better == judged[i].better)
                continue;
            const auto side
                = [](bool byPlayer) { return byPlayer ? "by the player, " : "by the computer, "; };
            return ::testing::AssertionFailure()
                << "step " << step << " from " << Text(*history[i]) << "to "
                << Text(*history[i + 1]) << "with firstMover " << firstMover << ' ' << Text(rule)
                << ": reviewed as step " << review.step << ' ' << side(review.byPlayer)
                << Text(review.verdict) << ", better " << Text(review.better)
                << "; the search says " << side(PlayerMadeStep(step, firstMover))
                << Text(judged[i].verdict) << ", better " << Text(judged[i].better);
        }
    }
    return ::testing::AssertionSuccess();
}

// For the game loops: reports a disagreement and says whether to go on.
bool ExpectReviewAgrees(const pellix::PositionList& history, const std::vector<Judgement>& judged)
{
    const ::testing::AssertionResult agrees = ReviewAgreesWithTheSearch(history, judged);
    EXPECT_TRUE(agrees);
    return static_cast<bool>(agrees);
}

// Plays out every game from the last position of history, the search's judgement
// of each step kept beside it, and hands each finished game to check; stops once
// check returns false, so a fault is reported once rather than for every game.
template <typename Check>
bool PlayEveryGame(pellix::PositionList& history, std::vector<Judgement>& judged,
                   const Check& check)
{
    const Position latest = *history.back();
    if (Cards(latest) == 0)
        return check(history, judged);
    const std::vector<Move> winning = SearchedWinningMoves(latest);
    for (const Position& next : LegalSteps(latest)) {
        judged.push_back(SearchedJudgement(latest, winning, next));
        pellix::Append(history, next);
        const bool goOn = PlayEveryGame(history, judged, check);
        history.pop_back();
        judged.pop_back();
        if (!goOn)
            return false;
    }
    return true;
}

// Whole games from random starts of kMaxRows rows holding 1..kMaxCount cards.
// A side with a winning move plays one half the time; otherwise it takes a
// single card from a random row three times in four, which keeps games long,
// and any legal step else. So games mix good play, mistakes and lost positions.
// Seeded, so the same games every run; stops once check returns false.
template <typename Check> void PlaySampledGames(const Check& check)
{
    constexpr int kGames = 20000;
    std::mt19937 gen(20260214);
    for (int game = 0; game < kGames; ++game) {
        Position pos(kMaxRows);
        for (std::int32_t& count : pos)
            count = 1 + static_cast<std::int32_t>(gen() % kMaxCount);
        std::vector<Position> steps = {pos};
        while (Cards(pos) > 0) {
            const std::vector<Move> winning = SearchedWinningMoves(pos);
            if (!winning.empty() && gen() % 2 == 0) {
                pos = pellix::Apply(pos, winning[gen() % winning.size()]);
            } else if (gen() % 4 != 0) {
                std::vector<std::size_t> rows;
                for (std::size_t row = 0; row < pos.size(); ++row) {
                    if (pos[row] > 0)
                        rows.push_back(row);
                }
                --pos[rows[gen() % rows.size()]];
            } else {
                const std::vector<Position> legal = LegalSteps(pos);
                pos = legal[gen() % legal.size()];
            }
            steps.push_back(pos);
        }
        if (!check(steps))
            return;
    }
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

// A step's review depends only on the positions before and after it and on who
// made it, so every legal step from every searched position meets every case
// the review can face; whole games below cover the sides and the step numbers.
TEST(ReviewGame, EveryStepFromEverySearchedPositionAgreesWithTheSearch)
{
    for (Rule rule : kRules) {
        for (const Position& before : AllPositions()) {
            const std::vector<Move> winning = SearchedWinningMoves(before, rule);
            for (const Position& after : LegalSteps(before)) {
                ASSERT_TRUE(ReviewAgreesWithTheSearch(
                    History({before, after}), {SearchedJudgement(before, winning, after, rule)},
                    rule));
            }
        }
    }
}

TEST(Coach, MissedWinIsTheSearchsMistakeOnEveryStep)
{
    // The coach stops exactly where the search finds a win given away: the
    // mover had a winning move, this step is none, and it was no forced last card.
    for (Rule rule : kRules) {
        for (const Position& before : AllPositions()) {
            const std::vector<Move> winning = SearchedWinningMoves(before, rule);
            for (const Position& after : LegalSteps(before)) {
                const bool forced = Cards(before) == 1;
                const bool mistake
                    = !forced && !winning.empty() && !Search(rule).WonForLeaver(after);
                const std::optional<Move> missed = pellix::MissedWin(before, after, rule);
                ASSERT_EQ(missed.has_value(), mistake) << Text(rule) << Text(before) << Text(after);
                if (missed) {
                    ASSERT_EQ(*missed, winning.front()) << Text(rule) << Text(before);
                }
            }
        }
    }
}

TEST(Coach, WhyWonNamesTheRuleThatMakesTheLeftPositionWon)
{
    struct Case
    {
        Position left;
        Rule rule;
        pellix::WinReason reason;
    };
    const Case cases[] = {
        {{1, 2, 3}, Rule::LastCardLoses, pellix::WinReason::XorZero},
        {{1, 0, 0}, Rule::LastCardLoses, pellix::WinReason::OddSingles},
        {{1, 1, 1}, Rule::LastCardLoses, pellix::WinReason::OddSingles},
        {{1, 1, 0}, Rule::LastCardWins, pellix::WinReason::XorZero},
        {{0, 0, 0}, Rule::LastCardWins, pellix::WinReason::XorZero},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pellix::IsWonForLeaver(c.left, c.rule)) << Text(c.left);
        EXPECT_EQ(pellix::WhyWon(c.left, c.rule), c.reason) << Text(c.rule) << Text(c.left);
    }
}

TEST(ReviewGame, EveryGameFromEverySmallStartAgreesWithTheSearch)
{
    // Every position of up to 3 rows with at most 4 cards each; one more row or
    // card would make the games too many to play in a moment.
    constexpr std::size_t kRows = 3;
    constexpr std::int32_t kCount = 4;
    for (const Position& start : AllPositions()) {
        if (start.size() > kRows || *std::max_element(start.begin(), start.end()) > kCount)
            continue;
        pellix::PositionList history = History({start});
        std::vector<Judgement> judged;
        if (!PlayEveryGame(history, judged, ExpectReviewAgrees))
            return;
    }
}

TEST(ReviewGame, SampledLongGamesAgreeWithTheSearch)
{
    PlaySampledGames([](const std::vector<Position>& steps) {
        const pellix::PositionList history = History(steps);
        for (Rule rule : kRules) {
            const ::testing::AssertionResult agrees
                = ReviewAgreesWithTheSearch(history, SearchedJudgements(history, rule), rule);
            EXPECT_TRUE(agrees);
            if (!agrees)
                return false;
        }
        return true;
    });
}

namespace {

// A move of two cards, one that leaves a single card, and the forced take of it.
const std::vector<Position> kForcedEnd = {{1, 3}, {1, 1}, {0, 1}, {0, 0}};
// The second mover empties the board with cards to spare: a move, not the forced card.
const std::vector<Position> kEmptiedEnd = {{0, 2, 3}, {0, 0, 3}, {0, 0, 0}};
// The start {2, 2} has no winning move; the second mover keeps its win to the end.
const std::vector<Position> kLostStart = {{2, 2}, {2, 1}, {0, 1}, {0, 0}};

auto Fields(const StepStory& story)
{
    return std::tuple(story.kind, story.byPlayer, story.row, story.taken, story.gameOver,
                      story.playerToMove);
}

} // namespace

TEST(DescribeStep, Cases)
{
    struct Case
    {
        const std::vector<Position>* game;
        int firstMover;
        int step;
        StepStory story;
    };
    const Case cases[] = {
        // Step 0 takes nothing; the opener moves next.
        {&kForcedEnd, 1, 0, {StepKind::Start, false, 0, 0, false, true}},
        {&kForcedEnd, 0, 0, {StepKind::Start, false, 0, 0, false, false}},
        {&kForcedEnd, 1, 1, {StepKind::Move, true, 1, 2, false, false}},
        {&kForcedEnd, 0, 1, {StepKind::Move, false, 1, 2, false, true}},
        // Leaving a single card is a move; the next side must take it.
        {&kForcedEnd, 1, 2, {StepKind::Move, false, 0, 1, false, true}},
        {&kForcedEnd, 1, 3, {StepKind::ForcedLastCard, true, 1, 1, true, false}},
        {&kForcedEnd, 0, 3, {StepKind::ForcedLastCard, false, 1, 1, true, false}},
        {&kEmptiedEnd, 1, 2, {StepKind::Move, false, 2, 3, true, false}},
        {&kEmptiedEnd, 0, 2, {StepKind::Move, true, 2, 3, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fields(pellix::DescribeStep(History(*c.game), c.step, c.firstMover)),
                  Fields(c.story))
            << "step " << c.step << " of " << Text(c.game->front()) << "with firstMover "
            << c.firstMover;
    }
}

TEST(PlayerStandsToWin, Cases)
{
    struct Case
    {
        const std::vector<Position>* game;
        int firstMover;
        std::vector<bool> stands;
    };
    const Case cases[] = {
        // {1, 3} is won by row 2 keeping 0; {1, 1} throws that away.
        {&kForcedEnd, 1, {true, false, false, false}},
        {&kForcedEnd, 0, {false, true, true, true}},
        // Emptying the board hands the win back to the opener.
        {&kEmptiedEnd, 1, {true, false, true}},
        {&kEmptiedEnd, 0, {false, true, false}},
        {&kLostStart, 1, {false, false, false, false}},
        {&kLostStart, 0, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pellix::PlayerStandsToWin(History(*c.game), c.firstMover), c.stands)
            << Text(c.game->front()) << "with firstMover " << c.firstMover;
    }
    EXPECT_TRUE(pellix::PlayerStandsToWin({}, 1).empty());
}

// The story of every step of sampled games: who made it, which row lost how
// many cards, whether the card was forced, who is next.
TEST(DescribeStep, TellsEveryStepOfSampledGames)
{
    PlaySampledGames([](const std::vector<Position>& steps) {
        const pellix::PositionList history = History(steps);
        for (int firstMover : {0, 1}) {
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const int step = static_cast<int>(k);
                StepStory expected;
                expected.gameOver = Cards(steps[k]) == 0;
                expected.playerToMove = !expected.gameOver && PlayerMadeStep(step + 1, firstMover);
                if (k > 0) {
                    const Position& before = steps[k - 1];
                    const std::size_t row = static_cast<std::size_t>(
                        std::mismatch(before.begin(), before.end(), steps[k].begin()).first
                        - before.begin());
                    const bool forced = Cards(before) == 1 && expected.gameOver;
                    expected.kind = forced ? StepKind::ForcedLastCard : StepKind::Move;
                    expected.byPlayer = PlayerMadeStep(step, firstMover);
                    expected.row = static_cast<int>(row);
                    expected.taken = before[row] - steps[k][row];
                }
                const StepStory story = pellix::DescribeStep(history, step, firstMover);
                EXPECT_EQ(Fields(story), Fields(expected))
                    << "step " << step << " to " << Text(steps[k]) << "with firstMover "
                    << firstMover;
                if (Fields(story) != Fields(expected))
                    return false;
            }
        }
        return true;
    });
}

// After every step of sampled games the player stands to win exactly when the
// search says so: the side that made the step when it left a position won for
// its leaver, the side to move otherwise.
TEST(PlayerStandsToWin, SampledGamesAgreeWithTheSearch)
{
    PlaySampledGames([](const std::vector<Position>& steps) {
        const pellix::PositionList history = History(steps);
        for (Rule rule : kRules) {
            for (int firstMover : {0, 1}) {
                std::vector<bool> expected;
                // The opener stands to win at the start exactly when it has a winning move.
                expected.push_back((firstMover == 1)
                                   == !SearchedWinningMoves(steps[0], rule).empty());
                for (std::size_t k = 1; k < steps.size(); ++k) {
                    const bool playerMadeIt = PlayerMadeStep(static_cast<int>(k), firstMover);
                    expected.push_back(Search(rule).WonForLeaver(steps[k]) == playerMadeIt);
                }
                const std::vector<bool> stands
                    = pellix::PlayerStandsToWin(history, firstMover, rule);
                EXPECT_EQ(stands, expected)
                    << Text(steps[0]) << "with firstMover " << firstMover << ' ' << Text(rule);
                if (stands != expected)
                    return false;
            }
        }
        return true;
    });
}

// What the strategy text tells the player: every standard start, 3 to 7 rows,
// is won for the side that moves first.
TEST(Theory, EveryStandardStartIsWonForTheSideThatMovesFirst)
{
    for (int rows = 3; rows <= 7; ++rows) {
        Position start;
        for (int i = 0; i < rows; ++i)
            start.push_back(2 * i + 3);
        EXPECT_FALSE(pellix::IsWonForLeaver(start)) << rows;
        EXPECT_FALSE(pellix::WinningMoves(start).empty()) << rows;
    }
}

// The computer's table for either rule holds exactly the sorted positions the
// search calls won for the side that leaves them, and from every position the
// computer, whatever it draws, makes a legal move that wins whenever one does.
TEST(ComputerUnderEitherRule, TableAndMovesAgreeWithTheSearch)
{
    constexpr int kDepth = kMaxCount;
    for (Rule rule : kRules) {
        for (int rows = 1; rows <= kMaxRows; ++rows) {
            pellix::PositionList table;
            pellix::BuildWinTable(table, rows, kDepth, rule);
            std::vector<Position> entries;
            for (const auto& entry : table)
                entries.push_back(*entry);
            std::vector<Position> won;
            for (const Position& pos : AllPositions()) {
                if (static_cast<int>(pos.size()) == rows && std::is_sorted(pos.begin(), pos.end())
                    && Search(rule).WonForLeaver(pos))
                    won.push_back(pos);
            }
            std::sort(won.begin(), won.end());
            ASSERT_EQ(entries, won) << Text(rule) << rows << " rows";
        }
    }
    for (Rule rule : kRules) {
        std::vector<pellix::PositionList> tables(kMaxRows + 1);
        for (int rows = 1; rows <= kMaxRows; ++rows)
            pellix::BuildWinTable(tables[static_cast<std::size_t>(rows)], rows, kDepth, rule);
        for (const Position& pos : AllPositions()) {
            if (Cards(pos) == 0)
                continue;
            const bool winnable = !SearchedWinningMoves(pos, rule).empty();
            for (std::int32_t draw = 0; draw < 4; ++draw) {
                pellix::testing::ScriptedRandom random({draw});
                const Position next = pellix::ChooseComputerMove(pos, tables[pos.size()], random);
                const std::vector<Position> legal = LegalSteps(pos);
                ASSERT_NE(std::find(legal.begin(), legal.end(), next), legal.end())
                    << Text(rule) << Text(pos) << "to " << Text(next);
                if (winnable) {
                    ASSERT_TRUE(Search(rule).WonForLeaver(next))
                        << Text(rule) << Text(pos) << "to " << Text(next);
                }
            }
        }
    }
}
