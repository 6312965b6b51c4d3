#pragma once

#include "language/Language.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace pellix {

// Says sentences to a screen reader without moving the focus. It is a
// notification inside the status bar, shown anew for every sentence: Orca
// speaks a notification as it shows, and leaves out its role name inside a
// status bar. What is said in one turn of the event loop is said as one
// sentence, in order, so a later one does not cut an earlier one short.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* statusBar);

    void Say(const QString& sentence);
    // Says the last sentence again; said in another language than the one
    // in use, what retelling gives instead, in the language in use.
    void SayAgain();
    void SetRetelling(std::function<QString()> retell) { retelling = std::move(retell); }
    // Says what was put in this turn now, before what follows in the turn.
    void SayNow() { SayQueued(); }
    // The last sentence said, for tests.
    QString LastSaid() const { return accessibleName(); }

Q_SIGNALS:
    void said(const QString& sentence);

private:
    void SayQueued();

    QStringList queued;
    std::function<QString()> retelling;
    Language saidIn = Language::Chinese;
};

} // namespace pellix
