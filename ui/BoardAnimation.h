#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace pellix {

// Lets the board show new steps happen, one after another: the cards a step
// takes fade out of their slots, and a short beat passes before the next step
// begins. It only says which step the board shows and how far its fade has
// gone; the game itself has already moved on. Any key or mouse press anywhere
// in the program finishes it at once, before the press acts. Once finished it
// runs no timer.
class BoardAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFadeMs = 250;
    static constexpr int kBeatMs = 300;

    explicit BoardAnimation(QObject* parent = nullptr);
    ~BoardAnimation() override;

    // Unchecked, the board jumps to each step.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    // Steps from+1 up to to were added while the board showed from: show them
    // happen. Called while running, it only moves the end further. beatFirst
    // waits a beat before the first step, so the step the board showed is seen.
    void Play(int from, int to, bool beatFirst = false);
    // Shows the last step at once.
    void Finish();

    bool IsRunning() const { return running; }
    // While running: the step the board shows, and how far the cards it took
    // have faded (1 once they are gone, also during the beat after it).
    int Step() const { return step; }
    double Progress() const;

Q_SIGNALS:
    // The board's picture has changed: draw it again.
    void frameDue();
    // Step begins to show (its cards start to fade).
    void stepBegins(int step);
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void BeginStep(int next);
    void Stop();

    bool enabled = true;
    bool running = false;
    bool fading = false; // else the beat after step
    int step = 0;
    int last = 0;
    QTimer* timer = nullptr; // a child, so it can be seen to have stopped
    QElapsedTimer clock;
};

} // namespace pellix
