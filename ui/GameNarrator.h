#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pellix {

class GameSession;

// What a screen reader is told of the game, through the board's description:
// what the shown step did, its caption, the hint while it holds and, at the
// end, the result; before the first game, the prompt. It is told once per
// change, when the session says so; drawing tells nothing.
class GameNarrator : public QObject
{
    Q_OBJECT

public:
    GameNarrator(const GameSession* session, QWidget* board);

    // The description for the session as it stands.
    QString Description() const;

private:
    void Tell();

    const GameSession* session;
    QPointer<QWidget> board;
};

} // namespace pellix
