#include "panels/SidePanels.h"

#include "panels/CompanionDock.h"
#include "panels/ParkedTabBars.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "screen/ScreenFit.h"
#include "session/GameSession.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pellix {

namespace {

// Within the few pixels a window manager may round a frame by.
bool Near(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2;
}

bool Near(QSize a, QSize b)
{
    return Near(QPoint(a.width(), a.height()), QPoint(b.width(), b.height()));
}

} // namespace

SidePanels::SidePanels(QMainWindow* mainWindow, const GameSession* followed, ScreenFit* fit)
    : QObject(mainWindow)
    , window(mainWindow)
    , session(followed)
    , screenFit(fit)
{
    window->installEventFilter(this);
    // However a panel is docked, by the program or dragged by the player, two
    // share the room as tabs, never one above the other.
    window->setDockOptions(window->dockOptions() | QMainWindow::ForceTabbedDocks);
    new ParkedTabBars(window);
}

void SidePanels::OpenReview(bool open, QAction* item)
{
    if (open && !review) {
        review = new ReviewWindow(session->Game(), window);
        review->Follow(session);
        review->SetCardColor(cardColor);
        connect(review, &ReviewWindow::stepChosen, this, &SidePanels::stepChosen);
        connect(review, &QDockWidget::topLevelChanged, this,
                [this](bool floating) { Floated(review, floating); });
        connect(review, &ReviewWindow::said, this, &SidePanels::said);
        connect(review, &CompanionDock::retold, this, &SidePanels::Retold);
    }
    const bool opening = open && !review->isVisible();
    if (open)
        review->Refresh();
    Toggle(review, item, strategy, open);
    if (opening)
        review->SayWhereItOpens();
    else if (!open && review && review->isHidden())
        emit said(tr("复盘已关闭"));
}

void SidePanels::OpenStrategy(bool open, QAction* item)
{
    if (open && !strategy) {
        strategy = new StrategyWindow(session->Game(), window);
        strategy->Follow(session);
        connect(strategy, &QDockWidget::topLevelChanged, this,
                [this](bool floating) { Floated(strategy, floating); });
        connect(strategy, &CompanionDock::retold, this, &SidePanels::Retold);
    }
    if (open && !strategy->isVisible())
        strategy->StartAtTheTop();
    if (open)
        strategy->Refresh();
    Toggle(strategy, item, review, open);
}

void SidePanels::Retold()
{
    // Texts in another language may ask for other widths.
    if (!arranging && !Docked().isEmpty())
        Arrange(BaseWidth());
}

void SidePanels::CloseAll()
{
    for (CompanionDock* dock : Panels())
        dock->close();
}

void SidePanels::SetCardColor(const QColor& color)
{
    cardColor = color;
    if (review)
        review->SetCardColor(color);
}

QList<CompanionDock*> SidePanels::Panels() const
{
    QList<CompanionDock*> panels;
    for (CompanionDock* dock :
         {static_cast<CompanionDock*>(review), static_cast<CompanionDock*>(strategy)}) {
        if (dock)
            panels << dock;
    }
    return panels;
}

QList<CompanionDock*> SidePanels::Docked() const
{
    QList<CompanionDock*> docked;
    for (CompanionDock* dock : Panels()) {
        if (!dock->isHidden() && !dock->isFloating()
            && window->dockWidgetArea(dock) != Qt::NoDockWidgetArea)
            docked << dock;
    }
    return docked;
}

SidePanels::Place SidePanels::Now() const
{
    // The client's place: the frame's is not known at once under every
    // window manager, and Qt's measure of it changes when it is.
    return {window->geometry().topLeft(), window->size()};
}

int SidePanels::BaseWidth() const
{
    if (!before)
        return window->width();
    // As the panels left it, the window was as wide as before them; resized
    // by hand since, its width less theirs.
    if (Near(window->size(), given.size))
        return before->size.width();
    return window->width() - panelWidth - screenFit->HandleWidth()
        + (controlsTaken ? screenFit->ControlsWidth() : 0);
}

void SidePanels::Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open)
{
    if (!dock)
        return;
    if (!open && dock->IsTabbedAway()) {
        // Behind the other tab it was out of sight: the item brings it forward.
        item->setChecked(true);
        dock->raise();
        dock->TakeKeys();
        return;
    }
    if (!open) {
        dock->close();
        return;
    }
    // It takes the keys (Escape closes it again); they go back where they
    // were, in the other panel too while that stays open.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !dock->isAncestorOf(focus))
        dock->SetReturnFocus(focus);
    // The item stays checked while the panel is open, however it closes.
    connect(dock->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked,
            Qt::UniqueConnection);
    connect(dock->toggleViewAction(), &QAction::toggled, this, &SidePanels::VisibilityToggled,
            Qt::UniqueConnection);
    if (dock->isFloating()) {
        // Floated by the player: it opens where it was, kept whole on a
        // screen, unless that is over the other panel, docked.
        dock->show();
        KeepOffDocked();
    } else {
        const int base = BaseWidth();
        if (!before)
            before = given = Now();
        Dock(dock, other);
        Arrange(base);
        KeepOffDocked(); // the other, floated, may lie where this one docked
    }
    dock->raise();
    dock->TakeKeys();
    // Floated, it is a window of its own, which must be the active one for the
    // keys (Escape among them) to reach it.
    if (dock->isFloating())
        dock->activateWindow();
}

void SidePanels::Dock(CompanionDock* dock, CompanionDock* other)
{
    const QScopedValueRollback<bool> busy(arranging, true);
    if (window->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(false);
    if (other && Docked().contains(other) && !window->tabifiedDockWidgets(other).contains(dock))
        window->tabifyDockWidget(other, dock);
    dock->show();
}

void SidePanels::VisibilityToggled(bool shown)
{
    // Panels hidden with a window that closes or goes leave it as it is.
    if (!shown && !arranging && window->isVisible() && window->centralWidget())
        Arrange(BaseWidth());
}

void SidePanels::Floated(CompanionDock* dock, bool floating)
{
    if (arranging)
        return;
    if (floating) {
        // A window of its own: as narrow as the player likes, down to its compact form.
        dock->setMinimumWidth(dock->CompactWidth());
    } else {
        // Docked again, by a double-click on its title or dragged back: beside
        // the other as a tab, and the window grows for it as for an opened one.
        // Qt has widened the window for it already: the place to give back is
        // the one it had before, with no panel docked.
        if (!before) {
            before = free.value_or(Now());
            given = Now();
        }
        CompanionDock* other = dock == review ? static_cast<CompanionDock*>(strategy)
                                              : static_cast<CompanionDock*>(review);
        if (other && Docked().contains(other) && !window->tabifiedDockWidgets(other).contains(dock))
            window->tabifyDockWidget(other, dock);
    }
    if (!dock->isHidden())
        Arrange(BaseWidth());
}

void SidePanels::StartSettling()
{
    settling.start();
}

void SidePanels::Arrange(int base)
{
    const QScopedValueRollback<bool> busy(arranging, true);
    const QList<CompanionDock*> docked = Docked();
    if (docked.isEmpty()) {
        GiveBack();
        return;
    }
    ScreenFit::PanelWidths widths;
    for (const CompanionDock* dock : docked) {
        widths.preferred = std::max(widths.preferred, dock->PreferredWidth());
        widths.readable = std::max(widths.readable, dock->ReadableWidth());
        widths.compact = std::max(widths.compact, dock->CompactWidth());
    }
    const ScreenFit::PanelRoom room = screenFit->RoomForPanels(widths, base);
    StartSettling();
    // The controls first: the window's minimum follows them.
    if (room.takesControls != controlsTaken) {
        controlsTaken = room.takesControls;
        screenFit->SetControlsShown(!controlsTaken);
        emit controlsRoomTaken(controlsTaken);
    }
    panelWidth = room.width;
    for (CompanionDock* dock : docked)
        dock->setMinimumWidth(room.width);
    if (!window->isMaximized() && !window->isFullScreen())
        window->resize(room.windowWidth, window->height());
    window->resizeDocks({docked.front()}, {room.width}, Qt::Horizontal);
    screenFit->Fit(room.width + screenFit->HandleWidth());
    given = Now();
}

void SidePanels::GiveBack()
{
    if (controlsTaken) {
        controlsTaken = false;
        screenFit->SetControlsShown(true);
        emit controlsRoomTaken(false);
    }
    panelWidth = 0;
    // The window's minimum no longer counts the panels before the window
    // manager is asked for the old size, which it would hold to otherwise.
    window->layout()->invalidate();
    window->layout()->activate();
    if (const std::optional<Place> was = std::exchange(before, std::nullopt);
        was && !window->isMaximized() && !window->isFullScreen()) {
        // The player's own size stands; moved by hand, the window keeps its
        // place and only gives the width back.
        const Place now = Now();
        if (Near(now.size, given.size)) {
            StartSettling();
            if (Near(now.pos, given.pos))
                window->setGeometry(QRect(was->pos, was->size));
            else
                window->resize(was->size);
        }
    }
    screenFit->Fit();
}

void SidePanels::KeepOffDocked()
{
    const QList<CompanionDock*> docked = Docked();
    for (CompanionDock* panel : Panels()) {
        if (!panel->isFloating() || panel->isHidden())
            continue;
        for (const CompanionDock* dock : docked) {
            if (dock->IsTabbedAway())
                continue;
            const QRect place(dock->mapToGlobal(QPoint(0, 0)), dock->size());
            if (place.intersects(panel->frameGeometry())) {
                panel->setFloating(false); // docks it as a tab beside the other
                break;
            }
        }
    }
}

bool SidePanels::eventFilter(QObject* watched, QEvent* event)
{
    // What the window becomes as the layout and the window manager follow a
    // change of ours is still ours; a size or place it takes after that was
    // given by hand.
    const QEvent::Type type = event->type();
    if (watched == window && (type == QEvent::Resize || type == QEvent::Move)) {
        if (before && settling.isValid() && settling.elapsed() < kSettleMs)
            given = Now();
        // The place with no panel docked, the player's own or given back.
        if (!before && Docked().isEmpty())
            free = Now();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pellix
