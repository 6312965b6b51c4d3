#pragma once

#include <QColor>
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace pellix {

class CompanionDock;
class GameSession;
class ReviewWindow;
class StrategyWindow;

// The panels beside the board, "复盘" and "玩法与策略", made when first opened
// and following the game session. They open at the right of the main window,
// tabbed together. The first time, the window grows by the panel's
// width as far as the screen has room; beyond that the panel takes its room
// from the board, but leaves it boardFloor wide beside the controls, or floats.
class SidePanels : public QObject
{
    Q_OBJECT

public:
    // fit: keeps the window on its screen, given the room a panel just docked takes.
    SidePanels(QMainWindow* window, const GameSession* session, int boardFloor,
               std::function<void(int)> fit);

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

private:
    void Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open);

    QMainWindow* window;
    const GameSession* session;
    ReviewWindow* review = nullptr;
    StrategyWindow* strategy = nullptr;
    QColor cardColor;
    int boardFloor;
    std::function<void(int)> fit;
    bool widened = false; // the window grew once to make room for a panel
};

} // namespace pellix
