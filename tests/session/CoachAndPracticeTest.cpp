// The coach's stop and the practice in the session: what the coach stops and
// what it lets pass, what taking the move back counts, and a practice that
// leaves the game exactly as it was.

#include "session/BoardAnimation.h"
#include "session/GameSession.h"

#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using pellix::GameSession;
using pellix::GameSettings;
using pellix::Move;
using pellix::PlayerMoveResult;
using pellix::Position;
using pellix::testing::ScriptedRandom;

namespace {

// A session whose pace shows every new step at once.
struct InstantSession
{
    InstantSession()
    {
        session.Pace().SetEnabled(false);
        session.BuildFirstTable();
    }
    void Start(bool twoPlayers = false)
    {
        GameSettings settings;
        settings.twoPlayers = twoPlayers;
        session.StartGame(settings);
    }
    GameSession session{std::make_unique<ScriptedRandom>()};
};

std::vector<Position> History(const GameSession& session)
{
    std::vector<Position> steps;
    for (const auto& step : session.Game().history)
        steps.push_back(*step);
    return steps;
}

std::vector<Position> Seen(const GameSession& session)
{
    std::vector<Position> steps;
    for (const auto& step : session.Seen())
        steps.push_back(*step);
    return steps;
}

// The first move of puzzle that does not win.
Position WrongAnswer(const Position& puzzle)
{
    for (std::size_t row = 0; row < puzzle.size(); ++row) {
        for (int keep = 0; keep < puzzle[row]; ++keep) {
            const Position after = pellix::Apply(puzzle, {static_cast<int>(row), keep});
            if (!pellix::IsWonForLeaver(after))
                return after;
        }
    }
    return puzzle;
}

} // namespace

TEST(Coach, AMoveThatGivesAWinAwayStopsTheGameUntilTakenBackOrGoneOn)
{
    InstantSession s;
    GameSession& session = s.session;
    session.SetCoach(true);
    s.Start(); // 3 5 7, the player opens: 3 -> 2 would win
    ASSERT_EQ(session.PlayMove({0, 5, 7}), PlayerMoveResult::Accepted);
    ASSERT_TRUE(session.CoachStopped());
    EXPECT_EQ(session.CoachStopped()->better, (Move{0, 2}));
    EXPECT_EQ(session.LastStep(), 1); // the computer waits
    EXPECT_FALSE(session.PlayerMayMove());
    EXPECT_EQ(session.Aside(), QStringLiteral("失误：这步之后对手能赢；本来可以第 1 行留 2 张"));
    EXPECT_FALSE(session.GiveHint());
    // No second move of the player's before the computer's answer.
    EXPECT_EQ(session.PlayMove({0, 4, 7}), PlayerMoveResult::GameOver);
    EXPECT_EQ(session.LastStep(), 1);

    // Taken back: the position before the move, the player to move, the mistake kept.
    ASSERT_TRUE(session.TakeBack());
    EXPECT_FALSE(session.CoachStopped());
    EXPECT_EQ(History(session), (std::vector<Position>{{3, 5, 7}}));
    EXPECT_TRUE(session.PlayerMayMove());
    EXPECT_TRUE(session.Aside().isEmpty());
    EXPECT_EQ(session.MistakesTakenBack(true), 1);

    // A winning move passes; the computer answers at once.
    ASSERT_EQ(session.PlayMove({2, 5, 7}), PlayerMoveResult::Accepted);
    EXPECT_FALSE(session.CoachStopped());
    EXPECT_EQ(session.LastStep(), 2);

    // Gone on: the computer answers, the mistake stays in the game only.
    session.StartGame(GameSettings());
    EXPECT_EQ(session.MistakesTakenBack(true), 0);
    session.PlayMove({0, 5, 7});
    ASSERT_TRUE(session.CoachStopped());
    ASSERT_TRUE(session.GoOn());
    EXPECT_FALSE(session.CoachStopped());
    EXPECT_EQ(session.LastStep(), 2);
    EXPECT_EQ(session.MistakesTakenBack(true), 0);
    EXPECT_FALSE(session.GoOn());

    // Now the player stands lost: whatever is played, the coach lets it pass.
    while (!session.Game().IsGameOver()) {
        ASSERT_TRUE(pellix::WinningMoves(session.Game().Latest()).empty());
        Position next = session.Game().Latest();
        *std::max_element(next.begin(), next.end()) -= 1;
        ASSERT_EQ(session.PlayMove(next), PlayerMoveResult::Accepted);
        EXPECT_FALSE(session.CoachStopped());
    }
}

TEST(Coach, OffItLetsEveryMovePassAndBetweenTwoPeopleItNamesWhoErred)
{
    InstantSession s;
    GameSession& session = s.session;
    s.Start();
    session.PlayMove({0, 5, 7});
    EXPECT_FALSE(session.CoachStopped());
    EXPECT_EQ(session.LastStep(), 2);

    session.SetCoach(true);
    s.Start(true); // 甲 opens the first game between two people
    session.PlayMove({0, 5, 7});
    ASSERT_TRUE(session.CoachStopped());
    EXPECT_EQ(session.Aside(), QStringLiteral("甲失误：这步之后对手能赢；本来可以第 1 行留 2 张"));
    ASSERT_TRUE(session.GoOn());
    EXPECT_EQ(session.LastStep(), 1); // nobody answers for 乙
    EXPECT_TRUE(session.PlayerMayMove());
}

TEST(Practice, APuzzleIsAnsweredAndTheGameComesBackAsItWas)
{
    InstantSession s;
    GameSession& session = s.session;
    session.SetPracticeRandom(
        std::make_unique<ScriptedRandom>(std::deque<std::int32_t>{5, 9, 2, 7}));
    s.Start();
    session.PlayMove({3, 5, 4});
    session.PlayMove({1, 3, 4});
    session.ChooseStep(2);
    const std::vector<Position> history = History(session);
    const std::vector<Position> seen = Seen(session);
    const pellix::ScoreTally score = session.Score();

    session.StartPractice();
    ASSERT_TRUE(session.Practising());
    const Position puzzle = session.Game().Latest();
    const std::vector<Move> winning = pellix::WinningMoves(puzzle);
    ASSERT_FALSE(winning.empty());
    EXPECT_TRUE(session.PlayerMayMove());
    EXPECT_EQ(session.Score(), score);
    EXPECT_FALSE(session.TakeBack());
    EXPECT_EQ(session.Aside(), QStringLiteral("轮到你了"));

    // A wrong answer: the puzzle stays on show with its winning moves marked.
    const Position wrong = WrongAnswer(puzzle);
    ASSERT_EQ(session.PlayMove(wrong), PlayerMoveResult::Accepted);
    EXPECT_FALSE(session.Practice().answer->right);
    EXPECT_EQ(session.WinsShown(), winning);
    EXPECT_EQ(session.Game().Latest(), puzzle);
    EXPECT_FALSE(session.PlayerMayMove());
    EXPECT_EQ(session.PlayMove(pellix::Apply(puzzle, winning.front())), PlayerMoveResult::GameOver);
    EXPECT_EQ(session.Practice().asked, 1);
    EXPECT_EQ(session.Practice().right, 0);
    EXPECT_TRUE(session.Aside().startsWith(QStringLiteral("答错了：这步之后对手能赢。必胜走法：")));

    // The next one, answered right, is shown played.
    ASSERT_TRUE(session.NextPuzzle());
    EXPECT_FALSE(session.NextPuzzle()); // not before this one is answered
    const Position next = session.Game().Latest();
    ASSERT_EQ(session.PlayMove(pellix::Apply(next, pellix::WinningMoves(next).front())),
              PlayerMoveResult::Accepted);
    EXPECT_TRUE(session.Practice().answer->right);
    EXPECT_EQ(session.LastStep(), 1);
    EXPECT_TRUE(session.WinsShown().empty());
    EXPECT_EQ(session.Practice().right, 1);
    EXPECT_EQ(session.Practice().asked, 2);
    EXPECT_EQ(session.Score(), score);

    session.LeavePractice();
    EXPECT_FALSE(session.Practising());
    EXPECT_EQ(History(session), history);
    EXPECT_EQ(Seen(session), seen);
    EXPECT_EQ(session.ShownStep(), 2);
    EXPECT_EQ(session.Score(), score);
    EXPECT_TRUE(session.Aside().isEmpty());
    // The tally lives for the run.
    session.StartPractice();
    EXPECT_EQ(session.Practice().asked, 2);
    // A new game ends the practice first.
    session.StartGame(GameSettings());
    EXPECT_FALSE(session.Practising());
    EXPECT_EQ(session.Game().Latest(), (Position{3, 5, 7}));
}

TEST(Practice, PuzzlesGrowHarderAfterRightAnswersAndEasierAfterMisses)
{
    InstantSession s;
    GameSession& session = s.session;
    session.SetPracticeRandom(std::make_unique<ScriptedRandom>(std::deque<std::int32_t>{3, 8, 1}));
    session.StartPractice();
    const auto answer = [&session](bool right) {
        const Position puzzle = session.Game().Latest();
        const Position played = right ? pellix::Apply(puzzle, pellix::WinningMoves(puzzle).front())
                                      : WrongAnswer(puzzle);
        ASSERT_EQ(session.PlayMove(played), PlayerMoveResult::Accepted);
        ASSERT_EQ(session.Practice().answer->right, right);
        session.NextPuzzle();
    };
    std::vector<std::size_t> rows;
    for (int n = 0; n < 4; ++n) {
        rows.push_back(session.Game().Latest().size());
        answer(true);
    }
    EXPECT_EQ(session.Practice().level, 4);
    EXPECT_GT(session.Game().Latest().size(), rows.front());
    answer(false);
    answer(false);
    EXPECT_EQ(session.Practice().level, 2);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}
