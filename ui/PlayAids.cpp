// The main window's wiring of what goes beyond the classic game: moves taken on
// the board, taking moves back, the hint, the review and strategy panels and
// the score. The engine decides; these handlers only ask it and show the result.

#include "Unit1.h"

#include "BoardAnimation.h"
#include "ReviewModel.h"
#include "ReviewWindow.h"
#include "ScreenFit.h"
#include "StrategyWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

void TForm1::BuildCompanions()
{
    // The review and strategy windows are made when first asked for, not at start-up.
    connect(img1, &pellix::BoardView::previewChanged, this, &TForm1::DrawBoard);
    connect(img1, &pellix::BoardView::movePicked, this, &TForm1::PlayBoardMove);
}

void TForm1::HistoryShown()
{
    if (review && reviewItem->isChecked())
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
    if (strategy && strategyItem->isChecked())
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
    animation->Finish();
    resultAnnounced = false;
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
    animation->Finish();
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
    hintCells.clear();
    for (std::int32_t count : next)
        hintCells.push_back(QString::number(count));
    if (QTableWidgetItem* cell = advstrngrd1->item(move.row, kInputColumn))
        advstrngrd1->scrollToItem(cell);
    img1->SetPreview(move);
    ShowHintLine(pellix::IsWonForLeaver(next)
                     ? QStringLiteral("提示：") + pellix::MoveText(move)
                         + QStringLiteral("，对手就落入必败局面。")
                     : QStringLiteral("提示：这是必败局面，对手不失误你就会输。先从第 %1 "
                                      "行拿走一张牌，等对手失误。")
                           .arg(move.row + 1));
    // After the line: the board says the hint too, so a screen reader speaks it.
    DrawBoard();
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
    // What the hint wrote goes; what the player typed since stays.
    if (game.HasGame()) {
        const pellix::Position& latest = game.Latest();
        // The hint may have been for a game of more rows than this one.
        const int rows = static_cast<int>(std::min(hintCells.size(), latest.size()));
        for (int row = 1; row <= rows; ++row) {
            const QString latestText = QString::number(latest[static_cast<std::size_t>(row) - 1]);
            if (CellText(row, kInputColumn) == hintCells[static_cast<std::size_t>(row) - 1]
                && CellText(row, kInputColumn) != latestText)
                SetCell(row, kInputColumn, latestText);
        }
    }
    hintCells.clear();
    DrawBoard();
}

void TForm1::ReviewClick(bool open)
{
    if (open && !review) {
        review = new pellix::ReviewWindow(game, this);
        review->SetCardColor(pellix::ToQColor(cardColor));
        connect(review, &pellix::ReviewWindow::stepChosen, this, &TForm1::ShowStep);
    }
    if (open)
        review->Refresh();
    ToggleCompanion(review, reviewItem, strategy, open);
}

void TForm1::StrategyClick(bool open)
{
    if (open && !strategy)
        strategy = new pellix::StrategyWindow(game, this);
    if (open)
        strategy->Refresh();
    ToggleCompanion(strategy, strategyItem, review, open);
}

namespace {

// The controls' column and a board still worth playing on.
constexpr int kBoardFloorWidth = 248 + 200;

} // namespace

// A panel opens at the right of the board, tabbed with the other one there. The
// first time, the window grows by the panel's width as far as the screen has
// room; beyond that the panel takes its room from the board.
void TForm1::ToggleCompanion(pellix::CompanionDock* dock, QAction* item,
                             pellix::CompanionDock* other, bool open)
{
    if (!dock)
        return;
    if (!open && dock->IsTabbedAway()) {
        // Behind the other tab it was out of sight: the item brings it forward.
        item->setChecked(true);
        dock->raise();
        dock->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!open) {
        dock->close();
        return;
    }
    // It takes the keys (Escape closes it again); they go back where they were.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !qobject_cast<pellix::CompanionDock*>(focus->parentWidget())
        && !(review && review->isAncestorOf(focus)) && !(strategy && strategy->isAncestorOf(focus)))
        dock->SetReturnFocus(focus);
    // The item stays checked while the panel is open, however it closes.
    connect(dock->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked,
            Qt::UniqueConnection);
    // Measured before docking, which may already stretch the window a little.
    const int widthBefore = width();
    const bool placed = dockWidgetArea(dock) != Qt::NoDockWidgetArea;
    if (!placed)
        addDockWidget(Qt::RightDockWidgetArea, dock);
    const bool besideOther = other && !other->isHidden() && !other->isFloating();
    if (!placed && besideOther)
        tabifyDockWidget(other, dock);
    dock->show();
    dock->raise();
    dock->setFocus(Qt::OtherFocusReason);
    if (dock->isFloating() || besideOther)
        return;
    // The panel and the handle between it and the board.
    const int handle = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    if (!placed && !companionsWidened && !isMaximized() && !isFullScreen()) {
        companionsWidened = true;
        int wider = dock->PreferredWidth() + handle;
        if (const QScreen* screen = this->screen()) {
            const QMargins frameMargins = pellix::FrameMargins(this);
            const int frame = frameMargins.left() + frameMargins.right();
            wider = std::clamp(screen->availableGeometry().width() - frame - widthBefore, 0, wider);
        }
        resize(widthBefore + wider, height());
    }
    // The panel takes what the board can spare, up to the width it asks for. A
    // window made wider than its screen is about to be brought back onto it:
    // what it can spare is reckoned on the screen's width.
    int windowWidth = width();
    if (const QScreen* screen = this->screen()) {
        const QMargins frameMargins = pellix::FrameMargins(this);
        windowWidth = std::min(windowWidth,
                               screen->availableGeometry().width() - frameMargins.left()
                                   - frameMargins.right());
    }
    const int spare = windowWidth - kBoardFloorWidth - handle;
    const int narrowest = dock->minimumSizeHint().width();
    if (spare < narrowest) {
        // No room beside a playable board: the panel floats, whole on the screen.
        dock->setFloating(true);
        return;
    }
    const int panel = std::min(spare, std::max(narrowest, dock->PreferredWidth()));
    resizeDocks({dock}, {panel}, Qt::Horizontal);
    FitToScreen(panel + handle);
}

void TForm1::ShowStep(int step)
{
    if (step < 0 || step >= cbb3->count())
        return;
    cbb3->setCurrentIndex(step);
    cbb3Change(step);
}
