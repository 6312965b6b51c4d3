#include "CoachAndPractice.h"

#include "a11y/Announcer.h"
#include "panels/CoachBar.h"
#include "session/CoachTexts.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardView.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

namespace pellix {

CoachAndPractice::CoachAndPractice(GameSession* followed, BoardView* shownOn, Announcer* announcer,
                                   std::function<void()> settleFirst)
    : QObject(shownOn)
    , session(followed)
    , board(shownOn)
    , voice(announcer)
    , settle(std::move(settleFirst))
    , bar(new CoachBar(shownOn))
    , escape(new QShortcut(Qt::Key_Escape, shownOn->parentWidget()))
{
    // From the board, the grid and the controls; a panel beside the board
    // keeps Escape for closing itself.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    bar->Follow(session);
    // Escape leaves the practice; out of it the key stays the board's.
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, this, [this] { Practise(false); });
    connect(session, &GameSession::practiceChanged, this,
            [this] { escape->setEnabled(session->Practising()); });
    connect(bar->retryButton, &QPushButton::clicked, this, &CoachAndPractice::Retry);
    connect(bar->goOnButton, &QPushButton::clicked, this, &CoachAndPractice::GoOn);
    connect(bar->nextButton, &QPushButton::clicked, this, &CoachAndPractice::Next);
    connect(session, &GameSession::stepShown, this, &CoachAndPractice::SayAnswer);
}

void CoachAndPractice::Practise(bool on)
{
    settle();
    if (on == session->Practising())
        return;
    if (on) {
        session->StartPractice();
        board->TakeKeysOnPlayersTurn();
        SayPuzzle();
    } else {
        session->LeavePractice();
        voice->Say(tr("练习结束，回到对局"));
        board->TakeKeysOnPlayersTurn();
    }
}

void CoachAndPractice::Retry()
{
    settle();
    if (session->TakeBack())
        board->TakeKeysInPlay();
}

void CoachAndPractice::GoOn()
{
    settle();
    if (session->GoOn())
        board->TakeKeysInPlay();
}

void CoachAndPractice::Next()
{
    settle();
    if (!session->NextPuzzle())
        return;
    board->TakeKeysOnPlayersTurn();
    SayPuzzle();
}

void CoachAndPractice::SayPuzzle()
{
    const GameState& puzzle = session->Game();
    //: A puzzle said to a screen reader. %1: the question ("找出必胜走法");
    //: %2: its rows' counts; %3: the tally.
    voice->Say(tr("%1：%2。%3")
                   .arg(PracticeTitle(), RowsText(puzzle.Latest()),
                        PracticeTallyText(session->Practice().right, session->Practice().asked)));
}

void CoachAndPractice::SayAnswer()
{
    // Said once per answer, when the board shows it.
    const GameSession::PracticeRun& run = session->Practice();
    if (!session->Practising() || !run.answer || session->IsShowing() || run.asked == answersSaid)
        return;
    answersSaid = run.asked;
    voice->Say(JoinSentences(session->Aside(), PracticeTallyText(run.right, run.asked)));
}

} // namespace pellix
