#pragma once

#include "CopyableTableView.h"
#include "GameState.h"
#include "ReviewModel.h"

#include "CompanionWindow.h"

class QLabel;

namespace pellix {

// "复盘": every step of the game with its verdict and, for a mistake, the move
// that would have won. It only shows; closing hides it.
class ReviewWindow : public CompanionWindow
{
    Q_OBJECT

public:
    explicit ReviewWindow(const GameState& state, QWidget* owner = nullptr);

    // Reviews the game in the state again, from the start.
    void Refresh();

    const ReviewModel& Model() const { return model; }

    QLabel* summary = nullptr;
    CopyableTableView* table = nullptr;
    QLabel* depthNote = nullptr;

private:
    const GameState& state;
    ReviewModel model;
};

} // namespace pellix
