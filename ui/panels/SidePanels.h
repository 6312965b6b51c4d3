#pragma once

#include <QColor>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QAction;
class QMainWindow;

namespace pellix {

class CompanionDock;
class GameSession;
class ReviewWindow;
class ScreenFit;
class StrategyWindow;

// The panels beside the board, "复盘" and "玩法与策略", made when first opened
// and following the game session. They open at the right of the main window,
// tabbed together, never narrower than they can be read: the window grows for
// them as far as the screen has room, then the board gives way down to a
// playable one (the screen fit says how far). Where that leaves too little,
// they take the room of the controls at the left while they are open, the
// review in its compact form where it must. A panel never covers the board
// unless the player drags it there. Closing the last gives the window back
// its width and place, unless the player resized or moved it meanwhile.
class SidePanels : public QObject
{
    Q_OBJECT

public:
    // screenFit: says how much room a panel gets, and keeps the window on its screen.
    SidePanels(QMainWindow* window, const GameSession* session, ScreenFit* screenFit);

    // Opens a panel (open) or closes it; item is its menu item.
    void OpenReview(bool open, QAction* item);
    void OpenStrategy(bool open, QAction* item);
    void CloseAll();
    void SetCardColor(const QColor& color);
    // Null until first opened.
    ReviewWindow* Review() const { return review; }
    StrategyWindow* Strategy() const { return strategy; }

Q_SIGNALS:
    // A line or cell of the review asks for its step.
    void stepChosen(int step);
    // The panels take the room of the controls left of the board, or give it back.
    void controlsRoomTaken(bool taken);
    // Words a panel has for a screen reader.
    void said(const QString& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place
    {
        QPoint pos; // the client's top left
        QSize size;
    };

    void Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open);
    // Docks the panel at the right, tabbed with the other if that is docked.
    void Dock(CompanionDock* dock, CompanionDock* other);
    void VisibilityToggled(bool shown);
    // A panel's texts changed language.
    void Retold();
    // Floated by the player, or docked again.
    void Floated(CompanionDock* dock, bool floating);
    // Gives the docked panels their room, and the window its width for them;
    // base: the client's width without them.
    void Arrange(int base);
    // No panel is docked any more: the controls and the window's place come back.
    void GiveBack();
    // Docks a floating panel that lies over a docked one, as a tab beside it.
    void KeepOffDocked();
    // A floating panel over the window or the other panel goes beside the
    // window where the screen has room, else it docks.
    void KeepBeside(CompanionDock* dock);
    QList<CompanionDock*> Panels() const;
    QList<CompanionDock*> Docked() const;
    // The client's width with no panel docked, the controls shown.
    int BaseWidth() const;
    Place Now() const;
    // Follows the window's asked and granted places: see unanswered.
    void Watched(QObject* watched, QEvent* event);

    QMainWindow* window;
    const GameSession* session;
    ReviewWindow* review = nullptr;
    StrategyWindow* strategy = nullptr;
    QColor cardColor;
    ScreenFit* screenFit;
    // The window's place before the first panel docked, and the place it got
    // for the panels (as the window manager made it).
    std::optional<Place> before;
    Place given;
    // The window's last place while no panel was docked: a panel floated and
    // docked again widens the window before it is known to be docked.
    std::optional<Place> free;
    int panelWidth = 0; // the docked panels' width, as arranged
    bool controlsTaken = false;
    bool arranging = false;
    // The program's requests to move or resize the window the window manager
    // has not answered yet. Its answers to them are ours, whenever they come;
    // a change the program did not ask for is the player's.
    int unanswered = 0;
    // The last request and answer seen, as an event of either kind: a request
    // to move and resize comes as two events, and so does its answer.
    QEvent::Type lastAsked = QEvent::None;
    QRect askedPlace;
    QEvent::Type lastAnswer = QEvent::None;
    QRect answeredPlace;
};

} // namespace pellix
