#pragma once

#include "ComputerStrength.h"
#include "GameState.h"
#include "Practice.h"
#include "Score.h"
#include "Theory.h"
#include "session/GameTexts.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace pellix {

class BoardAnimation;

// One game as the player lives it: the game state, the score, the hint and the
// step being shown. It is the only place they change, and it says what changed.
// New steps are not seen at once: the session asks for them to be shown
// (stepsAdded), and its pace shows them, revealing each step as it begins
// (Reveal). Until then every view shows the game as seen so far, and a press
// waits for the pace to settle (Settled).
class GameSession : public QObject
{
    Q_OBJECT

public:
    struct Hint
    {
        Move move;
        QString text;
    };

    // Where the coach stopped the game: the move made gave away a win.
    struct CoachStop
    {
        int step = 0; // the step the move made
        bool byPlayer = true; // who made it (甲 or 乙 between two people)
        Move better; // the winning move there was
    };

    // A run of puzzles: the level, and the tally kept for the run.
    struct PracticeRun
    {
        int level = 0;
        int right = 0;
        int asked = 0;
        std::optional<PuzzleAnswer> answer; // the answer to the puzzle on the board
    };

    explicit GameSession(std::unique_ptr<RandomSource> random, QObject* parent = nullptr);

    // The game the views show: while practising, the puzzle, as a game of one
    // position whose first move is the player's. The game played waits aside,
    // untouched, and comes back as it was.
    const GameState& Game() const { return game; }
    // The game played, also while practising (the table it plays from).
    const GameState& PlayedGame() const { return practising ? putAside.game : game; }
    // The settings the game under way was started with.
    const GameSettings& Settings() const { return settings; }
    // The game's steps up to the newest the player has seen.
    const PositionList& Seen() const { return seen; }
    int SeenLast() const { return static_cast<int>(seen.size()) - 1; }
    int LastStep() const { return static_cast<int>(game.history.size()) - 1; }
    // True while steps the player has not seen yet are being shown.
    bool IsShowing() const { return SeenLast() < LastStep(); }
    // The pace new steps are shown at. Whoever drives the session without it
    // (a test) disconnects stepsAdded from it and reveals the steps itself.
    BoardAnimation& Pace() { return *pace; }
    const BoardAnimation& Pace() const { return *pace; }
    // A press may act on what is seen: no step is being shown, and the last has
    // been on the board a moment. Before that a press only finishes the showing,
    // so a burst of keys or clicks plays nothing the player has not seen.
    bool Settled() const;
    // The step every view shows: while steps are being shown, the newest seen;
    // else the one chosen. -1 before the first game.
    int ShownStep() const { return IsShowing() ? SeenLast() : viewStep; }
    // The step shown once every step is seen: the last, or the one looked back at.
    int ChosenStep() const { return viewStep; }
    // An earlier step is shown than the last, by the player's choice.
    bool LookingBack() const { return !IsShowing() && ShownStep() < LastStep(); }
    // The game is over and its last step is on show.
    bool EndShown() const { return game.IsGameOver() && !IsShowing() && !LookingBack(); }
    // The player may move on the shown step: it is the last, and theirs to answer.
    bool PlayerMayMove() const;
    const std::optional<Hint>& CurrentHint() const { return hint; }
    // The score of the kind of game on the board (against the computer, or
    // between two people): a game counts once, when its end is first seen.
    ScoreTally Score() const { return score.Tally(PlayedGame().twoPlayers); }
    // The game goes on after its end was seen and counted (taken back, or
    // continued from an earlier step): its result stays in the score.
    bool ResultKept() const { return !practising && score.Counted() && !game.IsGameOver(); }

    // The coach: with it on, a move that gives away a win stops the game
    // before the other side answers.
    void SetCoach(bool on) { coach = on; }
    bool CoachOn() const { return coach; }
    const std::optional<CoachStop>& CoachStopped() const { return coachStop; }
    // The game goes on from the coach's stop: the computer answers (between
    // two people the other side moves). False when the coach has not stopped.
    bool GoOn();
    // The mistakes the coach stopped and that were taken back, of the player
    // (甲) or the other side: the review counts them with the game's own.
    int MistakesTakenBack(bool byPlayer) const { return takenBack[byPlayer ? 0 : 1]; }

    // The practice: puzzles of "find the winning move" in place of the game.
    bool Practising() const { return practising; }
    const PracticeRun& Practice() const { return run; }
    void StartPractice();
    // The next puzzle, once this one is answered; false before.
    bool NextPuzzle();
    // The game comes back as it was.
    void LeavePractice();
    // The moves the board marks as winning: a missed puzzle's.
    std::vector<Move> WinsShown() const;
    // The board's line in place of the shown step's story: the coach's
    // sentence at its stop, or the puzzle's; empty when the story stands.
    QString Aside() const;
    // The board's caption while practising.
    QString PracticeCaption() const;
    // The shown step in words, for the board's line and a screen reader alike;
    // how to come back from it is told by the step list where it is shown,
    // else by the board.
    StepWords ShownStepWords(bool stepListShown = true) const;
    // A source for the puzzles in place of the clock's.
    void SetPracticeRandom(std::unique_ptr<RandomSource> random);

    // The level 自动调整 plays the next game at, after the games counted so far.
    ComputerLevel AdaptiveLevelNow() const { return adaptive.Level(); }

    // The table for the settings the state starts with (the first showing).
    void BuildFirstTable();
    // A new game; the computer's opening move, if any, is then shown.
    void StartGame(const GameSettings& settings);
    // How many games have been started in this run.
    int GamesStarted() const { return gamesStarted; }
    // The player's move, and the computer's answer; both are then shown.
    // While practising, the answer to the puzzle. GameOver, with nothing
    // changed, also at the coach's stop and on a puzzle answered.
    PlayerMoveResult PlayMove(const Position& entered);
    // Back to before the player's last own move; false when there is none.
    bool TakeBack();
    // Plays again what the latest take-back dropped; the steps are then shown.
    // False when there is nothing to redo.
    bool Redo();
    // Drops the steps after the one shown, so the player moves from there.
    bool ContinueFromShownStep();
    // Why the play aids cannot act now, in words; empty when they can.
    QString WhyNoTakeBack() const;
    QString WhyNoRedo() const;
    QString WhyNoHint() const;
    QString WhyNoContinue() const;
    // Shows an earlier step (or the last again).
    void ChooseStep(int step);
    // The best move on the last step, which is then shown; false without one.
    bool GiveHint();
    // The board has reached step: it and every step before it have been seen.
    void Reveal(int step);
    // Words kept from before a change of language are made anew: the hint's.
    // The views then show them as they show everything else anew.
    void Retell();

Q_SIGNALS:
    // The winning-position table is about to be rebuilt, and has been.
    void tableAboutToChange();
    void tableChanged();
    // Steps from+1 to to were added while the board showed from: show them,
    // after a beat on from when beatFirst.
    void stepsAdded(int from, int to, bool beatFirst);
    // The game as seen changed: a new game, a step reached, steps taken back.
    // The shown step has changed with it; stepShown follows.
    void gameShown();
    // Another step is shown (after every gameShown, and when one is chosen).
    void stepShown();
    void hintChanged();
    // Practice began or ended.
    void practiceChanged();

private:
    void DropHint();
    void TellHint();
    // Everything of the game is seen up to step; says so.
    void SeeUpTo(int step);
    void CutBackTo(int step);
    // Counts the game's end in the score, the first time only; 自动调整 follows it.
    void CountEnd();

    void ShowPuzzle();

    GameState game;
    BoardAnimation* pace = nullptr; // a child
    // The game played and how it was seen, put aside while practising.
    struct PutAside
    {
        GameState game;
        PositionList seen;
        int viewStep = 0;
    };
    PutAside putAside;
    bool practising = false;
    PracticeRun run;
    std::unique_ptr<RandomSource> practiceRandom = std::make_unique<ClockRandom>();
    bool coach = false;
    std::optional<CoachStop> coachStop;
    int takenBack[2] = {0, 0};
    GameSettings settings;
    RunScore score;
    AdaptiveLevel adaptive;
    PositionList seen;
    // The step chosen to be shown once every step is seen.
    int viewStep = 0;
    std::optional<Hint> hint;
    int gamesStarted = 0;
};

} // namespace pellix
