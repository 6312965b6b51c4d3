#pragma once

#include "CompanionDock.h"
#include "CopyableTableView.h"
#include "GameState.h"
#include "ReviewModel.h"

class QLabel;

namespace pellix {

class GameFlowStrip;

// "复盘": every step of the game with its verdict and, for a mistake, the move
// that would have won, under a strip that shows the flow of the game. It only
// shows; activating a line (or a cell of the strip) asks for its step on the board.
class ReviewWindow : public CompanionDock
{
    Q_OBJECT

public:
    explicit ReviewWindow(const GameState& state, QWidget* owner = nullptr);

    // Reviews the game in the state again, from the start.
    void Refresh();
    void SetCardColor(const QColor& color);
    int PreferredWidth() const override;

    const ReviewModel& Model() const { return model; }

    QLabel* summary = nullptr;
    GameFlowStrip* flowStrip = nullptr;
    CopyableTableView* table = nullptr;
    QLabel* depthNote = nullptr;

Q_SIGNALS:
    void stepChosen(int step);

private:
    const GameState& state;
    ReviewModel model;
    int preferredWidth = 0;
};

} // namespace pellix
