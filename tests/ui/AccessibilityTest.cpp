// What a screen reader gets, read through Qt's accessibility interfaces:
// every control named, the board as its rows, the keyboard choice followed as
// the focused row, and the computer's moves and the end of a game announced.

#include "AccessibilityChecks.h"
#include "UiTestSupport.h"
#include "a11y/Announcer.h"
#include "a11y/RowNames.h"
#include "language/Language.h"

#include "a11y/AccessibilityFactory.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "session/BoardAnimation.h"
#include "session/GameTexts.h"
#include "views/GameStatusBar.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using pellix::testing::Activate;
using pellix::testing::Editing;
using pellix::testing::InputCell;
using pellix::testing::Name;
using pellix::testing::NextSaid;
using pellix::testing::Of;
using pellix::testing::Window;

namespace {

// Every accessible node under root that takes the focus, with its path of roles.
void CollectFocusable(QAccessibleInterface* node, const QString& path,
                      std::vector<std::pair<QString, QAccessibleInterface*>>& found)
{
    // Hidden nodes too (a list's drop-down part): a screen reader lists them.
    if (!node)
        return;
    if (node->state().focusable)
        found.push_back({path, node});
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child)
            CollectFocusable(child,
                             path + QLatin1Char('/') + QString::number(child->role(), 16)
                                 + QLatin1Char(':') + child->text(QAccessible::Name),
                             found);
    }
}

void ExpectNoUnnamedFocusableNode(QWidget* window)
{
    std::vector<std::pair<QString, QAccessibleInterface*>> focusable;
    CollectFocusable(Of(window), window->objectName(), focusable);
    ASSERT_FALSE(focusable.empty());
    for (const auto& [path, node] : focusable) {
        const QObject* object = node->object();
        // A read-only text without a name is read out as its text.
        const QAccessibleTextInterface* text = node->textInterface();
        if (text && node->state().readOnly && text->characterCount() > 0)
            continue;
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
            << path.toStdString() << " " << (object ? object->objectName().toStdString() : "");
    }
}

// The events sent while it lives.
using EventLog = pellix::testing::AccessibleEvents;

QStringList RowNames(QObject* board)
{
    QStringList names;
    QAccessibleInterface* list = Of(board);
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

TEST(Accessibility, ControlsAreNamedByTheirLabelsAndPurpose)
{
    Window w;
    TForm1& f = *w.form1;
    struct Case
    {
        QObject* control;
        QString name;
    };
    const Case cases[] = {
        {f.cbb1, QStringLiteral("行数")},
        {f.cbb2, QStringLiteral("深度")},
        {f.cbb3, QStringLiteral("Step")},
        {f.advstrngrd1, QStringLiteral("走棋表格")},
        {f.mmo1, QStringLiteral("对局记录")},
        {f.img1, QStringLiteral("牌桌")},
        {f.btn1, QStringLiteral("游戏初始化")},
        {f.rb3, QStringLiteral("电脑先下")},
        {f.rzfldsts4, QStringLiteral("www.velmor.com")},
        {f.rzstsbr2->scorePane, QStringLiteral("战绩 胜 0 负 0")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name(c.control), c.name) << c.control->objectName().toStdString();
    // A list says its value as well.
    EXPECT_EQ(Of(f.cbb1)->text(QAccessible::Value), QStringLiteral("3"));
    EXPECT_EQ(Of(f.cbb2)->text(QAccessible::Value), QStringLiteral("7"));
    EXPECT_EQ(Of(f.cbb1)->role(), QAccessible::ComboBox);
    ASSERT_NE(Of(f.cbb1)->actionInterface(), nullptr);
    EXPECT_TRUE(Of(f.cbb1)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

// Whatever is on the screen, every control the focus can reach has a name.
TEST(Accessibility, NoFocusableNodeIsUnnamed)
{
    Window w;
    TForm1& f = *w.form1;
    {
        SCOPED_TRACE("before the first game");
        ExpectNoUnnamedFocusableNode(&f);
    }
    w.NewGame(3, false);
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    f.btn2->click();
    {
        SCOPED_TRACE("a game with the panels and the table window open");
        ExpectNoUnnamedFocusableNode(&f);
        ExpectNoUnnamedFocusableNode(w.form2);
    }
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(f.resultPanel && f.resultPanel->isVisible());
    {
        SCOPED_TRACE("the end of a game");
        ExpectNoUnnamedFocusableNode(&f);
    }
    EXPECT_EQ(Name(f.resultPanel), f.resultPanel->title->text());
    EXPECT_EQ(Of(f.resultPanel)->role(), QAccessible::AlertMessage); // said as it appears
    // The panel lies on the board, and is reached through it after the rows.
    QAccessibleInterface* board = Of(f.img1);
    ASSERT_EQ(board->childCount(), 4);
    EXPECT_EQ(board->child(3), Of(f.resultPanel));
    EXPECT_EQ(board->indexOfChild(Of(f.resultPanel)), 3);
    EXPECT_EQ(Of(f.resultPanel)->parent(), board);
    EXPECT_EQ(Name(f.Review()), QStringLiteral("复盘"));
    EXPECT_EQ(Name(f.Strategy()), QStringLiteral("玩法与策略"));
}

// The board is a list of its rows, named by their counts, with what the shown
// step did and the caption as its description.
TEST(Accessibility, TheBoardReadsAsItsRows)
{
    Window w;
    TForm1& f = *w.form1;
    QAccessibleInterface* board = Of(f.img1);
    EXPECT_EQ(board->role(), QAccessible::List);
    EXPECT_EQ(board->childCount(), 0);
    EXPECT_EQ(board->text(QAccessible::Description),
              QStringLiteral("规则：拿走最后一张牌的输。点「游戏初始化」开始新的一局"));

    w.NewGame(3, false);
    EXPECT_EQ(RowNames(f.img1), (QStringList{"第 1 行：3 张", "第 2 行：5 张", "第 3 行：7 张"}));
    // Read out as the keys come to the board: the new game is said once so,
    // with the rule the blank board showed.
    EXPECT_EQ(board->text(QAccessible::Description),
              QStringLiteral("新的一局。轮到你了。Step 0 初始 : 3 5 7。规则：拿走最后一张牌的输"));
    EXPECT_EQ(board->child(2)->role(), QAccessible::ListItem);
    EXPECT_EQ(board->indexOfChild(board->child(1)), 1);
    EXPECT_EQ(board->child(1)->parent(), board);
    EXPECT_TRUE(f.img1->rect()
                    .translated(f.img1->mapToGlobal(QPoint(0, 0)))
                    .contains(board->child(1)->rect()));

    EventLog events;
    f.advstrngrd1->item(0, TForm1::kInputColumn)->setText(QStringLiteral("0"));
    f.btn3->click(); // 0 5 7, and the computer 0 5 5
    EXPECT_EQ(RowNames(f.img1),
              (QStringList{"第 1 行：0 张，空", "第 2 行：5 张", "第 3 行：5 张"}));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::NameChanged, 0));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::NameChanged, 2));
    EXPECT_FALSE(events.Has(f.img1, QAccessible::NameChanged, 1));

    w.NewGame(7, false);
    EXPECT_EQ(board->childCount(), 7);
    EXPECT_EQ(board->child(6)->text(QAccessible::Name), QStringLiteral("第 7 行：15 张"));

    // Back to fewer rows: the rows that went are said to go, and are gone.
    std::vector<QAccessible::Id> lastRows;
    for (int row = 3; row < 7; ++row)
        lastRows.push_back(QAccessible::uniqueId(board->child(row)));
    const std::size_t before = events.entries.size();
    w.NewGame(3, false);
    EXPECT_EQ(board->childCount(), 3);
    const auto destroyed = std::count_if(
        events.entries.begin() + static_cast<std::ptrdiff_t>(before), events.entries.end(),
        [](const EventLog::Entry& e) { return e.type == QAccessible::ObjectDestroyed; });
    EXPECT_EQ(destroyed, 4);
    for (QAccessible::Id id : lastRows)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// With the focus on the board, the row the arrow keys choose is its focused
// child and says the choice; focus and name events follow each key.
TEST(Accessibility, TheKeyboardChoiceIsTheFocusedRow)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.img1->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* board = Of(f.img1);
    EXPECT_EQ(board->focusChild(), nullptr);

    EventLog events;
    QTest::keyClick(f.img1, Qt::Key_Down);
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild(), board->child(0));
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name),
              QStringLiteral("第 1 行：3 张，留 2 张"));
    EXPECT_TRUE(board->child(0)->state().focused);
    EXPECT_TRUE(events.Has(f.img1, QAccessible::Focus, 0));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::NameChanged, 0));

    QTest::keyClick(f.img1, Qt::Key_Left);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name),
              QStringLiteral("第 1 行：3 张，留 1 张"));
    events.entries.clear();
    QTest::keyClick(f.img1, Qt::Key_Down);
    EXPECT_EQ(board->focusChild(), board->child(1));
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name),
              QStringLiteral("第 2 行：5 张，留 4 张"));
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), QStringLiteral("第 1 行：3 张"));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::Focus, 1));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::NameChanged, 0)); // it lost the choice
    // The new name comes before the focus, so the focus reads it.
    const auto at = [&](QAccessible::Event type, int child) {
        return std::find_if(events.entries.begin(), events.entries.end(), [&](const auto& e) {
            return e.object == f.img1 && e.type == type && e.child == child;
        });
    };
    EXPECT_LT(at(QAccessible::NameChanged, 1), at(QAccessible::Focus, 1));

    // Return plays the choice. The focus stays on the row rather than going
    // back to the board, which would be read out whole before every move;
    // what both sides did is said instead.
    events.entries.clear();
    QTest::keyClick(f.img1, Qt::Key_Return);
    EXPECT_FALSE(events.Has(f.img1, QAccessible::Focus, -1));
    EXPECT_TRUE(f.img1->hasFocus());
    // Once the computer has answered, the keys stand on that row again, so
    // Return plays there at once; its new name is told, not focused anew.
    EXPECT_EQ(board->focusChild(), board->child(1));
    EXPECT_FALSE(events.Has(f.img1, QAccessible::Focus, 1));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::NameChanged, 1));
    auto* announcer = f.findChild<pellix::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return announcer->LastSaid().contains(QStringLiteral("你从第 2 行拿走 1 张。电脑从"));
    })) << announcer->LastSaid().toStdString();

    // The hint's choice is followed too.
    events.entries.clear();
    f.mm1->Item("hintItem")->trigger();
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_TRUE(events.Has(f.img1, QAccessible::Focus, board->indexOfChild(board->focusChild())));
}

// After a move the row keeps a screen reader's focus, and focus told there
// again is not spoken: coming back to that row, the row is said instead.
TEST(Accessibility, TheRowThatKeptTheFocusIsSaidWhenChosenAgain)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.img1->setFocus();
    auto* announcer = f.findChild<pellix::Announcer*>();
    QTest::keyClick(f.img1, Qt::Key_Down);
    QTest::keyClick(f.img1, Qt::Key_Return);
    ASSERT_TRUE(w.Settle());
    ASSERT_GT(f.img1->ShownRows()[0], 0);
    EventLog events;
    // The keys start from the row played, which kept the focus: Up past the
    // first row stands on it again, and Down goes on to the next.
    QTest::keyClick(f.img1, Qt::Key_Up);
    ASSERT_EQ(f.img1->Choice()->row, 0);
    EXPECT_FALSE(events.Has(f.img1, QAccessible::Focus, 0));
    const int count = f.img1->ShownRows()[0];
    const QString row = pellix::RowAccessibleName(0, count, count - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return announcer->LastSaid().endsWith(row); }))
        << announcer->LastSaid().toStdString();
    // Another row takes the focus as before.
    QTest::keyClick(f.img1, Qt::Key_Down);
    EXPECT_TRUE(events.Has(f.img1, QAccessible::Focus, 1));
}

// The computer's move and a forced card are announced by a change of the
// board's description as the board shows them, and the end of the game by the
// result, whose panel takes the focus.
TEST(Accessibility, MovesAndTheEndAreAnnounced)
{
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        Window w({0}, animate);
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(&f));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Animation()->IsRunning(); }));

        std::vector<QString> said;
        EventLog events;
        const auto announcements = [&] {
            said.clear();
            for (const EventLog::Entry& e : events.entries) {
                if (e.object == f.img1 && e.type == QAccessible::DescriptionChanged)
                    said.push_back(f.img1->accessibleDescription());
            }
        };
        f.advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
        f.btn3->click(); // 3 5 4, and the computer 1 5 4
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Animation()->IsRunning(); }));
        announcements();
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(f.img1->accessibleDescription().startsWith(
            QStringLiteral("电脑从第 1 行拿走 2 张，轮到你了。")));

        // Play on to the end: the last announcement is the result, and the
        // panel takes the focus.
        ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
        ASSERT_TRUE(f.Game().IsGameOver());
        // The result once: the winner's line, after the title where the line
        // does not say it already.
        const QString title = f.resultPanel->title->text();
        const QString line = f.resultPanel->winnerLine->text();
        const QString result = line.contains(title)
            ? line
            : title + (title == QStringLiteral("你输了") ? "。" : "") + line;
        EXPECT_TRUE(f.img1->accessibleDescription().endsWith(result))
            << f.img1->accessibleDescription().toStdString();
        EXPECT_EQ(f.img1->accessibleDescription().count(title), 1);
        EXPECT_TRUE(events.Has(f.img1, QAccessible::DescriptionChanged));
        EXPECT_EQ(QApplication::focusWidget(), f.resultPanel->playAgainButton);
    }
}

// The hint is said as well as shown: the board's description carries it while
// it holds, and the field a move is typed into is named by its row.
TEST(Accessibility, TheHintIsSaidAndTheTypingFieldNamed)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    EventLog events;
    f.mm1->Item("hintItem")->trigger();
    EXPECT_TRUE(f.img1->accessibleDescription().endsWith(
        QStringLiteral("提示：第 1 行留 2 张，对手就落入必败局面。")));
    EXPECT_TRUE(events.Has(f.img1, QAccessible::DescriptionChanged));
    f.btn3->click();
    EXPECT_FALSE(f.img1->accessibleDescription().contains(QStringLiteral("提示")));

    QWidget* editor = w.OpenEditor(2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Name(editor), QStringLiteral("第 2 行的新张数"));
}

// Each change is told once, when it happens: redrawing the board (a new card
// colour, a resize) tells nothing, also after the end; a hint that is gone
// leaves no name behind.
TEST(Accessibility, EachChangeIsToldOnceAndPaintingTellsNothing)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.mm1->Item("hintItem")->trigger();
    ASSERT_FALSE(f.rzstsbr2->hintPane->accessibleName().isEmpty());
    f.btn1->click();
    EXPECT_TRUE(f.rzstsbr2->hintPane->accessibleName().isEmpty());
    EXPECT_TRUE(Name(f.rzstsbr2->hintPane).isEmpty());

    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    ASSERT_TRUE(f.resultPanel->isVisible());
    QApplication::processEvents(); // the end is said
    EventLog events;
    for (QAction* colour : {f.mniN2, f.mniN3, f.mniN5, f.mniN6, f.mniN7, f.mniN8, f.mniN4}) {
        colour->trigger();
        f.resize(f.width() + 2, f.height());
        QApplication::processEvents();
    }
    for (const EventLog::Entry& e : events.entries) {
        EXPECT_FALSE(e.type == QAccessible::NameChanged
                     || e.type == QAccessible::DescriptionChanged)
            << (e.object ? e.object->objectName().toStdString() : "a row") << " " << e.type;
    }
}

// What a blind player needs beyond the board: the menus open by Alt and a
// letter, Qt's own words are Chinese, and the result panel's buttons hand the
// keys back to the board whoever moves next.
TEST(Accessibility, MenusByAltQtsWordsInChineseAndTheKeysBackOnTheBoard)
{
    Window w;
    TForm1& f = *w.form1;
    const auto menu = [&f](const char* name) { return f.findChild<QMenu*>(QLatin1String(name)); };
    EXPECT_EQ(QKeySequence::mnemonic(menu("mniFile1")->title()), QKeySequence(Qt::ALT | Qt::Key_F));
    EXPECT_EQ(QKeySequence::mnemonic(menu("mniEdit1")->title()), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_EQ(QKeySequence::mnemonic(menu("mniAbout1")->title()),
              QKeySequence(Qt::ALT | Qt::Key_H));
    EXPECT_EQ(QCoreApplication::translate("QDockWidget", "Close"), QStringLiteral("关闭"));

    for (bool computerFirst : {false, true}) {
        for (bool again : {true, false}) {
            SCOPED_TRACE(std::string(computerFirst ? "computer first, " : "player first, ")
                         + (again ? "再来一局" : "悔棋"));
            w.NewGame(3, computerFirst);
            ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
            ASSERT_TRUE(w.Settle());
            ASSERT_TRUE(f.resultPanel->isVisible());
            ASSERT_TRUE(Activate(&f));
            ASSERT_TRUE(f.resultPanel->playAgainButton->hasFocus());
            (again ? f.resultPanel->playAgainButton : f.resultPanel->takeBackButton)->click();
            EXPECT_TRUE(f.img1->hasFocus());
            // The hidden panel is no item of the board's list ("2 of 3", not "of 4").
            EXPECT_EQ(Of(f.img1)->childCount(), 3);
        }
    }
}

namespace { } // namespace

// Ctrl+I says where the game stands, wherever the focus is; Ctrl+Shift+I says
// the last sentence again.
TEST(Accessibility, WhereTheGameStandsOnDemand)
{
    struct Case
    {
        bool twoPlayers;
        bool lastCardWins;
        QString turn;
        QString score;
    };
    const Case cases[] = {
        {false, false, QStringLiteral("轮到你了"), QStringLiteral("战绩 胜 0 负 0")},
        {true, false, QStringLiteral("轮到甲了"), QStringLiteral("甲 0 : 乙 0")},
        {false, true, QStringLiteral("轮到你了"), QStringLiteral("战绩 胜 0 负 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn.toStdString());
        Window w;
        TForm1& f = *w.form1;
        ASSERT_TRUE(Activate(&f));
        auto* announcer = f.findChild<pellix::Announcer*>();
        EXPECT_TRUE(NextSaid(announcer, [&] {
                        f.mm1->Item("stateItem")->trigger();
                    }).startsWith(QStringLiteral("还没有开始游戏")));
        (c.twoPlayers ? f.mm1->Item("friendOpponentItem") : f.mm1->Item("computerOpponentItem"))
            ->trigger();
        (c.lastCardWins ? f.mm1->Item("lastCardWinsItem") : f.mm1->Item("lastCardLosesItem"))
            ->trigger();
        w.NewGame(3, false);
        ASSERT_TRUE(w.Settle());
        QApplication::processEvents(); // the new game is said first
        f.advstrngrd1->setFocus();
        const QString state
            = NextSaid(announcer, [&] { QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier); });
        EXPECT_TRUE(state.startsWith(c.turn)) << state.toStdString();
        // A sighted player sees it in the status bar.
        EXPECT_TRUE(f.rzstsbr2->hintPane->isVisible());
        EXPECT_EQ(f.rzstsbr2->hintPane->toolTip(), state);
        EXPECT_TRUE(state.contains(QStringLiteral("第 1 行 3 张，第 2 行 5 张，第 3 行 7 张")));
        EXPECT_TRUE(state.contains(QStringLiteral("还没有人走棋")));
        EXPECT_EQ(state.contains(QStringLiteral("规则：拿走最后一张牌的赢")), c.lastCardWins);
        EXPECT_TRUE(state.endsWith(c.score)) << state.toStdString();
        // After a move: the last move and who made it.
        f.img1->setFocus();
        QTest::keyClick(f.img1, Qt::Key_Down);
        QTest::keyClick(f.img1, Qt::Key_Return);
        ASSERT_TRUE(w.Settle());
        const QString after = NextSaid(announcer, [&] { f.mm1->Item("stateItem")->trigger(); });
        EXPECT_TRUE(after.contains(
            QStringLiteral("上一步：")
            + (c.twoPlayers ? QStringLiteral("甲从第 1 行拿走 1 张") : QStringLiteral("电脑从第"))))
            << after.toStdString();
        f.rzstsbr2->hintPane->setToolTip(QString());
        EXPECT_EQ(NextSaid(announcer,
                           [&] {
                               QTest::keyClick(&f, Qt::Key_I,
                                               Qt::ControlModifier | Qt::ShiftModifier);
                           }),
                  after);
        EXPECT_EQ(f.rzstsbr2->hintPane->toolTip(), after);
        // Gone as the game moves on.
        f.img1->setFocus();
        QTest::keyClick(f.img1, Qt::Key_Return);
        ASSERT_TRUE(w.Settle());
        EXPECT_NE(f.rzstsbr2->hintPane->toolTip(), after);
    }
}

// Where the game stands after its end, in either language, under either rule,
// won or lost: the result is said once, and no sentence gets a second stop
// ("你赢了！。", "呜呜~~。", "You win!. ").
TEST(Accessibility, TheEndIsToldOnceWithOneStopOnDemand)
{
    for (const pellix::Language language : {pellix::Language::Chinese, pellix::Language::English}) {
        pellix::UseLanguage(language);
        QApplication::processEvents();
        for (const bool lastCardWins : {false, true}) {
            for (const bool computerFirst : {false, true}) {
                SCOPED_TRACE(std::to_string(lastCardWins) + " " + std::to_string(computerFirst));
                Window w;
                TForm1& f = *w.form1;
                (lastCardWins ? f.mm1->Item("lastCardWinsItem") : f.mm1->Item("lastCardLosesItem"))
                    ->trigger();
                w.NewGame(3, computerFirst);
                ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
                ASSERT_EQ(f.Game().PlayerLost(), computerFirst);
                auto* announcer = f.findChild<pellix::Announcer*>();
                const QString state
                    = NextSaid(announcer, [&] { f.mm1->Item("stateItem")->trigger(); });
                ASSERT_FALSE(state.isEmpty());
                for (const char* doubled : {"！。", "~。", "～。", "!. ", "!.", "。。", ".."})
                    EXPECT_FALSE(state.contains(QString::fromUtf8(doubled))) << state.toStdString();
                const QString title = pellix::ResultTitle(!computerFirst);
                EXPECT_EQ(state.count(title), 1) << state.toStdString();
            }
        }
    }
    pellix::UseLanguage(pellix::Language::Chinese);
    QApplication::processEvents();
}

// The keys on the board start from the row a screen reader said last: after
// a move, after Escape, and when Tab brings them back.
TEST(Accessibility, TheBoardsKeysStartFromTheRowLastSaid)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    f.advstrngrd1->setFocus();
    f.img1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.img1, Qt::Key_Down); // row 2, the first was chosen on Tab
    ASSERT_EQ(f.img1->Choice()->row, 1);
    QTest::keyClick(f.img1, Qt::Key_Escape);
    QTest::keyClick(f.img1, Qt::Key_Up);
    EXPECT_EQ(f.img1->Choice()->row, 0);
    QTest::keyClick(f.img1, Qt::Key_Down);
    QTest::keyClick(f.img1, Qt::Key_Return); // played in row 2
    ASSERT_TRUE(w.Settle());
    QTest::keyClick(f.img1, Qt::Key_Down);
    EXPECT_EQ(f.img1->Choice()->row, 2);
    QTest::keyClick(f.img1, Qt::Key_Tab);
    ASSERT_FALSE(f.img1->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(f.img1->hasFocus());
    EXPECT_EQ(f.img1->Choice()->row, 2);
}

// Return presses a focused button of the main window, as Space does; keys
// that cannot act say why; a setting changed during a game says it waits.
TEST(Accessibility, KeysThatCannotActSayWhyAndReturnPressesButtons)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_TRUE(Activate(&f));
    auto* announcer = f.findChild<pellix::Announcer*>();
    f.btn1->setFocus();
    QTest::keyClick(f.btn1, Qt::Key_Return);
    EXPECT_TRUE(f.Game().HasGame());
    f.btn2->setFocus();
    QTest::keyClick(f.btn2, Qt::Key_Return);
    EXPECT_TRUE(w.form2->isVisible());
    w.form2->close();
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents(); // the new game is said first

    f.img1->setFocus();
    EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(f.img1, Qt::Key_Z, Qt::ControlModifier); }),
              QStringLiteral("没有可以悔的棋"));
    EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(f.img1, Qt::Key_Y, Qt::ControlModifier); }),
              QStringLiteral("没有可以重做的棋"));
    EXPECT_FALSE(f.mm1->Item("continueItem")->isEnabled());
    EXPECT_EQ(f.mm1->Item("continueItem")->toolTip(), QStringLiteral("已是最后一步，直接走棋即可"));

    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("friendOpponentItem")->trigger(); }),
              QStringLiteral("朋友（两人轮流），下一局生效"));
    // Set back, it waits for nothing.
    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("computerOpponentItem")->trigger(); }),
              QString());
    const QString rows = NextSaid(announcer, [&] { w.Choose(f.cbb1, QStringLiteral("4")); });
    EXPECT_EQ(rows, QStringLiteral("4。深度随之改为 9。下一局生效"));
}

// At the end the moves are said first, and the result once, by the result
// panel as it shows.
TEST(Accessibility, TheEndIsSaidOnceAfterTheMoves)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    auto* announcer = f.findChild<pellix::Announcer*>();
    QStringList said;
    QObject::connect(announcer, &pellix::Announcer::said, announcer,
                     [&](const QString& sentence) { said << sentence; });
    std::vector<QString> order;
    QObject::connect(announcer, &pellix::Announcer::said, announcer,
                     [&](const QString&) { order.push_back(QStringLiteral("said")); });
    for (int turn = 0; turn < 40 && !f.Game().IsGameOver(); ++turn) {
        if (f.resultPanel->isVisible())
            break;
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
    }
    ASSERT_TRUE(f.Game().IsGameOver());
    ASSERT_TRUE(f.resultPanel->isVisible());
    ASSERT_FALSE(said.isEmpty());
    const QString last = said.back();
    EXPECT_FALSE(last.contains(pellix::WinnerLine(f.Game()))) << last.toStdString();
    // The result says the score it was counted into.
    EXPECT_EQ(
        f.resultPanel->accessibleDescription(),
        pellix::JoinSentences(pellix::WinnerLine(f.Game()), QStringLiteral("战绩 胜 0 负 1")));
}

// The grid by ear: a key that leaves the cursor says the cell and why, a count
// beyond the row says what it became, and Return that ends an edit plays.
TEST(Accessibility, TheGridIsPlayedByEar)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents(); // the new game is said first
    auto* announcer = f.findChild<pellix::Announcer*>();
    pellix::MoveGridView* grid = f.advstrngrd1;
    {
        // Come by Tab, the cell has a screen reader's focus, not only the table.
        EventLog events;
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(grid->currentIndex(), InputCell(w, 1));
        // Again, with the cell already current: the view tells nothing of it.
        f.btn3->setFocus();
        grid->setFocus(Qt::BacktabFocusReason);
        QApplication::processEvents();
        QStringList focused;
        for (const EventLog::Entry& e : events.entries) {
            if (e.object == grid && e.type == QAccessible::Focus && e.child >= 0)
                focused << Of(grid)->child(e.child)->text(QAccessible::Name);
        }
        ASSERT_FALSE(focused.isEmpty());
        EXPECT_EQ(focused.filter(QStringLiteral("输入 3")), focused);
    }

    struct Key
    {
        Qt::Key key;
        QString said;
    };
    const Key stays[] = {
        {Qt::Key_Up, QStringLiteral("第 1 行，输入 3，已是第一行")},
        {Qt::Key_Left, QStringLiteral("第 1 行，输入 3，只有这一列可以输入")},
        {Qt::Key_Right, QStringLiteral("第 1 行，输入 3，只有这一列可以输入")},
    };
    for (const Key& k : stays)
        EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(grid, k.key); }), k.said);
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(grid, Qt::Key_Down); }),
              QStringLiteral("第 3 行，输入 7，已是最后一行"));

    // 9 into a row of 7 becomes 7, and is said so; that move is refused as
    // taking nothing, so the row is typed again and Return plays at once.
    QTest::keyClick(grid, Qt::Key_9);
    ASSERT_TRUE(Editing(grid));
    pellix::testing::MessageBoxCatcher refusal;
    const QString clamped = NextSaid(
        announcer, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    EXPECT_TRUE(clamped.startsWith(QStringLiteral("最多 7 张，已改为 7"))) << clamped.toStdString();
    EXPECT_EQ(grid->item(2, TForm1::kInputColumn)->text(), QStringLiteral("7"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refusal.texts.isEmpty(); }));
    EXPECT_EQ(f.Game().history.size(), 1u);

    ASSERT_TRUE(Activate(&f)); // the refusal's box had the keys
    grid->setFocus();
    grid->setCurrentIndex(InputCell(w, 3));
    QTest::keyClick(grid, Qt::Key_5);
    ASSERT_TRUE(Editing(grid));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Game().history.size() >= 2; }));
    EXPECT_EQ((*f.Game().history[1])[2], 5);
}

// With the move values shown, a row that holds a winning move says so in its
// name, and turning them on or off is said.
TEST(Accessibility, RowsThatHoldAWinningMoveSaySo)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(4, false); // 3 5 7 9: only the row of 9 holds a winning move
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents();
    auto* announcer = f.findChild<pellix::Announcer*>();
    QAccessibleInterface* board = Of(f.img1);
    const QString marked = QStringLiteral("有必胜走法");
    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("moveValuesItem")->trigger(); }),
              QStringLiteral("已打开显示胜负"));
    ASSERT_EQ(board->childCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(board->child(row)->text(QAccessible::Name).contains(marked), row == 3) << row;
    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("moveValuesItem")->trigger(); }),
              QStringLiteral("已关闭显示胜负"));
    for (int row = 0; row < board->childCount(); ++row)
        EXPECT_FALSE(board->child(row)->text(QAccessible::Name).contains(marked)) << row;
}

// The status bar as a screen reader's status-bar key reads it: the clock's
// time as its text, with no event as it ticks; the hint, and a settings note
// where no hint is, as a named pane.
TEST(Accessibility, TheStatusBarReadsItsHintNoteAndTime)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));

    QAccessibleInterface* clock = Of(f.jvclck1);
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(clock->textInterface(), nullptr);
    EXPECT_TRUE(clock->text(QAccessible::Name).isEmpty()); // read as its text instead
    const auto time = [&] {
        QAccessibleTextInterface* text = clock->textInterface();
        return text->text(0, text->characterCount());
    };
    EXPECT_EQ(time(), QStringLiteral("时钟 ") + f.jvclck1->text());
    {
        EventLog events;
        const QString before = f.jvclck1->text();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.jvclck1->text() != before; }, 2500));
        EXPECT_EQ(time(), QStringLiteral("时钟 ") + f.jvclck1->text());
        for (const EventLog::Entry& e : events.entries)
            EXPECT_NE(e.object, f.jvclck1) << e.type;
    }

    QAccessibleInterface* pane = Of(f.rzstsbr2->hintPane);
    f.mm1->Item("hintItem")->trigger();
    EXPECT_TRUE(f.rzstsbr2->hintPane->isVisible());
    EXPECT_TRUE(pane->text(QAccessible::Name).startsWith(QStringLiteral("提示：")))
        << pane->text(QAccessible::Name).toStdString();
    f.btn1->click();
    w.Choose(f.cbb1, QStringLiteral("5"));
    EXPECT_TRUE(f.rzstsbr2->hintPane->isVisible());
    EXPECT_TRUE(pane->text(QAccessible::Name).contains(QStringLiteral("下一局生效")))
        << pane->text(QAccessible::Name).toStdString();
}
