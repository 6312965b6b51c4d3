#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>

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
// playable one (the screen fit says how far); where even that is too little, a
// panel floats, whole on the screen. Closing the last gives the width back.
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
    // Words a panel has for a screen reader.
    void said(const QString& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How long after docking the window's resizes are still the docking's.
    static constexpr int kSettleMs = 500;

    void Toggle(CompanionDock* dock, QAction* item, CompanionDock* other, bool open);
    // Docks the panel at its readable width at least, or floats it.
    void Dock(CompanionDock* dock, CompanionDock* other);
    void ToggledView(bool shown);
    void PanelClosed();

    QMainWindow* window;
    const GameSession* session;
    ReviewWindow* review = nullptr;
    StrategyWindow* strategy = nullptr;
    QColor cardColor;
    ScreenFit* screenFit;
    // The window's width before the first panel docked, and whether it grew
    // for the panels; the width it was given then, to tell a resize by hand.
    int widthBeforePanels = 0;
    bool grown = false;
    int expectedWidth = 0;
    QElapsedTimer settling;
};

} // namespace pellix
