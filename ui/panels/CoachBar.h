#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace pellix {

class BoardView;
class GameSession;

// Lies along the foot of the board while the coach waits or the player
// practises. At the coach's stop it offers "重走这步" (the move taken back)
// and "让电脑走" (the game goes on), the board's line saying why; in the
// practice it shows the tally and "下一题". It takes the keys once per stop
// and per answer, so Return acts and a screen reader reads the buttons.
class CoachBar : public QFrame
{
    Q_OBJECT

public:
    explicit CoachBar(BoardView* board);

    // Shows what the session's coach or practice offers now, else hides.
    void Follow(const GameSession* session);

    QLabel* title = nullptr;
    QPushButton* retryButton = nullptr;
    QPushButton* goOnButton = nullptr;
    QPushButton* nextButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Show();
    // Along the foot of the board, as wide as it allows.
    void FitOnBoard();

    BoardView* board;
    const GameSession* session = nullptr;
    // What the keys were given for last: a stop's step, or a puzzle's answer.
    QString keysGivenFor;
};

} // namespace pellix
