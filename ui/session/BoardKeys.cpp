#include "session/BoardKeys.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"

#include <algorithm>
#include <iterator>

namespace pellix {

namespace {

constexpr int kBoardKeys[]
    = {Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right, Qt::Key_Return,
       Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Home,  Qt::Key_End};

} // namespace

BoardKeys::BoardKeys(QObject* parent)
    : QObject(parent)
{ }

void BoardKeys::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::stepShown, this, &BoardKeys::FollowSession);
    connect(session, &GameSession::hintChanged, this, &BoardKeys::FollowHint);
    FollowSession();
}

void BoardKeys::FollowSession()
{
    const GameState& game = session->Game();
    if (session->GamesStarted() != shownGame) {
        shownGame = session->GamesStarted();
        keysRow = -1; // another game: the keys start from the top again
        keysPlayedLast = false;
    }
    const bool wasPlayable = playable;
    const Position wasCurrent = current;
    const Position before = shownRows;
    firstRows = game.HasGame() ? *game.history.front() : Position();
    shownRows = game.HasGame() ? *session->Seen()[static_cast<std::size_t>(session->ShownStep())]
                               : Position();
    if (before != shownRows)
        emit shownRowsChanged(before);
    playable = session->PlayerMayMove();
    current = playable ? *game.history.back() : Position();
    // A choice survives only while its cards are still there.
    if (!CanTake(choice))
        choice.reset();
    // In play at the last step, also while the computer's answer is being shown.
    inPlay
        = game.HasGame() && !session->LookingBack() && (!game.IsGameOver() || session->IsShowing());
    // A new position to move on (the other side answered, or a move was taken
    // back): keys that played the last move stand on their row again.
    if (playable && (!wasPlayable || current != wasCurrent))
        StandOnTheirRow();
}

void BoardKeys::FollowHint()
{
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    const std::optional<Move> was = choice;
    choice = hint ? std::optional<Move>(hint->move) : std::nullopt;
    choiceByKeys = false;
    keysStayed = false;
    if (choice)
        keysRow = choice->row;
    emit choiceChanged(was);
}

bool BoardKeys::CanTake(std::optional<Move> move) const
{
    return playable && move && move->row < static_cast<int>(current.size())
        && move->keep < current[static_cast<std::size_t>(move->row)];
}

void BoardKeys::StandOnTheirRow()
{
    if (choice || !hasKeys || !keysPlayedLast || keysRow < 0)
        return;
    // The row played in, else the next with cards below it, else above.
    int row = KeysRowHasCards() ? keysRow : NextRowWithCards(keysRow, 1);
    if (row < 0)
        row = NextRowWithCards(keysRow, -1);
    if (row < 0)
        return;
    choice = TakeOne(row);
    choiceByKeys = true;
    keysRow = row;
    keysStayed = true;
    emit choiceStayed();
}

void BoardKeys::ShowMoveValues(bool show)
{
    if (show == showMoveValues)
        return;
    showMoveValues = show;
    emit moveValuesShownChanged(show);
}

std::optional<bool> BoardKeys::MoveWins(std::optional<Move> move) const
{
    if (!showMoveValues || !playable || !move || !session)
        return std::nullopt;
    return IsWonForLeaver(Apply(current, *move), session->Game().rule);
}

QString BoardKeys::MoveValueLine(std::optional<Move> move) const
{
    const std::optional<bool> wins = MoveWins(move);
    return wins ? MoveValueText(*wins, true) : QString();
}

std::vector<int> BoardKeys::WinningRows() const
{
    std::vector<int> rows;
    if (!showMoveValues || !playable || !session)
        return rows;
    // A row holds at most one winning move.
    for (const Move& move : WinningMoves(current, session->Game().rule))
        rows.push_back(move.row);
    return rows;
}

bool BoardKeys::Press(int key)
{
    if (!session
        || std::find(std::begin(kBoardKeys), std::end(kBoardKeys), key) == std::end(kBoardKeys))
        return false;
    // A key that would choose or play on a step not yet seen (or only just)
    // is used up, so a burst typed during the showing plays nothing.
    if (inPlay && !session->Settled())
        return true;
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (press && session->LookingBack()) {
        emit lookBackWanted();
        return true;
    }
    if (!playable) {
        // Escape, and keys while the computer's answer is being shown, are not
        // the board's: they go on to the window.
        if (key == Qt::Key_Escape || (inPlay && session->IsShowing()))
            return false;
        emit keyDidNothing(key);
        return true;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = key == Qt::Key_Down ? 1 : -1;
        // From the row the keys stood on last, which a screen reader said.
        const int from = choice ? choice->row
            : KeysRowHasCards() ? keysRow
            : direction > 0     ? -1
                                : int(current.size());
        int row = NextRowWithCards(from, direction);
        // Past the first or last row, the keys stand on the row they were on:
        // chosen again where they only stayed there after the other side's move.
        if (row < 0 && choice && keysStayed) {
            keysStayed = false;
            emit keysChoseTheirRow();
            break;
        }
        if (row < 0 && !choice && KeysRowHasCards())
            row = keysRow;
        if (row >= 0)
            Choose(TakeOne(row));
        else
            emit keyDidNothing(key);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        // The first or the last row with cards.
        const bool home = key == Qt::Key_Home;
        const int row = NextRowWithCards(home ? -1 : int(current.size()), home ? 1 : -1);
        if (row >= 0 && (!choice || choice->row != row))
            Choose(TakeOne(row));
        else
            emit keyDidNothing(key);
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!choice) {
            if (const int row = StartRow(); row >= 0)
                Choose(TakeOne(row));
        } else {
            const int keep = choice->keep + (key == Qt::Key_Right ? 1 : -1);
            const int count = current[static_cast<std::size_t>(choice->row)];
            Choose(Move{choice->row, std::clamp(keep, 0, count - 1)});
            // The row keeps the focus, so its new name is not read again: say the count.
            emit keptCountChosen(*choice);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (choice) {
            const Move move = *choice;
            choice.reset();
            keysPlayedLast = true;
            emit choiceChanged(move);
            emit movePicked(move);
        }
        break;
    case Qt::Key_Escape:
        Choose(std::nullopt);
        break;
    }
    return true;
}

void BoardKeys::KeysCame(Qt::FocusReason reason)
{
    hasKeys = true;
    // Come by Tab, the keys stand on their row, else the first with cards.
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (!tabbed || !playable || choice || !session->Settled())
        return;
    if (const int row = StartRow(); row >= 0) {
        choice = TakeOne(row);
        choiceByKeys = true;
        keysRow = row;
        emit choiceMoved();
        emit keysArrived();
    }
}

void BoardKeys::KeysWent(Qt::FocusReason reason, bool stillHeld)
{
    hasKeys = stillHeld;
    emit keysLeft();
    // A choice made with the keys goes with the focus; the hint's stays, and
    // so does the keys' while a menu is open, as the keys come back from it.
    const bool toMenu = reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (choiceByKeys && !toMenu)
        Choose(std::nullopt);
}

void BoardKeys::Pick(Move move)
{
    choice.reset();
    keysPlayedLast = false;
    emit movePicked(move);
}

void BoardKeys::Choose(std::optional<Move> move)
{
    keysStayed = false;
    choiceByKeys = move.has_value();
    if (move)
        keysRow = move->row;
    if (move == choice)
        return;
    const std::optional<Move> was = choice;
    choice = move;
    emit choiceMoved();
    emit choiceChanged(was);
}

Move BoardKeys::TakeOne(int row) const
{
    return Move{row, current[static_cast<std::size_t>(row)] - 1};
}

bool BoardKeys::KeysRowHasCards() const
{
    return keysRow >= 0 && keysRow < static_cast<int>(current.size())
        && current[static_cast<std::size_t>(keysRow)] > 0;
}

int BoardKeys::NextRowWithCards(int row, int direction) const
{
    for (int r = row + direction; r >= 0 && r < static_cast<int>(current.size()); r += direction) {
        if (current[static_cast<std::size_t>(r)] > 0)
            return r;
    }
    return -1;
}

int BoardKeys::StartRow() const
{
    return KeysRowHasCards() ? keysRow : NextRowWithCards(-1, 1);
}

} // namespace pellix
