#pragma once

#include "GameState.h"
#include "panels/CompanionDock.h"

class QLabel;
class QTextBrowser;
class QScrollArea;

namespace pellix {

class GameSession;

// "玩法与策略": the rules and the winning method, then the step the board shows
// worked through in binary with its verdict for the side to move. It only
// shows; closing hides it. It scrolls where the panel is short.
class StrategyWindow : public CompanionDock
{
    Q_OBJECT

public:
    explicit StrategyWindow(const GameState& state, QWidget* owner = nullptr);

    // Follows a session: works through its shown step whenever it changes.
    void Follow(const GameSession* session);
    // The step worked through while no session is followed; a session says its own.
    void SetShownStep(int step) { unfollowedStep = step; }
    // Works through the step the board shows again.
    void Refresh();
    int PreferredWidth() const override { return 460; }
    int ReadableWidth() const override;

    // The rules and how to win, read line by line with the arrow keys.
    QTextBrowser* rules = nullptr;
    // Which step the lines below work through.
    QLabel* shownStep = nullptr;
    // One line per row, "第 1 行   3   0011", then the xor of the rows.
    QLabel* binaryRows = nullptr;
    QLabel* verdict = nullptr;
    QScrollArea* scroller = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStep();
    void FitTextHeight();

    const GameState& state;
    Rule shownRule = Rule::LastCardLoses;
    const GameSession* session = nullptr;
    int unfollowedStep = 0;
};

} // namespace pellix
