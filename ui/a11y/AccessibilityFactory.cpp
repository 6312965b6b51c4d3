#include "a11y/AccessibilityFactory.h"

#include "a11y/Announcer.h"
#include "a11y/BoardAccessible.h"
#include "a11y/ClockAccessible.h"
#include "a11y/LabelledComboBoxAccessible.h"
#include "a11y/LinkAccessible.h"
#include "a11y/MainWindowAccessible.h"
#include "a11y/ReachableDisabledItems.h"
#include "panels/ResultPanel.h"
#include "views/BoardView.h"
#include "views/ClockLabel.h"
#include "widgets/LinkLabel.h"

#include "About.h"
#include "DonationForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QMainWindow>

namespace pellix {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // The end of a game is an alert: a screen reader says it as it appears.
    if (auto* panel = qobject_cast<ResultPanel*>(object);
        panel && className == QLatin1String(ResultPanel::staticMetaObject.className()))
        return new QAccessibleWidget(panel, QAccessible::AlertMessage);
    // The boxes that only tell (who made the game, how to give) are read as
    // Qt reads its own about box, as an alert: a screen reader reads each of
    // their labels in order, the shortest too ("Website :"), which it leaves
    // out of a dialog.
    if (auto* box = qobject_cast<QDialog*>(object); box
        && ((qobject_cast<TAboutBox*>(box)
             && className == QLatin1String(TAboutBox::staticMetaObject.className()))
            || (qobject_cast<TDonationBox*>(box)
                && className == QLatin1String(TDonationBox::staticMetaObject.className()))))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto* link = qobject_cast<LinkLabel*>(object);
        link && className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible(link);
    // A line across a panel separates; it is no frame of a window.
    if (auto* frame = qobject_cast<QFrame*>(object); frame && className == QLatin1String("QFrame")
        && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(frame, QAccessible::Separator);
    // Said as it shows, and without its role name inside the status bar.
    if (auto* announcer = qobject_cast<Announcer*>(object);
        announcer && className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // The clock's time is read when asked, and never told by the second.
    if (auto* clock = qobject_cast<ClockLabel*>(object);
        clock && className == QLatin1String(ClockLabel::staticMetaObject.className()))
        return new ClockAccessible(clock);
    if (auto* board = qobject_cast<BoardView*>(object);
        board && className == QLatin1String(BoardView::staticMetaObject.className()))
        return new BoardAccessible(board);
    if (auto* window = qobject_cast<QMainWindow*>(object);
        window && className == QLatin1String("QMainWindow"))
        return new MainWindowAccessible(window);
    if (auto* box = qobject_cast<QComboBox*>(object);
        box && className == QLatin1String("QComboBox") && !box->isEditable())
        return new LabelledComboBoxAccessible(box);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
    QApplication::setStyle(new ReachableDisabledItems);
}

} // namespace pellix
