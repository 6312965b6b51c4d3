#pragma once

#include <QComboBox>

namespace pellix {

class GameSession;

// The step list ("Step"): one item per step seen, "Step 0" first, the shown
// step chosen. Only the player's choices raise activated().
class StepList : public QComboBox
{
    Q_OBJECT

public:
    explicit StepList(QWidget* parent = nullptr);

    void Follow(const GameSession* session);

private:
    void ShowSteps();

    const GameSession* session = nullptr;
};

} // namespace pellix
