// The menu bar as its action table places it: each row an item, found by
// name, with its keys, its handler, its greyed reason, and its setting.

#include "views/MainMenuBar.h"
#include "UiTestSupport.h"
#include "a11y/Announcer.h"

#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace pellix;
using namespace pellix::testing;

// A table of three rows is a menu with an item that acts, says why it cannot,
// and a setting that waits for the next game: nothing else to add.
TEST(MainMenuBar, ARowIsAllAnItemNeeds)
{
    GameSession session(std::make_unique<ScriptedRandom>(std::deque<std::int32_t>{0}));
    int acted = 0;
    bool greyed = true;
    MainMenuBar bar(
        {{.kind = ActionKind::Menu, .name = "menu", .caption = "&Menu"},
         {.in = "menu",
          .name = "oneItem",
          .caption = "One",
          .keys = {Qt::CTRL | Qt::Key_K},
          .act = [&acted](bool) { ++acted; },
          .whyNot = [&greyed] { return greyed ? QStringLiteral("not now") : QString(); }},
         {.kind = ActionKind::Choice,
          .in = "menu",
          .name = "winsItem",
          .caption = "Wins",
          .setting = Sets(&GameSettings::rule, Rule::LastCardWins)}},
        nullptr);
    bar.Follow(&session);
    QAction* item = bar.Item("oneItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("One"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(bar.Menu("menu")->actions().front(), item);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->statusTip(), QStringLiteral("not now"));
    EXPECT_EQ(bar.WhyNot("oneItem"), QStringLiteral("not now"));
    greyed = false;
    emit session.stepShown();
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(bar.NextGameItems(), std::vector<QAction*>{bar.Item("winsItem")});
}

// The window's menus hold nothing but the table's rows, and every row is there.
TEST(MainMenuBar, TheWindowsMenusAreItsTable)
{
    Window w;
    const MainMenuBar& bar = *w.form1->mm1;
    std::set<QString> named;
    for (const ActionRow& row : bar.Rows()) {
        if (!row.name)
            continue;
        named.insert(QLatin1String(row.name));
        EXPECT_NE(bar.Item(row.name), nullptr) << row.name;
    }
    for (const QAction* item : bar.findChildren<QAction*>()) {
        if (!item->isSeparator() && !item->objectName().isEmpty())
            EXPECT_TRUE(named.count(item->objectName())) << item->objectName().toStdString();
    }
}
