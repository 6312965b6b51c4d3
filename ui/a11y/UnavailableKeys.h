#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;

namespace pellix {

class Announcer;

// A menu item's keys that cannot act now say why, instead of nothing: while
// the item is disabled, its keys are a shortcut of their own that says the
// reason, and so does the item when the arrows reach it greyed in its menu.
class UnavailableKeys : public QObject
{
    Q_OBJECT

public:
    explicit UnavailableKeys(Announcer* announcer);

    // Watches item; reason gives the words when it cannot act.
    void Watch(QAction* item, std::function<QString()> reason);

private:
    QPointer<Announcer> announcer;
};

} // namespace pellix
