#include "views/MainMenuBar.h"

#include "session/GameSession.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace pellix {

MainMenuBar::MainMenuBar(std::vector<ActionRow> table, QWidget* parent)
    : QMenuBar(parent)
    , rows(std::move(table))
{
    setObjectName(QStringLiteral("mm1"));
    for (const ActionRow& row : rows)
        items.push_back(Place(row));
    Retranslate();
}

QAction* MainMenuBar::Place(const ActionRow& row)
{
    QMenu* in = row.in ? Menu(row.in) : nullptr;
    Q_ASSERT_X(!row.in || in, "MainMenuBar", row.in);
    QAction* action = nullptr;
    switch (row.kind) {
    case ActionKind::Separator:
        in->addSeparator();
        return nullptr;
    case ActionKind::Menu: {
        // A menu and the item that opens it carry the same name.
        QMenu* menu = in ? in->addMenu(QString()) : addMenu(QString());
        menu->setObjectName(QLatin1String(row.name));
        // A greyed item or a choice that waits says so in its tooltip.
        menu->setToolTipsVisible(true);
        action = menu->menuAction();
        break;
    }
    default:
        action = in->addAction(QString());
        break;
    }
    action->setObjectName(QLatin1String(row.name));
    if (!row.keys.isEmpty())
        action->setShortcuts(row.keys);
    // The play aids answer also from the panels; a modal box still blocks them.
    if (row.anywhere)
        action->setShortcutContext(Qt::ApplicationShortcut);
    if (row.kind == ActionKind::Check || row.kind == ActionKind::Toggle
        || row.kind == ActionKind::Choice) {
        action->setCheckable(true);
        action->setChecked(row.checked);
    }
    if (row.kind == ActionKind::Choice) {
        // The group keeps one mark however an item gets checked.
        auto* group = in->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!group)
            group = new QActionGroup(in);
        group->addAction(action);
    }
    if (!row.act)
        return action;
    if (row.kind == ActionKind::Toggle || row.kind == ActionKind::Choice)
        connect(action, &QAction::toggled, this, row.act);
    else
        connect(action, &QAction::triggered, this, row.act);
    return action;
}

QAction* MainMenuBar::Item(const char* name) const
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name && qstrcmp(rows[i].name, name) == 0)
            return items[i];
    }
    return nullptr;
}

QMenu* MainMenuBar::Menu(const char* name) const
{
    return findChild<QMenu*>(QLatin1String(name));
}

std::vector<QAction*> MainMenuBar::NextGameItems() const
{
    std::vector<QAction*> nextGame;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].setting && rows[i].setting.nextGame)
            nextGame.push_back(items[i]);
    }
    return nextGame;
}

QString MainMenuBar::WhyNot(const char* name) const
{
    for (const ActionRow& row : rows) {
        if (row.whyNot && qstrcmp(row.name, name) == 0)
            return row.whyNot();
    }
    return {};
}

void MainMenuBar::Retranslate()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ActionRow& row = rows[i];
        if (!items[i] || !row.caption)
            continue;
        QString caption = row.asWritten
            ? QString::fromUtf8(row.caption)
            : QCoreApplication::translate("pellix::MainMenuBar", row.caption);
        if (!row.argument.isEmpty())
            caption = caption.arg(row.argument);
        items[i]->setText(caption);
    }
    Offer();
}

void MainMenuBar::Offer()
{
    // The reasons ask the window, which is whole once it follows the session.
    if (!following)
        return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ActionRow& row = rows[i];
        QAction* item = items[i];
        if (row.checkedWhile)
            item->setChecked(row.checkedWhile());
        if (!row.whyNot)
            continue;
        // Disabled, it stays in the menu and says why.
        const QString why = row.whyNot();
        item->setEnabled(why.isEmpty());
        item->setToolTip(why.isEmpty() ? item->text() : why);
        item->setStatusTip(why);
    }
}

void MainMenuBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMenuBar::changeEvent(event);
}

void MainMenuBar::Follow(const GameSession* session)
{
    following = true;
    connect(session, &GameSession::stepShown, this, &MainMenuBar::Offer);
    connect(session, &GameSession::practiceChanged, this, &MainMenuBar::Offer);
    // A choice may be the reason another item cannot act (two people: no computer).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == ActionKind::Choice)
            connect(items[i], &QAction::toggled, this, &MainMenuBar::Offer);
    }
    Offer();
}

} // namespace pellix
