#include "views/StepList.h"

#include "session/GameSession.h"

#include <QSignalBlocker>

namespace pellix {

StepList::StepList(QWidget* parent)
    : QComboBox(parent)
{ }

void StepList::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::stepShown, this, &StepList::ShowSteps);
}

void StepList::ShowSteps()
{
    // A puzzle is no game: the list keeps the game's steps, out of reach.
    setEnabled(!session->Practising());
    if (session->Practising())
        return;
    const QSignalBlocker blocker(this);
    // An item reads as its place in the list, so a list is kept, cut or grown.
    const int steps = static_cast<int>(session->Seen().size());
    while (count() > steps)
        removeItem(count() - 1);
    for (int step = count(); step < steps; ++step)
        addItem(QStringLiteral("Step ") + QString::number(step));
    setCurrentIndex(session->ShownStep());
}

} // namespace pellix
