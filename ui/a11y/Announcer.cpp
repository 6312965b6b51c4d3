#include "a11y/Announcer.h"

#include "session/GameTexts.h"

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
    if (saidIn != CurrentLanguage() && retelling && !LastSaid().isEmpty())
        Say(retelling());
    else
        Say(LastSaid());
}

void Announcer::SayQueued()
{
    if (queued.isEmpty())
        return;
    QString sentence;
    for (const QString& part : std::as_const(queued))
        sentence = JoinSentences(sentence, part);
    queued.clear();
    setAccessibleName(sentence);
    saidIn = CurrentLanguage();
    // Hidden and shown again: each showing is a new notification.
    hide();
    show();
    emit said(sentence);
}

} // namespace pellix
