#include "panels/CompanionDock.h"

#include "screen/ScreenFit.h"
#include "widgets/CloseKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace pellix {

CompanionDock::CompanionDock(const QString& title, QWidget* owner)
    : QDockWidget(title, owner)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    AddCloseKeys(this, [this] { close(); });
    // Floated, it stays whole on the screen like every window of the game.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            FitNowAndOnceFramed(this, [this] { KeepOnScreen(this); });
    });
}

void CompanionDock::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        NameTitleButtons();
        Retranslate();
        emit retold();
    }
}

void CompanionDock::NameTitleButtons()
{
    // Qt names the title bar's buttons once, as it makes them, in its own
    // words: they are asked for again in the language in use. Variables, so
    // they stay Qt's to translate.
    static const char* const kContext = "QDockWidget";
    struct Names
    {
        const char* button;
        const char* name;
        const char* description;
    };
    static const Names kButtons[] = {
        {"qt_dockwidget_floatbutton", "Float", "Undocks and re-attaches the dock widget"},
        {"qt_dockwidget_closebutton", "Close", "Closes the dock widget"},
    };
    for (const Names& names : kButtons) {
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(names.button))) {
            button->setAccessibleName(QCoreApplication::translate(kContext, names.name));
            button->setAccessibleDescription(
                QCoreApplication::translate(kContext, names.description));
        }
    }
}

void CompanionDock::TakeKeys()
{
    (keysHome ? keysHome.data() : static_cast<QWidget*>(this))->setFocus(Qt::OtherFocusReason);
}

bool CompanionDock::IsTabbedAway() const
{
    // A tab behind another is parked out of sight, though not hidden.
    return !isHidden() && !isFloating() && visibleRegion().isEmpty();
}

QSize CompanionDock::sizeHint() const
{
    QSize hint = QDockWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), PreferredWidth()));
    return hint;
}

void CompanionDock::closeEvent(QCloseEvent* event)
{
    // However it closes (its button, its menu item, Escape), the keys go back,
    // once it is hidden: the controls they go back to may show only then.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    QDockWidget::closeEvent(event);
    focusGoesBack = hadFocus && event->isAccepted();
}

void CompanionDock::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    if (!std::exchange(focusGoesBack, false))
        return;
    // Another panel still open takes the keys, so the next Escape closes it
    // too; the keys go back where they were when the last one closes.
    for (CompanionDock* other :
         parentWidget()->findChildren<CompanionDock*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->isHidden())
            continue;
        if (!other->returnFocus)
            other->returnFocus = returnFocus;
        other->raise();
        if (other->isFloating())
            other->activateWindow();
        other->TakeKeys();
        return;
    }
    if (!returnFocus)
        return;
    // Back in a panel closed since, the keys go where that one would send them.
    QWidget* back = returnFocus;
    for (int hops = 0; back && !back->isVisible() && hops < 4; ++hops) {
        QWidget* panel = back;
        while (panel && !qobject_cast<CompanionDock*>(panel))
            panel = panel->parentWidget();
        back = panel ? static_cast<CompanionDock*>(panel)->returnFocus.data() : nullptr;
    }
    if (!back)
        return;
    back->activateWindow(); // a floated panel had a window of its own
    back->setFocus(Qt::OtherFocusReason);
}

void CompanionDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (isFloating())
        KeepOnScreen(this);
}

} // namespace pellix
