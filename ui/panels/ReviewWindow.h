#pragma once

#include "GameState.h"
#include "panels/CompactReviewModel.h"
#include "panels/CompanionDock.h"
#include "panels/ReviewModel.h"
#include "widgets/CopyableTableView.h"
#include "widgets/ReadingText.h"

class QLabel;

namespace pellix {

class GameFlowStrip;
class GameSession;

// "复盘": every step of the game with its verdict and, for a mistake, the move
// that would have won, under a strip that shows the flow of the game and a line
// that explains it. It only shows; activating a line (or a cell of the strip)
// asks for its step on the board. Following a session, it reviews the game as
// seen, and its current line and the strip's mark are the step shown.
class ReviewWindow : public CompanionDock
{
    Q_OBJECT

public:
    explicit ReviewWindow(const GameState& state, QWidget* owner = nullptr);

    void Follow(const GameSession* session);
    // The step shown while no session is followed (at first the last); a
    // session says its own.
    void SetShownStep(int step) { unfollowedStep = step; }
    // Reviews the game in the state again, from the start.
    void Refresh();
    // Says which step the review opens on, as it opens.
    void SayWhereItOpens();
    // Makes the shown step's line the current one, and marks it on the strip.
    void ShowStep();
    void SetCardColor(const QColor& color);
    int PreferredWidth() const override;
    int CompactWidth() const override { return compactWidth; }
    // Narrower than it reads in full, it shows each step's fields two by two,
    // one above the other.
    bool IsCompact() const { return table->model() == &compactModel; }

    const ReviewModel& Model() const { return model; }

    QLabel* summary = nullptr;
    GameFlowStrip* flowStrip = nullptr;
    ReadingText* legend = nullptr;
    CopyableTableView* table = nullptr;
    QLabel* depthNote = nullptr;

Q_SIGNALS:
    void stepChosen(int step);
    // Words for a screen reader about what was chosen.
    void said(const QString& words);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void Retranslate() override;

private:
    // The columns' widths for the texts of the language in use.
    void MeasureColumns();
    // Gives the columns of the form shown their widths.
    void SizeColumns();
    const PositionList& History() const;
    int StepOnShow() const;
    void ShowCompact(bool compact);

    const GameState& state;
    const GameSession* session = nullptr;
    int unfollowedStep = -1; // -1: the last
    ReviewModel model;
    CompactReviewModel compactModel{&model};
    int preferredWidth = 0;
    int compactWidth = 0;
    // The columns' widths in either form.
    std::vector<int> widths;
    std::vector<int> compactWidths;
};

} // namespace pellix
