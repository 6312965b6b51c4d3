#pragma once

#include "GameState.h"
#include "Theory.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace pellix {

class Announcer;
class BoardView;
class GameSession;

// What a screen reader is told of the game. The board's description always
// holds the shown step: what it did, its caption, the hint while it holds and,
// at the end, the result; before the first game, the prompt. What is new is
// also said aloud, once, in order, when the board has shown it: a new game, the
// steps both sides made, a take-back, a step chosen to look at and the hint.
// Drawing tells nothing.
class GameNarrator : public QObject
{
    Q_OBJECT

public:
    GameNarrator(const GameSession* session, BoardView* board, Announcer* announcer);

    // The description for the session as it stands.
    QString Description() const;
    // Says where the game stands, asked for by the player.
    void SayState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell();
    // Says what changed since the last time, once the showing of new steps is over.
    void TellNews();
    void TellHint();
    // The rule in use, said at a new game where the caption does not name it.
    static QString RuleSentence(const Match& match);
    // Says the news kept for the end of the turn, less what the board's
    // description was read out with as the keys came to it.
    void SayNews();

    // A sentence of news, and the step whose description holds it (-1: none does).
    struct News
    {
        int step;
        QString text;
    };
    QList<News> news;
    // What a screen reader read with the board's description as the keys came
    // to it: the step shown then, of which game, and the newest step told
    // before. The news of the steps after that one up to the shown one are
    // not said again.
    struct Read
    {
        int game = -1;
        int step = -1;
        int told = -1;
        bool thisTurn = false; // the news of this turn is of that step too
    };
    Read readOnFocus;

    const GameSession* session;
    QPointer<BoardView> board;
    const QWidget* boardWidget; // the same, for comparing with what events name
    QPointer<Announcer> announcer;
    int toldGame = 0; // the number of the game told of
    int toldStep = -1; // the newest step of it told of
    int saidStep = -1; // the step last said
    // The games left unfinished as last told, of the kind of game then on the board.
    int toldUnfinished = 0;
    bool toldTwoPlayers = false;
};

} // namespace pellix
