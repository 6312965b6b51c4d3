#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QPushButton;

namespace pellix {

class GameSession;

// Lies over the middle of the board when a game has ended: who won, on a plate
// in the card colour for the player and in grey for the computer, the log's
// winner line under it, and the ways on. Return plays again, unless another of
// its buttons has the focus.
class ResultPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ResultPanel(QWidget* board);

    // Shows the session's result while its end is on show, else hides. It
    // takes the focus once per ending, so the result is read out.
    void ShowFor(const GameSession& session, const QColor& cardColor);
    void ShowResult(bool playerWon, const QString& winnerLine, const QColor& cardColor,
                    bool twoPlayers = false);
    // Shows each end of the session's games as it is shown, in the card colour.
    void Follow(const GameSession* session, const QColor& cardColor);
    void SetCardColor(const QColor& cardColor);

    // Puts its buttons in the tab order after widget.
    void JoinTabOrderAfter(QWidget* widget);
    // The plate behind the texts.
    QColor Plate() const { return plate; }

    QLabel* title = nullptr;
    QLabel* winnerLine = nullptr;
    QPushButton* playAgainButton = nullptr;
    QPushButton* reviewButton = nullptr;
    QPushButton* takeBackButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Retranslate();
    // As large as the board has room for, in its middle.
    void FitOnBoard();
    // In the middle of the board, whatever its size.
    void Centre();

    QColor plate;
    const GameSession* session = nullptr;
    QColor cardColor;
    bool focusTaken = false; // for the ending on show
    QString scoreLine; // the score with the result, told after the winner line
    // The result on show, told again in another language.
    bool shownWon = false;
    bool shownTwoPlayers = false;
};

} // namespace pellix
