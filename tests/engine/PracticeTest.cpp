// Puzzles of "find the winning move": each has one under the rule it is made
// for, the answer check agrees with the theory, and the levels grow harder.

#include "Practice.h"
#include "Reference.h"
#include "Theory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using pellix::CheckAnswer;
using pellix::LevelAt;
using pellix::MakePuzzle;
using pellix::Move;
using pellix::PlayerMoveResult;
using pellix::Position;
using pellix::PracticeLevelCount;
using pellix::Rule;

namespace {

const Rule kRules[] = {Rule::LastCardLoses, Rule::LastCardWins};

// A fixed seed gives the same draws on every run, so a failing puzzle can be met again.
class SeededRandom final : public pellix::RandomSource
{
public:
    explicit SeededRandom(unsigned seed)
        : gen(seed)
    { }
    // Doing nothing here keeps the sequence tied to the constructor's seed, even when the code
    // under test asks for a reseed.
    void Reseed() override { }
    // The generator yields 32 bits; dropping one leaves 0 to 2^31 - 1, so the signed result is
    // never negative.
    std::int32_t Draw() override { return static_cast<std::int32_t>(gen() >> 1); }

private:
    std::mt19937 gen;
};

} // namespace

TEST(Practice, EveryPuzzleIsOfItsLevelAndHasAWinningMove)
{
    SeededRandom random(38);
    for (Rule rule : kRules) {
        for (int level = 0; level < PracticeLevelCount(); ++level) {
            const pellix::PracticeLevel wanted = LevelAt(level);
            for (int n = 0; n < 200; ++n) {
                const Position puzzle = MakePuzzle(level, rule, random);
                SCOPED_TRACE(::testing::Message() << "level " << level << " puzzle " << n);
                ASSERT_EQ(static_cast<int>(puzzle.size()), wanted.rows);
                for (std::int32_t count : puzzle) {
                    EXPECT_GE(count, 1);
                    EXPECT_LE(count, wanted.mostCards);
                }
                // The side to move can win: what it faces is no win for the side that left it.
                EXPECT_FALSE(pellix::IsWonForLeaver(puzzle, rule));
                // The level's limits apply to the number of winning moves, so the whole list is
                // counted rather than just tested for being empty.
                const auto winning = static_cast<int>(pellix::WinningMoves(puzzle, rule).size());
                EXPECT_GE(winning, wanted.fewestWinning);
                EXPECT_LE(winning, wanted.mostWinning);
            }
        }
    }
}

TEST(Practice, ASourceThatDrawsNoFitStillGivesAWinningMove)
{
    // The same draw every time: all rows alike, which may leave the mover no win.
    for (Rule rule : kRules) {
        for (std::int32_t draw : {0, 1, 2, 3, 14}) {
            for (int level = 0; level < PracticeLevelCount(); ++level) {
                pellix::testing::ScriptedRandom random({draw});
                const Position puzzle = MakePuzzle(level, rule, random);
                SCOPED_TRACE(::testing::Message() << "draw " << draw << " level " << level);
                EXPECT_EQ(static_cast<int>(puzzle.size()), LevelAt(level).rows);
                // An even number of equal rows with two or more cards has xor 0 and is lost for
                // the mover under either rule, so such a draw cannot be used as it stands. The
                // level's limits on cards and winning moves are not checked here.
                EXPECT_FALSE(pellix::WinningMoves(puzzle, rule).empty());
                // One reseed per puzzle, however many draws it takes.
                EXPECT_EQ(random.reseeds, 1);
            }
        }
    }
}

TEST(Practice, LevelsGrowHarderStepByStep)
{
    for (int level = 1; level < PracticeLevelCount(); ++level) {
        const pellix::PracticeLevel easier = LevelAt(level - 1);
        const pellix::PracticeLevel harder = LevelAt(level);
        SCOPED_TRACE(level);
        EXPECT_GE(harder.rows, easier.rows);
        // Strict, unlike the checks around it: neighbouring levels may share their row count and
        // winning-move limit, but the card limit has to rise.
        EXPECT_GT(harder.mostCards, easier.mostCards);
        EXPECT_LE(harder.mostWinning, easier.mostWinning);
        // With the limits crossed, no puzzle could satisfy both.
        EXPECT_LE(harder.fewestWinning, harder.mostWinning);
    }
    EXPECT_LT(LevelAt(0).rows, LevelAt(PracticeLevelCount() - 1).rows);
    // As every puzzle has a winning move, a limit of 1 means exactly one at the hardest level.
    EXPECT_EQ(LevelAt(PracticeLevelCount() - 1).mostWinning, 1);
}

TEST(Practice, RightAnswersClimbAndMissesStepBack)
{
    const int top = PracticeLevelCount() - 1;
    struct Case
    {
        int level;
        bool right;
        int next;
    };
    // The level stays within 0 and top: a right answer at top and a miss at 0 both leave it where
    // it is.
    const Case cases[] = {{0, true, 1},  {1, true, 2},  {top, true, top},
                          {2, false, 1}, {1, false, 0}, {0, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(pellix::NextLevel(c.level, c.right), c.next) << c.level << " " << c.right;
}

TEST(Practice, TheAnswerCheckAgreesWithTheTheoryOnEveryMove)
{
    SeededRandom random(2026);
    for (Rule rule : kRules) {
        for (int level = 0; level < PracticeLevelCount(); ++level) {
            const Position puzzle = MakePuzzle(level, rule, random);
            const std::vector<Move> winning = pellix::WinningMoves(puzzle, rule);
            for (std::size_t row = 0; row < puzzle.size(); ++row) {
                // Keeping 0 up to one less than the row holds covers every legal move; a puzzle
                // {3, 4, 5} would give 3 + 4 + 5 = 12.
                for (std::int32_t keep = 0; keep < puzzle[row]; ++keep) {
                    const Move move{static_cast<int>(row), keep};
                    // The check receives the counts left on the board, not the move, so it has to
                    // work out the row and keep itself.
                    const pellix::PuzzleAnswer answer
                        = CheckAnswer(puzzle, pellix::Apply(puzzle, move), rule);
                    ASSERT_EQ(answer.check, PlayerMoveResult::Accepted);
                    EXPECT_EQ(answer.move, move);
                    EXPECT_EQ(answer.right,
                              pellix::IsWonForLeaver(pellix::Apply(puzzle, move), rule));
                    // The same verdict reached a second way, through the list of winning moves
                    // instead of the rule for the position left.
                    EXPECT_EQ(answer.right,
                              std::find(winning.begin(), winning.end(), move) != winning.end());
                    // The full list comes back after a wrong answer as well as a right one.
                    EXPECT_EQ(answer.winning, winning);
                }
            }
        }
    }
}

TEST(Practice, CountsThatAreNoMoveAreNoAnswer)
{
    const Position puzzle{3, 4, 5};
    struct Case
    {
        Position entered;
        PlayerMoveResult check;
    };
    // In order: nothing taken, two rows lowered, a row raised from 4 to 6, and a row missing. The
    // last two share one result because neither can be reached by lowering.
    const Case cases[] = {{{3, 4, 5}, PlayerMoveResult::Unchanged},
                          {{2, 3, 5}, PlayerMoveResult::MoreThanOneRow},
                          {{3, 6, 5}, PlayerMoveResult::NotALowering},
                          {{3, 4}, PlayerMoveResult::NotALowering}};
    for (const Case& c : cases) {
        const pellix::PuzzleAnswer answer = CheckAnswer(puzzle, c.entered, Rule::LastCardLoses);
        EXPECT_EQ(answer.check, c.check);
        EXPECT_FALSE(answer.right);
    }
}
