/*
 * One timer drives two phases: repeating ticks during a fade and a single shot for a beat, with
 * fading telling Tick which of them has fired. Play starts the run, BeginStep and Tick alternate
 * until step reaches last, and Stop ends it. The application-wide event filter is installed only
 * for the length of a run.
 */
#include "session/BoardAnimation.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace pellix {

namespace {

// About sixty frames a second while cards fade; none during a beat.
constexpr int kFrameMs = 16;

} // namespace

BoardAnimation::BoardAnimation(QObject* parent)
    : QObject(parent)
{
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &BoardAnimation::Tick);
}

BoardAnimation::~BoardAnimation()
{
    if (running)
        QCoreApplication::instance()->removeEventFilter(this);
}

void BoardAnimation::SetEnabled(bool on)
{
    enabled = on;
    if (!enabled) {
        Finish();
        // Must follow Finish, which may start this clock; invalid, it lets IsSettled return true
        // at once.
        lastStepClock.invalidate();
    }
}

bool BoardAnimation::IsSettled() const
{
    return !running && (!lastStepClock.isValid() || lastStepClock.elapsed() >= kSettleMs);
}

double BoardAnimation::Progress() const
{
    if (!running || !fading)
        return 1.0;
    return std::min(1.0, static_cast<double>(clock.elapsed()) / kFadeMs);
}

void BoardAnimation::Play(int from, int to, bool beatFirst)
{
    if (running) {
        // Tick compares step with last only when a fade ends, so a step added in mid-fade still
        // gets its beat and its own fade.
        last = std::max(last, to);
        return;
    }
    if (to <= from)
        return;
    if (!enabled) {
        // One signal covers the whole jump: Play(2, 5) emits stepBegins(5) alone.
        emit stepBegins(to);
        return;
    }
    running = true;
    last = to;
    step = from;
    // A press anywhere finishes the show before it acts.
    QCoreApplication::instance()->installEventFilter(this);
    if (beatFirst) {
        fading = false;
        timer->setSingleShot(true);
        timer->start(kBeatMs);
        emit frameDue();
    } else {
        BeginStep(from + 1);
    }
}

void BoardAnimation::BeginStep(int next)
{
    step = next;
    fading = true;
    clock.start();
    // Counted from the start of the fade, so the 300 ms of settling outlast the 250 ms fade by 50.
    if (step >= last)
        lastStepClock.start();
    timer->setSingleShot(false);
    timer->start(kFrameMs);
    emit stepBegins(step);
    emit frameDue();
}

void BoardAnimation::Tick()
{
    if (!fading) {
        BeginStep(step + 1);
        return;
    }
    if (clock.elapsed() < kFadeMs) {
        emit frameDue();
        return;
    }
    if (step >= last) {
        Stop();
        return;
    }
    // The step is fully shown; the next waits a beat.
    fading = false;
    timer->setSingleShot(true);
    timer->start(kBeatMs);
    emit frameDue();
}

void BoardAnimation::Finish()
{
    if (!running)
        return;
    if (step < last) {
        // Cut short: the last step comes on the board now.
        step = last;
        lastStepClock.start();
        emit stepBegins(step);
    }
    Stop();
}

void BoardAnimation::Stop()
{
    timer->stop();
    running = false;
    fading = false;
    QCoreApplication::instance()->removeEventFilter(this);
    emit frameDue();
}

bool BoardAnimation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // The event is not consumed: it still reaches its target, after the last step has been
        // announced.
        Finish();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pellix
