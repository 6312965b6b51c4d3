#include "views/ClockLabel.h"

#include <QEvent>
#include <QTime>
#include <QTimer>

namespace pellix {

ClockLabel::ClockLabel(QWidget* parent)
    : QLabel(parent)
{
    // Named, so that a screen reader is not told of every second: it reads
    // the time when asked.
    setAccessibleName(tr("时钟"));
    setAlignment(Qt::AlignCenter);
    // Re-armed for each next full second, so the seconds tick with the system clock.
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &ClockLabel::Tick);
    Tick();
}

void ClockLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("时钟"));
    QLabel::changeEvent(event);
}

void ClockLabel::Tick()
{
    const QTime now = QTime::currentTime();
    setText(now.toString(QStringLiteral("HH:mm:ss")));
    timer->start(1000 - now.msec());
}

} // namespace pellix
