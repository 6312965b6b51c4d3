#include "SidePanels.h"

#include "CompanionDock.h"
#include "GameSession.h"
#include "ReviewWindow.h"
#include "ScreenFit.h"
#include "StrategyWindow.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace pellix {

SidePanels::SidePanels(QMainWindow* mainWindow, const GameSession* followed, int floor,
                       std::function<void(int)> fitToScreen)
    : QObject(mainWindow)
    , window(mainWindow)
    , session(followed)
    , boardFloor(floor)
    , fit(std::move(fitToScreen))
{ }

void SidePanels::OpenReview(bool open, QAction* item)
{
    if (open && !review) {
        review = new ReviewWindow(session->Game(), window);
        review->Follow(session);
        review->SetCardColor(cardColor);
        connect(review, &ReviewWindow::stepChosen, this, &SidePanels::stepChosen);
    }
    if (open)
        review->Refresh();
    Toggle(review, item, strategy, open);
}

void SidePanels::OpenStrategy(bool open, QAction* item)
{
    if (open && !strategy) {
        strategy = new StrategyWindow(session->Game(), window);
        strategy->Follow(session);
    }
    if (open)
        strategy->Refresh();
    Toggle(strategy, item, review, open);
}

void SidePanels::CloseAll()
{
    for (CompanionDock* dock :
         {static_cast<CompanionDock*>(review), static_cast<CompanionDock*>(strategy)}) {
        if (dock)
            dock->close();
    }
}

void SidePanels::SetCardColor(const QColor& color)
{
    cardColor = color;
    if (review)
        review->SetCardColor(color);
}

void SidePanels::Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open)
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
    if (focus && !dock->isAncestorOf(focus) && !(other && other->isAncestorOf(focus)))
        dock->SetReturnFocus(focus);
    // The item stays checked while the panel is open, however it closes.
    connect(dock->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked,
            Qt::UniqueConnection);
    // Measured before docking, which may already stretch the window a little.
    const int widthBefore = window->width();
    const bool placed = window->dockWidgetArea(dock) != Qt::NoDockWidgetArea;
    if (!placed)
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    const bool besideOther = other && !other->isHidden() && !other->isFloating();
    if (!placed && besideOther)
        window->tabifyDockWidget(other, dock);
    dock->show();
    dock->raise();
    dock->setFocus(Qt::OtherFocusReason);
    if (dock->isFloating() || besideOther)
        return;
    // The panel and the handle between it and the board.
    const int handle
        = window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
    const QScreen* screen = window->screen();
    const QMargins frameMargins = FrameMargins(window);
    const int frame = frameMargins.left() + frameMargins.right();
    if (!placed && !widened && !window->isMaximized() && !window->isFullScreen()) {
        widened = true;
        int wider = dock->PreferredWidth() + handle;
        if (screen)
            wider = std::clamp(screen->availableGeometry().width() - frame - widthBefore, 0, wider);
        window->resize(widthBefore + wider, window->height());
    }
    // The panel takes what the board can spare, up to the width it asks for. A
    // window made wider than its screen is about to be brought back onto it:
    // what it can spare is reckoned on the screen's width.
    int windowWidth = window->width();
    if (screen)
        windowWidth = std::min(windowWidth, screen->availableGeometry().width() - frame);
    const int spare = windowWidth - boardFloor - handle;
    const int narrowest = dock->minimumSizeHint().width();
    if (spare < narrowest) {
        // No room beside a playable board: the panel floats, whole on the screen.
        dock->setFloating(true);
        return;
    }
    const int panel = std::min(spare, std::max(narrowest, dock->PreferredWidth()));
    window->resizeDocks({dock}, {panel}, Qt::Horizontal);
    fit(panel + handle);
}

} // namespace pellix
