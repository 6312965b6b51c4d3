#include "panels/SidePanels.h"

#include "panels/CompanionDock.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "screen/ScreenFit.h"
#include "session/GameSession.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

namespace pellix {

SidePanels::SidePanels(QMainWindow* mainWindow, const GameSession* followed, ScreenFit* fit)
    : QObject(mainWindow)
    , window(mainWindow)
    , session(followed)
    , screenFit(fit)
{
    window->installEventFilter(this);
}

void SidePanels::OpenReview(bool open, QAction* item)
{
    if (open && !review) {
        review = new ReviewWindow(session->Game(), window);
        review->Follow(session);
        review->SetCardColor(cardColor);
        connect(review, &ReviewWindow::stepChosen, this, &SidePanels::stepChosen);
        connect(review, &ReviewWindow::said, this, &SidePanels::said);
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
    connect(dock->toggleViewAction(), &QAction::toggled, this, &SidePanels::ToggledView,
            Qt::UniqueConnection);
    if (dock->isFloating() && window->dockWidgetArea(dock) != Qt::NoDockWidgetArea) {
        // Floated by the player: it opens where it was, kept whole on a screen.
        dock->show();
        dock->raise();
        dock->setFocus(Qt::OtherFocusReason);
        dock->activateWindow();
        return;
    }
    Dock(dock, other);
    dock->raise();
    dock->setFocus(Qt::OtherFocusReason);
    // Floated, it is a window of its own, which must be the active one for the
    // keys (Escape among them) to reach it.
    if (dock->isFloating())
        dock->activateWindow();
}

void SidePanels::Dock(CompanionDock* dock, CompanionDock* other)
{
    // Measured before docking, which may already stretch the window a little.
    const int widthBefore = window->width();
    const bool otherDocked = other && !other->isHidden() && !other->isFloating();
    const ScreenFit::PanelRoom room
        = screenFit->RoomForPanel(dock->ReadableWidth(), dock->PreferredWidth(),
                                  otherDocked ? other->width() : 0, otherDocked);
    if (room.floats) {
        // No room for it beside a playable board: it floats, as wide as it
        // reads well, at the right of the screen over the board, whole on it.
        dock->setMinimumWidth(0);
        dock->setFloating(true);
        if (const QRect place = screenFit->FloatingPanelPlace(dock->PreferredWidth());
            !place.isNull())
            dock->setGeometry(place);
        dock->show();
        KeepOnScreen(dock);
        return;
    }
    if (!otherDocked) {
        widthBeforePanels = widthBefore;
        grown = room.grow > 0;
    }
    dock->setMinimumWidth(dock->ReadableWidth());
    if (window->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(false);
    if (otherDocked && !window->tabifiedDockWidgets(other).contains(dock))
        window->tabifyDockWidget(other, dock);
    dock->show();
    if (room.grow > 0)
        window->resize(widthBefore + room.grow, window->height());
    window->resizeDocks({dock}, {room.width}, Qt::Horizontal);
    screenFit->Fit(room.width + screenFit->HandleWidth());
    // What the window becomes as the layout and the window manager follow is
    // still ours; a width it takes after that was given by hand.
    expectedWidth = room.windowWidth;
    settling.start();
}

bool SidePanels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Resize && settling.isValid()
        && settling.elapsed() < kSettleMs)
        expectedWidth = window->width();
    return QObject::eventFilter(watched, event);
}

void SidePanels::ToggledView(bool shown)
{
    if (!shown)
        PanelClosed();
}

void SidePanels::PanelClosed()
{
    // The last panel beside the board gives back the width it took, unless the
    // player has resized the window since.
    for (CompanionDock* dock :
         {static_cast<CompanionDock*>(review), static_cast<CompanionDock*>(strategy)}) {
        if (dock && !dock->isHidden() && !dock->isFloating())
            return;
    }
    if (grown && std::abs(window->width() - expectedWidth) <= 1 && !window->isMaximized()
        && !window->isFullScreen()) {
        // Once the window's layout no longer counts the panel in its minimum.
        QTimer::singleShot(0, window, [window = window, width = widthBeforePanels] {
            window->resize(width, window->height());
        });
    }
    grown = false;
}

} // namespace pellix
