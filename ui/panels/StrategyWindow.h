#pragma once

#include "GameState.h"
#include "panels/CompanionDock.h"
#include "widgets/ReadingText.h"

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
    // Puts the caret at the start of the rules, where a reader begins.
    void StartAtTheTop();
    int PreferredWidth() const override { return 460; }
    int ReadableWidth() const override;

    // The rules and how to win, read line by line with the arrow keys.
    ReadingText* rules = nullptr;
    // The shown step worked through, read line by line as the rules are: which
    // step, one line per row in binary, the xor of the rows, and the verdict.
    ReadingText* position = nullptr;
    QScrollArea* scroller = nullptr;

    // The position's parts as shown: which step ("初始局面"), one line per row
    // ("第 1 行   3   0011") then the xor, and the verdict for the side to
    // move; the first two empty before the first game.
    QString StepLine() const { return stepLine; }
    QString RowsInBinary() const { return rowsInBinary; }
    QString Verdict() const { return verdict; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Retranslate() override;

private:
    static QString RulesText(Rule rule, bool twoPlayers);
    static QString BinaryRowsText(const Position& pos, int bits);
    ReadingText* CaretText(QWidget* parent, const char* name);
    // Scrolls the text's caret into view.
    void ShowCaret(ReadingText* text);
    void ShowStep();
    void ShowPosition();
    void FitTextHeight();

    const GameState& state;
    Rule shownRule = Rule::LastCardLoses;
    bool shownTwoPlayers = false;
    bool rulesShown = false; // in the language in use
    const GameSession* session = nullptr;
    int unfollowedStep = 0;
    QString stepLine;
    QString rowsInBinary;
    QString verdict;
};

} // namespace pellix
