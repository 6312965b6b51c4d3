#include "Theory.h"

#include <cassert>
#include <cstdint>

namespace pellix {

namespace {

// What the winning rule needs to know about a set of rows.
struct RowSummary
{
    std::int32_t xorSum = 0;
    int full = 0; // rows holding 2 or more cards
    int singles = 0; // rows holding exactly 1 card

    void Add(std::int32_t count, int sign = 1)
    {
        xorSum ^= count;
        if (count >= 2)
            full += sign;
        else if (count == 1)
            singles += sign;
    }
};

RowSummary Summarise(const Position& pos)
{
    RowSummary summary;
    for (std::int32_t count : pos)
        summary.Add(count);
    return summary;
}

bool IsWonForLeaver(const RowSummary& summary, Rule rule)
{
    if (summary.full > 0 || rule == Rule::LastCardWins)
        return summary.xorSum == 0;
    return summary.singles % 2 == 1;
}

// The count that row can keep to leave a won position, if any. There is at most
// one: where the result needs xor 0 (another full row, or the last card wins),
// the row must keep the other rows' xor; otherwise keeping 2 or more leaves a
// lone full row (xor never 0), and of 0 and 1 only one leaves an odd number of
// singles.
std::optional<int> WinningKeep(const Position& pos, std::size_t row, const RowSummary& all,
                               Rule rule)
{
    RowSummary others = all;
    others.Add(pos[row], -1);
    const bool needsXorZero = others.full > 0 || rule == Rule::LastCardWins;
    const std::int32_t keep = needsXorZero ? others.xorSum : others.xorSum ^ 1;
    if (keep < pos[row])
        return keep;
    return std::nullopt;
}

// The winning move in the lowest row, if any.
std::optional<Move> FirstWinningMove(const Position& pos, Rule rule)
{
    const RowSummary all = Summarise(pos);
    for (std::size_t row = 0; row < pos.size(); ++row) {
        if (const std::optional<int> keep = WinningKeep(pos, row, all, rule))
            return Move{static_cast<int>(row), *keep};
    }
    return std::nullopt;
}

// The take of the single card left: the side to move has no other step.
bool IsForcedLastCard(const Position& before, const Position& after)
{
    return CardCount(before) == 1 && IsBoardEmpty(after);
}

} // namespace

bool IsWonForLeaver(const Position& pos, Rule rule)
{
    return IsWonForLeaver(Summarise(pos), rule);
}

std::vector<Move> WinningMoves(const Position& pos, Rule rule)
{
    const RowSummary all = Summarise(pos);
    std::vector<Move> moves;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        if (const std::optional<int> keep = WinningKeep(pos, row, all, rule))
            moves.push_back({static_cast<int>(row), *keep});
    }
    return moves;
}

Move SuggestedMove(const Position& pos, Rule rule)
{
    if (const std::optional<Move> winning = FirstWinningMove(pos, rule))
        return *winning;
    std::size_t fullest = 0;
    for (std::size_t row = 1; row < pos.size(); ++row) {
        if (pos[row] > pos[fullest])
            fullest = row;
    }
    assert(!pos.empty() && pos[fullest] > 0);
    return {static_cast<int>(fullest), pos[fullest] - 1};
}

Position Apply(const Position& pos, Move move)
{
    Position result = pos;
    result[static_cast<std::size_t>(move.row)] = move.keep;
    return result;
}

std::optional<Move> MissedWin(const Position& before, const Position& after, Rule rule)
{
    if (IsForcedLastCard(before, after) || IsWonForLeaver(after, rule))
        return std::nullopt;
    return FirstWinningMove(before, rule);
}

WinReason WhyWon(const Position& left, Rule rule)
{
    const RowSummary summary = Summarise(left);
    return summary.full > 0 || rule == Rule::LastCardWins ? WinReason::XorZero
                                                          : WinReason::OddSingles;
}

bool IsPlayerStep(int step, int firstMover)
{
    return (step % 2 == 1) == (firstMover == 1);
}

std::vector<StepReview> ReviewGame(const PositionList& history, int firstMover, Rule rule)
{
    std::vector<StepReview> reviews;
    if (history.size() < 2)
        return reviews;
    reviews.reserve(history.size() - 1);
    for (std::size_t step = 1; step < history.size(); ++step) {
        const Position& before = *history[step - 1];
        const Position& after = *history[step];
        StepReview review;
        review.step = static_cast<int>(step);
        review.byPlayer = IsPlayerStep(review.step, firstMover);
        if (IsForcedLastCard(before, after)) {
            review.verdict = StepVerdict::LastCard;
        } else if (IsWonForLeaver(after, rule)) {
            review.verdict = StepVerdict::Good;
        } else if (const std::optional<Move> winning = MissedWin(before, after, rule)) {
            review.verdict = StepVerdict::Mistake;
            review.better = winning;
        } else {
            review.verdict = StepVerdict::Lost;
        }
        reviews.push_back(review);
    }
    return reviews;
}

StepStory DescribeStep(const PositionList& history, int step, int firstMover)
{
    assert(step >= 0 && static_cast<std::size_t>(step) < history.size());
    const Position& after = *history[static_cast<std::size_t>(step)];
    StepStory story;
    story.gameOver = IsBoardEmpty(after);
    story.playerToMove = !story.gameOver && IsPlayerStep(step + 1, firstMover);
    if (step == 0)
        return story;
    const Position& before = *history[static_cast<std::size_t>(step) - 1];
    story.kind = IsForcedLastCard(before, after) ? StepKind::ForcedLastCard : StepKind::Move;
    story.byPlayer = IsPlayerStep(step, firstMover);
    // A step lowers a single row, so the first that differs is the one.
    const int row = FirstChangedRow(before, after);
    if (row >= 0) {
        story.row = row;
        story.taken = before[static_cast<std::size_t>(row)] - after[static_cast<std::size_t>(row)];
    }
    return story;
}

std::vector<bool> PlayerStandsToWin(const PositionList& history, int firstMover, Rule rule)
{
    std::vector<bool> stands;
    stands.reserve(history.size());
    for (std::size_t step = 0; step < history.size(); ++step) {
        // The start counts as left by the side that does not make step 1.
        const bool playerMadeIt = step == 0 ? !IsPlayerStep(1, firstMover)
                                            : IsPlayerStep(static_cast<int>(step), firstMover);
        stands.push_back(playerMadeIt == IsWonForLeaver(*history[step], rule));
    }
    return stands;
}

} // namespace pellix
