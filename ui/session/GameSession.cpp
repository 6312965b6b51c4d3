#include "session/GameSession.h"

#include "session/GameTexts.h"

#include <algorithm>

namespace pellix {

GameSession::GameSession(std::unique_ptr<RandomSource> random, QObject* parent)
    : QObject(parent)
    , game(std::move(random))
{ }

bool GameSession::PlayerMayMove() const
{
    const int shown = ShownStep();
    return game.HasGame() && !game.IsGameOver() && !IsShowing() && shown == LastStep()
        && game.IsPlayerToMoveAfter(shown);
}

void GameSession::BuildFirstTable()
{
    emit tableAboutToChange();
    game.RebuildWinTable();
    emit tableChanged();
}

void GameSession::StartGame(const GameSettings& chosen)
{
    DropHint();
    if (game.IsGameOver())
        CountEnd(); // even when its end was left before it was seen
    settings = chosen;
    score.Leave(game);
    // The table window reads the table in place; it must not look while it is rebuilt.
    const bool rebuild = !game.TableBuiltFor(settings);
    if (rebuild)
        emit tableAboutToChange();
    game.StartGame(settings, adaptive.Level());
    ++gamesStarted;
    viewStep = LastStep();
    if (rebuild)
        emit tableChanged();
    // The start is seen first; the computer's opening move after a look at it.
    seen.clear();
    SeeUpTo(0);
    if (LastStep() > 0)
        emit stepsAdded(0, LastStep(), true);
}

PlayerMoveResult GameSession::PlayMove(const Position& entered)
{
    const int before = LastStep();
    const PlayerMoveResult result = game.PlayerMove(entered);
    if (result != PlayerMoveResult::Accepted)
        return result;
    DropHint();
    score.MovePlayed();
    game.ComputerReply();
    viewStep = LastStep();
    emit stepsAdded(before, LastStep(), false);
    return result;
}

bool GameSession::TakeBack()
{
    const int step = game.TakeBackStep();
    if (step < 0)
        return false;
    CutBackTo(step);
    return true;
}

bool GameSession::Redo()
{
    if (IsShowing() || !game.CanRedo())
        return false;
    DropHint();
    const int before = LastStep();
    game.Redo();
    viewStep = LastStep();
    emit stepsAdded(before, LastStep(), false);
    return true;
}

bool GameSession::ContinueFromShownStep()
{
    if (IsShowing() || !game.CanContinueFrom(viewStep))
        return false;
    CutBackTo(viewStep);
    return true;
}

QString GameSession::WhyNoTakeBack() const
{
    return game.TakeBackStep() >= 0 ? QString() : tr("没有可以悔的棋");
}

QString GameSession::WhyNoRedo() const
{
    return game.CanRedo() ? QString() : tr("没有可以重做的棋");
}

QString GameSession::WhyNoHint() const
{
    if (!game.HasGame())
        return tr("还没有开始游戏");
    return game.IsGameOver() ? tr("这局已经结束") : QString();
}

QString GameSession::WhyNoContinue() const
{
    if (!game.HasGame())
        return tr("还没有开始游戏");
    if (IsShowing())
        return tr("走棋还在演示");
    const int step = ShownStep();
    if (game.CanContinueFrom(step))
        return {};
    if (step == LastStep())
        return game.IsGameOver() ? tr("这局已经结束，选更早的一步")
                                 : tr("已是最后一步，直接走棋即可");
    if (!game.IsPlayerToMoveAfter(step))
        return tr("这一步之后轮到电脑，选一步轮到你走的");
    return tr("这里只剩一张牌，选更早的一步");
}

void GameSession::CutBackTo(int step)
{
    DropHint();
    game.CutBackTo(step);
    viewStep = step;
    seen.clear();
    SeeUpTo(step);
}

void GameSession::ChooseStep(int step)
{
    if (step < 0 || step > SeenLast() || step == ShownStep())
        return;
    DropHint();
    viewStep = step;
    emit stepShown();
}

bool GameSession::GiveHint()
{
    if (!game.HasGame() || game.IsGameOver() || IsShowing())
        return false;
    // The hint is for the position on the table now, so that is what is shown.
    if (viewStep != LastStep()) {
        DropHint();
        viewStep = LastStep();
        emit stepShown();
    }
    hint = Hint{SuggestedMove(game.Latest(), game.rule), {}};
    TellHint();
    emit hintChanged();
    return true;
}

void GameSession::Retell()
{
    if (hint)
        TellHint();
}

void GameSession::TellHint()
{
    // Named for the side to move: "你", or between two people "甲" or "乙".
    const QString mover
        = SideName(IsPlayerStep(LastStep() + 1, game.firstMover), game.CurrentMatch());
    hint->text = HintText(game.Latest(), hint->move, game.rule, mover);
}

void GameSession::Reveal(int step)
{
    if (step > SeenLast() && step <= LastStep()) {
        DropHint();
        SeeUpTo(step);
    }
}

void GameSession::CountEnd()
{
    if (!score.EndSeen(game))
        return;
    if (!game.twoPlayers && game.strength == ComputerStrength::Adaptive)
        adaptive.GameEnded(!game.PlayerLost());
}

void GameSession::DropHint()
{
    if (!hint)
        return;
    hint.reset();
    emit hintChanged();
}

void GameSession::SeeUpTo(int step)
{
    for (int k = static_cast<int>(seen.size()); k <= step; ++k)
        Append(seen, *game.history[static_cast<std::size_t>(k)]);
    if (step == LastStep())
        CountEnd();
    emit gameShown();
    emit stepShown();
}

} // namespace pellix
