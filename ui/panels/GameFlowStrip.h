#pragma once

#include "GameState.h"
#include "Theory.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

namespace pellix {

// The flow of a game at a glance: one small cell per step, in the card colour
// where the player stands to win after it and in grey where the computer does,
// a mistake marked with a dark frame and a dot, the step shown underlined. Each
// cell says in its tooltip what happened; clicking a cell chooses its step, as
// do the arrow keys from the step shown.
class GameFlowStrip : public QWidget
{
    Q_OBJECT

public:
    explicit GameFlowStrip(QWidget* parent = nullptr);

    void SetGame(const PositionList& history, const Match& match,
                 const std::vector<StepReview>& reviews);
    void SetCardColor(const QColor& color);
    // The step the board shows (0: none of the cells).
    void SetShownStep(int step);
    int ShownStep() const { return shownStep; }
    // What the cell of step (from 1) says when the pointer rests on it.
    QString CellTip(int step) const;

    // Per step from 1: true where the player stands to win after it.
    const std::vector<bool>& PlayerAhead() const { return playerAhead; }
    // The cell of step (from 1), as painted.
    QRect CellRect(int step) const;
    // The grey of the computer's cells, apart from the card colour of the player's.
    static QColor ComputerColor(const QColor& cardColor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void stepChosen(int step);
    // A cell chosen with the keys says its rating and who stands to win.
    void cellSaid(const QString& words);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Left and Right (Home and End) choose the step before or after the shown one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Room for each cell, narrower for a long game.
    int CellWidth() const;
    // Puts what the cells say into words, in the language in use.
    void Retell();

    std::vector<bool> playerAhead;
    std::vector<bool> mistakes;
    // What each cell tells of: its step, its rating (if any), and where the
    // game turned; kept to be told again in another language.
    Match match;
    std::vector<StepStory> stories;
    std::vector<std::optional<StepVerdict>> ratings;
    std::vector<std::optional<Move>> betterMoves; // for a mistake
    QStringList turns;
    std::vector<QString> tips;
    std::vector<QString> standings; // per cell: its rating and who stands to win
    int shownStep = 0;
    QColor cardColor;
};

} // namespace pellix
