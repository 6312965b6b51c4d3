#pragma once

#include <QObject>

#include <functional>

class QShortcut;

namespace pellix {

class Announcer;
class BoardView;
class CoachBar;
class GameSession;

// The coach and the practice, wired to the main window: File → "练习" (again,
// or Escape) enters and leaves the practice; the coach bar's buttons act on the session and hand
// the keys back to the board; the practice's puzzles, answers and tally are said.
class CoachAndPractice : public QObject
{
    Q_OBJECT

public:
    // settle ends what is on the way (the showing of steps, an open editor)
    // before the game is put aside or a button acts.
    CoachAndPractice(GameSession* session, BoardView* board, Announcer* voice,
                     std::function<void()> settle);

    CoachBar* Bar() const { return bar; }
    // Enters or leaves the practice; the game waits meanwhile.
    void Practise(bool on);

private:
    void Retry();
    void GoOn();
    void Next();
    // Says the puzzle on the board: the question, its rows and the tally.
    void SayPuzzle();
    void SayAnswer();

    GameSession* session;
    BoardView* board;
    Announcer* voice;
    std::function<void()> settle;
    CoachBar* bar;
    QShortcut* escape;
    int answersSaid = 0;
};

} // namespace pellix
