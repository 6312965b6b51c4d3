#include "a11y/Announcer.h"

#include <QTimer>

namespace pellix {

Announcer::Announcer(QWidget* statusBar)
    : QWidget(statusBar)
{
    setObjectName(QStringLiteral("announcer"));
    // A pixel out of the way: it shows nothing, but only a shown widget is spoken.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    hide();
}

void Announcer::Say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    if (queued.isEmpty())
        QTimer::singleShot(0, this, &Announcer::SayQueued);
    queued << sentence;
}

void Announcer::SayAgain()
{
    Say(LastSaid());
}

void Announcer::SayQueued()
{
    if (queued.isEmpty())
        return;
    // Sentences run on after their own stop, or after one put in.
    //: The marks that end a sentence: a sentence said after one ending so
    //: follows with no stop put in.
    const QString stops = tr("。！？!?");
    QString sentence;
    for (const QString& part : std::as_const(queued)) {
        if (sentence.isEmpty())
            sentence = part;
        else if (stops.contains(sentence.back()))
            //: Two sentences said as one, the first (%1) ending with its own stop.
            sentence = tr("%1%2").arg(sentence, part);
        else
            //: Two sentences said as one: the first (%1) gets a stop before the second (%2).
            sentence = tr("%1。%2").arg(sentence, part);
    }
    queued.clear();
    setAccessibleName(sentence);
    // Hidden and shown again: each showing is a new notification.
    hide();
    show();
    emit said(sentence);
}

} // namespace pellix
