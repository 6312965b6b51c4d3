/*
 * Runs one take-away card game as a history of positions, with index 0 the starting rows and each
 * later entry one step. StartGame settles who opens and the computer's level, rebuilds the table
 * if needed, then deals. After that PlayerMove checks and records a move and sets replyDue, and
 * ComputerReply uses that flag up. CutBackTo and Redo move runs of steps between history and
 * redoable. Whose step an entry is follows from its index and firstMover alone, so the start must
 * stay at index 0.
 */
#include "GameState.h"

#include "Theory.h"
#include "WinTable.h"

#include <algorithm>

namespace pellix {

GameState::GameState(std::unique_ptr<RandomSource> randomSource)
    : random(std::move(randomSource))
{ }

bool GameState::StartGame(const GameSettings& settings, ComputerLevel adaptiveLevel)
{
    // The opener can force a win from the standard rows, so two people take
    // turns, per game played: one left before anyone moved leaves the turn.
    if (twoPlayers && history.size() > 1)
        ++pairGamesStarted;
    // Set only after the test above, which needs the previous game's twoPlayers and history, and
    // before NewGame, whose opening computer move uses level.
    twoPlayers = settings.twoPlayers;
    strength = settings.strength;
    level = LevelFor(strength, adaptiveLevel);
    if (twoPlayers)
        firstMover = pairGamesStarted % 2 == 0 ? 1 : 0;
    else
        firstMover = settings.computerFirst ? 0 : 1;
    // Compared before the fields below are overwritten; afterwards the settings would match and
    // the table would stay as it was.
    const bool rebuild = !TableBuiltFor(settings);
    if (rebuild) {
        rowCount = settings.rowCount;
        depth = settings.depth;
        rule = settings.rule;
        RebuildWinTable();
    }
    ClearHistory();
    replyDue = false;
    redoable.clear();
    NewGame(settings.standardMode);
    // A computer opening can leave a single card, which is then taken at once.
    TakeLastCard();
    return rebuild;
}

void GameState::RebuildWinTable()
{
    ClearWinTable();
    BuildWinTable();
}

void GameState::ClearWinTable()
{
    winTable.clear();
}

void GameState::BuildWinTable()
{
    pellix::BuildWinTable(winTable, rowCount, depth, rule);
}

void GameState::ClearHistory()
{
    history.clear();
}

void GameState::NewGame(bool standardMode)
{
    Position start(static_cast<std::size_t>(rowCount), 0);
    if (standardMode) {
        // Rows of 3, 5, 7 and so on: the third row, i = 2, gets 2 * 2 + 3 = 7.
        for (std::size_t i = 0; i < start.size(); ++i)
            start[i] = 2 * static_cast<std::int32_t>(i) + 3;
    } else {
        random->Reseed();
        // Draw is non-negative, so the remainder is 0..depth - 1 and each row gets 1..depth cards.
        for (std::int32_t& count : start)
            count = random->Draw() % depth + 1;
    }
    Append(history, start);
    if (firstMover == 0 && !twoPlayers)
        ComputerMove();
}

// Needs a non-empty history. {0, 1, 0} has one 1 and two zeros, which fills its three rows, so the
// empty position follows; {0, 1, 1} and {0, 2, 0} are left alone.
bool GameState::TakeLastCard()
{
    const Position& last = *history.back();
    const auto ones = std::count(last.begin(), last.end(), 1);
    const auto zeros = std::count(last.begin(), last.end(), 0);
    if (ones != 1 || ones + zeros != static_cast<std::ptrdiff_t>(last.size()))
        return false;
    Append(history, Position(static_cast<std::size_t>(rowCount), 0));
    return true;
}

void GameState::ComputerMove()
{
    Append(history, ChooseMoveAtLevel(*history.back(), winTable, rule, level, *random));
}

PlayerMoveResult GameState::PlayerMove(const Position& entered)
{
    if (!HasGame())
        return PlayerMoveResult::NoGame;
    if (IsGameOver())
        return PlayerMoveResult::GameOver;
    if (const PlayerMoveResult check = CheckMove(Latest(), entered);
        check != PlayerMoveResult::Accepted)
        return check;
    Append(history, entered);
    TakeLastCard();
    replyDue = !IsGameOver() && !twoPlayers;
    // Only an accepted move discards the cut steps, which no longer follow from this position; a
    // rejected entry returns earlier and changes nothing.
    redoable.clear();
    return PlayerMoveResult::Accepted;
}

PlayerMoveResult CheckMove(const Position& latest, const Position& entered)
{
    // Sizes come first because CountChangedRows walks only the rows of entered: {3, 5} against {3,
    // 5, 7} would count as unchanged.
    if (entered.size() != latest.size())
        return PlayerMoveResult::NotALowering;
    const int changed = CountChangedRows(latest, entered);
    if (changed == 0)
        return PlayerMoveResult::Unchanged;
    if (changed >= 2)
        return PlayerMoveResult::MoreThanOneRow;
    for (std::size_t i = 0; i < entered.size(); ++i) {
        if (entered[i] < 0 || entered[i] > latest[i])
            return PlayerMoveResult::NotALowering;
    }
    return PlayerMoveResult::Accepted;
}

bool GameState::ComputerReply()
{
    if (!replyDue)
        return false;
    // Cleared before moving, so a second call for the same turn does nothing.
    replyDue = false;
    ComputerMove();
    TakeLastCard();
    return true;
}

bool GameState::PlayerLost() const
{
    if (!IsGameOver())
        return false;
    // The opener made the odd steps, the last of them included.
    const bool openerEmptied = history.size() % 2 == 0;
    // With firstMover 1, a start and three steps give size 4: step 3 was the opener's, so the
    // player emptied the board.
    const bool playerEmptied = openerEmptied == (firstMover == 1);
    return rule == Rule::LastCardLoses ? playerEmptied : !playerEmptied;
}

bool GameState::IsPlayerToMoveAfter(int step) const
{
    return twoPlayers || IsPlayerStep(step + 1, firstMover);
}

int GameState::TakeBackStep() const
{
    for (int step = static_cast<int>(history.size()) - 1; step >= 1; --step) {
        // The position before the step held one card, so the step had no alternative and the
        // search goes on to an earlier one.
        const bool forced = CardCount(*history[static_cast<std::size_t>(step) - 1]) == 1;
        if ((twoPlayers || IsPlayerStep(step, firstMover)) && !forced)
            return step - 1;
    }
    return -1;
}

bool GameState::CanContinueFrom(int step) const
{
    const int last = static_cast<int>(history.size()) - 1;
    return step >= 0 && step < last && IsPlayerToMoveAfter(step)
        && CardCount(*history[static_cast<std::size_t>(step)]) > 1;
}

void GameState::CutBackTo(int step)
{
    if (step < 0 || step >= static_cast<int>(history.size()))
        return;
    // Copied out before the erase below, which frees the positions history owns.
    std::vector<Position> dropped;
    for (auto it = history.begin() + step + 1; it != history.end(); ++it)
        dropped.push_back(**it);
    if (!dropped.empty())
        redoable.push_back(std::move(dropped));
    history.erase(history.begin() + step + 1, history.end());
    replyDue = false;
}

bool GameState::Redo()
{
    if (redoable.empty())
        return false;
    // Cuts come back in reverse: with steps up to 7, cutting to 5 and then to 3 makes the first
    // redo restore 4 and 5, the next 6 and 7.
    for (const Position& step : redoable.back())
        Append(history, step);
    redoable.pop_back();
    replyDue = false;
    return true;
}

} // namespace pellix
