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
#include <QScreen>
#include <QWindow>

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
    // The window manager's answers reach the window's handle first.
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(this);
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
        // screen, unless that is over the window or the other panel.
        dock->show();
        KeepBeside(dock);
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
    // Floated by the Float button it lies where it was docked, over the
    // window as it is given back; dragged, it goes where the player drops it.
    if (floating && QApplication::mouseButtons() == Qt::NoButton)
        KeepBeside(dock);
}

void SidePanels::KeepBeside(CompanionDock* dock)
{
    if (!dock->isFloating() || dock->isHidden())
        return;
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window's frame as it will be: asked for, if not granted yet.
    const QRect frame = window->geometry().marginsAdded(FrameMargins(window));
    const QList<CompanionDock*> panels = Panels();
    const auto clear = [&](const QRect& place) {
        if (!available.contains(place) || place.intersects(frame))
            return false;
        return std::none_of(panels.begin(), panels.end(), [&](const CompanionDock* panel) {
            return panel != dock && panel->isFloating() && !panel->isHidden()
                && place.intersects(panel->frameGeometry());
        });
    };
    QRect place = dock->frameGeometry();
    if (clear(place))
        return;
    // As narrow as the room beside the window, down to its own least width.
    place.setHeight(std::min(place.height(), available.height()));
    place.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - place.height()));
    const int right = available.right() - frame.right();
    const int left = frame.left() - available.left();
    for (const int room : {right, left}) {
        const int width = std::min(place.width(), room);
        if (width < dock->minimumSizeHint().width() || width < dock->minimumWidth())
            continue;
        place.setWidth(width);
        place.moveLeft(room == right ? frame.right() + 1 : frame.left() - width);
        if (clear(place)) {
            // The place is its frame's; its size, the inside's.
            const QRect inside = dock->geometry();
            const QRect outside = dock->frameGeometry();
            dock->resize(place.size() - (outside.size() - inside.size()));
            dock->move(place.topLeft());
            return;
        }
    }
    // No room beside the window: docked, as a tab beside the other if that is docked.
    const int base = BaseWidth();
    if (!before)
        before = given = Now();
    Dock(dock,
         dock == review ? static_cast<CompanionDock*>(strategy)
                        : static_cast<CompanionDock*>(review));
    Arrange(base);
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
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move)
        Watched(watched, event);
    return QObject::eventFilter(watched, event);
}

void SidePanels::Watched(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const QWindow* handle = window->windowHandle();
    if (watched == window && !event->spontaneous() && window->isVisible() && handle) {
        // The program asked: the window takes the place at once, and the
        // window manager answers in its own time.
        const QRect place = window->geometry();
        if (!(type == QEvent::Resize && lastAsked == QEvent::Move && place == askedPlace))
            ++unanswered;
        lastAsked = type;
        askedPlace = place;
        if (before)
            given = Now();
    } else if (handle && watched == handle && event->spontaneous()) {
        // The window system's news, before the window hears of it: an answer
        // to a request of ours, or the player's own move or resize.
        const QRect place = handle->geometry();
        const bool sameAnswer
            = type == QEvent::Move && lastAnswer == QEvent::Resize && place == answeredPlace;
        lastAnswer = type;
        answeredPlace = place;
        // The window manager may answer a request in more steps than it was
        // asked in, or fold several into one: the place last asked, granted,
        // is ours however the count went, and answers every request before it.
        const bool asAsked = place == askedPlace;
        if (!sameAnswer && (unanswered > 0 || asAsked)) {
            unanswered = asAsked ? 0 : unanswered - 1;
            if (before)
                given = {place.topLeft(), place.size()};
        }
    }
    // The place with no panel docked, the player's own or given back.
    if (watched == window && !before && Docked().isEmpty())
        free = Now();
}

} // namespace pellix
