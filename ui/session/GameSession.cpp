#include "session/GameSession.h"

#include "session/BoardAnimation.h"
#include "session/CoachTexts.h"
#include "session/GameTexts.h"

#include <algorithm>
#include <utility>

namespace pellix {

GameSession::GameSession(std::unique_ptr<RandomSource> random, QObject* parent)
    : QObject(parent)
    , game(std::move(random))
    , pace(new BoardAnimation(this))
{
    // The pace shows each new step; only then is it seen.
    connect(this, &GameSession::stepsAdded, pace, &BoardAnimation::Play);
    connect(pace, &BoardAnimation::stepBegins, this, &GameSession::Reveal);
}

bool GameSession::Settled() const
{
    return pace->IsSettled();
}

bool GameSession::PlayerMayMove() const
{
    const int shown = ShownStep();
    return game.HasGame() && !game.IsGameOver() && !IsShowing() && shown == LastStep()
        && game.IsPlayerToMoveAfter(shown) && (practising ? !run.answer : !coachStop);
}

void GameSession::BuildFirstTable()
{
    emit tableAboutToChange();
    game.RebuildWinTable();
    emit tableChanged();
}

void GameSession::StartGame(const GameSettings& chosen)
{
    LeavePractice();
    DropHint();
    coachStop.reset();
    takenBack[0] = takenBack[1] = 0;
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
    if (practising) {
        if (run.answer || !game.HasGame())
            return PlayerMoveResult::GameOver;
        PuzzleAnswer answer = CheckAnswer(game.Latest(), entered, game.rule);
        if (answer.check != PlayerMoveResult::Accepted)
            return answer.check;
        DropHint();
        ++run.asked;
        run.right += answer.right ? 1 : 0;
        run.level = NextLevel(run.level, answer.right);
        run.answer = std::move(answer);
        // A right answer is shown played; a wrong one leaves the puzzle on
        // show, its winning moves marked.
        if (!run.answer->right) {
            emit stepShown();
            return PlayerMoveResult::Accepted;
        }
        Append(game.history, entered);
        viewStep = LastStep();
        emit stepsAdded(0, LastStep(), false);
        return PlayerMoveResult::Accepted;
    }
    // At the coach's stop the other side is to move: the grid's counts wait.
    if (coachStop)
        return PlayerMoveResult::GameOver;
    const int before = LastStep();
    const Position from = game.HasGame() ? game.Latest() : Position();
    const PlayerMoveResult result = game.PlayerMove(entered);
    if (result != PlayerMoveResult::Accepted)
        return result;
    DropHint();
    score.MovePlayed();
    // A move that ends the game is told by the end itself.
    if (coach && !game.IsGameOver()) {
        if (const std::optional<Move> better = MissedWin(from, entered, game.rule))
            coachStop = CoachStop{before + 1, IsPlayerStep(before + 1, game.firstMover), *better};
    }
    if (!coachStop)
        game.ComputerReply();
    viewStep = LastStep();
    emit stepsAdded(before, LastStep(), false);
    return result;
}

bool GameSession::TakeBack()
{
    if (practising)
        return false;
    const int step = game.TakeBackStep();
    if (step < 0)
        return false;
    CutBackTo(step);
    return true;
}

bool GameSession::Redo()
{
    if (practising || IsShowing() || !game.CanRedo())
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
    if (practising || IsShowing() || !game.CanContinueFrom(viewStep))
        return false;
    CutBackTo(viewStep);
    return true;
}

bool GameSession::GoOn()
{
    if (practising || !coachStop || IsShowing())
        return false;
    coachStop.reset();
    const int before = LastStep();
    if (game.ComputerReply()) {
        viewStep = LastStep();
        emit stepsAdded(before, LastStep(), false);
    } else {
        emit stepShown(); // between two people the other side moves now
    }
    return true;
}

QString GameSession::WhyNoTakeBack() const
{
    if (practising)
        return tr("练习时不能用");
    return game.TakeBackStep() >= 0 ? QString() : tr("没有可以悔的棋");
}

QString GameSession::WhyNoRedo() const
{
    if (practising)
        return tr("练习时不能用");
    return game.CanRedo() ? QString() : tr("没有可以重做的棋");
}

QString GameSession::WhyNoHint() const
{
    if (coachStop && !practising)
        return tr("先选「重走这步」或「让电脑走」");
    if (practising && run.answer)
        return tr("这题已经答过了");
    if (!game.HasGame())
        return NoGameText();
    return game.IsGameOver() ? tr("这局已经结束") : QString();
}

QString GameSession::WhyNoContinue() const
{
    if (practising)
        return tr("练习时不能用");
    if (!game.HasGame())
        return NoGameText();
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
    // The mistake the coach stopped counts in the review though it is gone.
    if (coachStop && step < coachStop->step)
        ++takenBack[coachStop->byPlayer ? 0 : 1];
    coachStop.reset();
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
    if (!game.HasGame() || game.IsGameOver() || IsShowing() || !WhyNoHint().isEmpty())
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
    if (step == LastStep() && !practising)
        CountEnd();
    emit gameShown();
    emit stepShown();
}

void GameSession::SetPracticeRandom(std::unique_ptr<RandomSource> random)
{
    practiceRandom = std::move(random);
}

void GameSession::StartPractice()
{
    if (practising)
        return;
    // Whatever was on the way is seen first, so the game comes back settled.
    if (IsShowing())
        SeeUpTo(LastStep());
    DropHint();
    // The puzzles are played by the rule of the game.
    const Rule rule = game.rule;
    putAside.game = std::exchange(game, GameState());
    putAside.seen = std::exchange(seen, {});
    putAside.viewStep = viewStep;
    game.rule = rule;
    game.firstMover = 1;
    practising = true;
    ShowPuzzle();
    emit practiceChanged();
}

bool GameSession::NextPuzzle()
{
    if (!practising || !run.answer || IsShowing())
        return false;
    ShowPuzzle();
    return true;
}

void GameSession::ShowPuzzle()
{
    run.answer.reset();
    const Position puzzle = MakePuzzle(run.level, game.rule, *practiceRandom);
    game.rowCount = static_cast<int>(puzzle.size());
    game.history.clear();
    Append(game.history, puzzle);
    viewStep = 0;
    seen.clear();
    SeeUpTo(0);
}

void GameSession::LeavePractice()
{
    if (!practising)
        return;
    DropHint();
    practising = false;
    run.answer.reset();
    game = std::move(putAside.game);
    seen = std::move(putAside.seen);
    viewStep = putAside.viewStep;
    putAside.game = GameState();
    emit practiceChanged();
    emit gameShown();
    emit stepShown();
}

std::vector<Move> GameSession::WinsShown() const
{
    if (practising && run.answer && !run.answer->right)
        return run.answer->winning;
    return {};
}

QString GameSession::Aside() const
{
    if (practising && game.HasGame()) {
        return PuzzleLine(*game.history.front(), run.answer ? &*run.answer : nullptr, game.rule);
    }
    if (coachStop && ShownStep() == coachStop->step && !IsShowing())
        return CoachSentence(coachStop->better, coachStop->byPlayer, game.CurrentMatch());
    return {};
}

QString GameSession::PracticeCaption() const
{
    return PracticeCaptionText(game.rule);
}

StepWords GameSession::ShownStepWords(bool stepListShown) const
{
    if (!game.HasGame())
        return {};
    const int step = ShownStep();
    const Match match = game.CurrentMatch();
    StepWords words;
    // The puzzle's caption while practising; the coach's word at its stop,
    // and the puzzle's, in place of the story.
    words.caption = practising ? PracticeCaption() : CaptionText(seen, step, match);
    words.story = Aside();
    if (words.story.isEmpty())
        words.story = StoryText(seen, step, match, false, ResultKept());
    if (LookingBack())
        words.lookBack = LookBackText(step, game.IsGameOver(), stepListShown);
    return words;
}

} // namespace pellix
