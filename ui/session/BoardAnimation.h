#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace pellix {

// The board's pace: shows new steps happen, one after another. The cards a step
// takes fade out of their slots, and a short beat passes before the next step
// begins; each step is announced as it begins (stepBegins), and only then is it
// seen anywhere. Any key or mouse press anywhere in the program finishes it at
// once, before the press acts. A move is taken only once the last step has been
// on the board a moment (IsSettled), so a press that cut the showing short, or
// follows right on it, plays nothing on a position not yet seen. Once finished
// it runs no timer. Turned off, every step is announced at once.
class BoardAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFadeMs = 250;
    static constexpr int kBeatMs = 300;
    // How long the last step is on the board before a move on it is taken.
    static constexpr int kSettleMs = 300;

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
    // Not running, and the last step it showed has been on the board for
    // kSettleMs (or it was turned off): a move may be played.
    bool IsSettled() const;
    // While running: the step the board shows, and how far the cards it took
    // have faded (1 once they are gone, also during the beat after it).
    int Step() const { return step; }
    double Progress() const;

Q_SIGNALS:
    // The board's picture has changed: draw it again.
    void frameDue();
    // Step begins to show (its cards start to fade); it is seen from now on.
    void stepBegins(int step);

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
    QElapsedTimer lastStepClock; // since the last step came on the board
};

} // namespace pellix
