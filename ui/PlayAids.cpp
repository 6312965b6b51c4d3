// The main window's wiring of what goes beyond the classic game: moves taken on
// the board, taking moves back, the hint, the review, the strategy window and
// the score. The engine decides; these handlers only ask it and show the result.

#include "Unit1.h"

#include "ReviewModel.h"
#include "ReviewWindow.h"
#include "StrategyWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>

void TForm1::BuildCompanions()
{
    // The review and strategy windows are made when first asked for, not at start-up.
    connect(img1, &pellix::BoardView::previewChanged, this, &TForm1::DrawBoard);
    connect(img1, &pellix::BoardView::movePicked, this, &TForm1::PlayBoardMove);
}

void TForm1::HistoryShown()
{
    if (review && review->isVisible())
        review->Refresh();
    const pellix::ScoreTally tally = Score();
    scorePane->setText(QStringLiteral("战绩 胜 %1 负 %2").arg(tally.wins).arg(tally.losses));
    StepShown();
}

void TForm1::StepShown()
{
    DropHint();
    takeBackItem->setEnabled(game.TakeBackStep() >= 0);
    continueItem->setEnabled(game.CanContinueFrom(game.viewStep));
    hintItem->setEnabled(game.HasGame() && !game.IsGameOver());
    if (strategy && strategy->isVisible())
        strategy->Refresh();
}

// Only cells whose text changes are written, so the grid repaints no more than needed.
void TForm1::FillInputColumn(const pellix::Position& counts)
{
    for (int row = 1; row <= static_cast<int>(counts.size()); ++row) {
        const QString text = QString::number(counts[static_cast<std::size_t>(row) - 1]);
        if (CellText(row, kInputColumn) != text)
            SetCell(row, kInputColumn, text);
    }
}

// The board's move goes the way of a typed one: into the input column, then "输入".
void TForm1::PlayBoardMove(pellix::Move move)
{
    if (!img1->IsPlayable())
        return;
    gridDelegate->CommitOpenEditor();
    FillInputColumn(pellix::Apply(game.Latest(), move));
    btn3Click();
}

void TForm1::CutBackTo(int step)
{
    gridDelegate->CommitOpenEditor();
    game.CutBackTo(step);
    UpdateGrid();
    DrawBoard();
}

void TForm1::TakeBackClick()
{
    if (const int step = game.TakeBackStep(); step >= 0)
        CutBackTo(step);
}

void TForm1::ContinueFromStepClick()
{
    if (game.CanContinueFrom(game.viewStep))
        CutBackTo(game.viewStep);
}

void TForm1::HintClick()
{
    if (!game.HasGame() || game.IsGameOver())
        return;
    gridDelegate->CommitOpenEditor();
    const int last = static_cast<int>(game.history.size()) - 1;
    if (game.viewStep != last) {
        // The hint is for the position on the table now, so that is what the board shows.
        const QSignalBlocker blocker(cbb3);
        cbb3->setCurrentIndex(last);
        game.viewStep = last;
        StepShown();
    }
    const pellix::Position& latest = game.Latest();
    const pellix::Move move = pellix::SuggestedMove(latest);
    const pellix::Position next = pellix::Apply(latest, move);
    FillInputColumn(next);
    if (QTableWidgetItem* cell = advstrngrd1->item(move.row, kInputColumn))
        advstrngrd1->scrollToItem(cell);
    img1->SetPreview(move);
    DrawBoard();
    ShowHintLine(pellix::IsWonForLeaver(next)
                     ? QStringLiteral("提示：") + pellix::MoveText(move)
                         + QStringLiteral("，对手就落入必败局面。")
                     : QStringLiteral("提示：这是必败局面，对手不失误你就会输。先从第 %1 "
                                      "行拿走一张牌，等对手失误。")
                           .arg(move.row + 1));
}

void TForm1::ShowHintLine(const QString& text)
{
    rzstsbr2->clearMessage();
    hintLine = text;
    hintPane->setToolTip(text);
    hintPane->setAccessibleName(text);
    for (QLabel* pane : {rzfldsts3, rzfldsts1, rzfldsts4})
        pane->hide();
    hintPane->show();
    PlaceStatusPanes();
}

void TForm1::DropHint()
{
    if (hintLine.isEmpty())
        return;
    hintLine.clear();
    hintPane->hide();
    for (QLabel* pane : {rzfldsts3, rzfldsts1, rzfldsts4})
        pane->show();
    PlaceStatusPanes();
    img1->SetPreview(std::nullopt);
    if (game.HasGame())
        FillInputColumn(game.Latest());
    DrawBoard();
}

namespace {

void ShowBeside(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TForm1::ReviewClick()
{
    if (!review)
        review = new pellix::ReviewWindow(game, this);
    review->Refresh();
    ShowBeside(review);
}

void TForm1::StrategyClick()
{
    if (!strategy)
        strategy = new pellix::StrategyWindow(game, this);
    strategy->Refresh();
    ShowBeside(strategy);
}
