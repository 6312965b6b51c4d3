#pragma once

#include <QObject>

class QMainWindow;
class QTabBar;

namespace pellix {

// The tab bar Qt gives panels docked together stays behind when fewer than two
// are left: shown, but parked outside the window, with tabs that are gone. The
// eye never meets it, so neither do the keys nor a screen reader: parked, it
// takes no focus and leaves the window's accessible tree; back in the window
// (two panels docked together again), it is a tab bar like any other.
class ParkedTabBars : public QObject
{
    Q_OBJECT

public:
    explicit ParkedTabBars(QMainWindow* window);

    // A tab bar of a main window's docked panels that the window does not show.
    static bool IsParked(const QTabBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QTabBar* bar);
    void Update(QTabBar* bar);

    QMainWindow* window;
};

} // namespace pellix
