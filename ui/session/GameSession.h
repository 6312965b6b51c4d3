#pragma once

#include "ComputerStrength.h"
#include "GameState.h"
#include "Score.h"
#include "Theory.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace pellix {

// One game as the player lives it: the game state, the score, the hint and the
// step being shown. It is the only place they change, and it says what changed.
// New steps are not seen at once: the session asks for them to be shown
// (stepsAdded), and whatever shows them (the board's pace) reports each step it
// has reached (Reveal). Until then every view shows the game as seen so far.
class GameSession : public QObject
{
    Q_OBJECT

public:
    struct Hint
    {
        Move move;
        QString text;
    };

    explicit GameSession(std::unique_ptr<RandomSource> random, QObject* parent = nullptr);

    const GameState& Game() const { return game; }
    // The settings the game under way was started with.
    const GameSettings& Settings() const { return settings; }
    // The game's steps up to the newest the player has seen.
    const PositionList& Seen() const { return seen; }
    int SeenLast() const { return static_cast<int>(seen.size()) - 1; }
    int LastStep() const { return static_cast<int>(game.history.size()) - 1; }
    // True while steps the player has not seen yet are being shown.
    bool IsShowing() const { return SeenLast() < LastStep(); }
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
    ScoreTally Score() const { return score.Tally(game.twoPlayers); }
    // The game goes on after its end was seen and counted (taken back, or
    // continued from an earlier step): its result stays in the score.
    bool ResultKept() const { return score.Counted() && !game.IsGameOver(); }

    // The level 自动调整 plays the next game at, after the games counted so far.
    ComputerLevel AdaptiveLevelNow() const { return adaptive.Level(); }

    // The table for the settings the state starts with (the first showing).
    void BuildFirstTable();
    // A new game; the computer's opening move, if any, is then shown.
    void StartGame(const GameSettings& settings);
    // How many games have been started in this run.
    int GamesStarted() const { return gamesStarted; }
    // The player's move, and the computer's answer; both are then shown.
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

private:
    void DropHint();
    void TellHint();
    // Everything of the game is seen up to step; says so.
    void SeeUpTo(int step);
    void CutBackTo(int step);
    // Counts the game's end in the score, the first time only; 自动调整 follows it.
    void CountEnd();

    GameState game;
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
