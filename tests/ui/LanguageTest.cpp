// The window in English and in Chinese: chosen by the environment at start,
// or switched in the Help menu during a game, with every text following.

#include "language/Language.h"
#include "UiTestSupport.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace pellix;
using namespace pellix::testing;

namespace {

// The language menu names each language in its own words on purpose.
bool SpeaksEveryLanguage(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->objectName() == QLatin1String("languageMenu"))
            return true;
    }
    return false;
}

// Every text a player sees or hears from the windows under root that holds a
// Chinese character, each as "where: text".
class ChineseFinder
{
public:
    QStringList found;

    void Widget(QWidget* widget)
    {
        if (!widget->isVisible() || SpeaksEveryLanguage(widget))
            return;
        const QString where
            = widget->metaObject()->className() + QLatin1Char(' ') + widget->objectName();
        Check(where + QStringLiteral(" title"),
              widget->isWindow() ? widget->windowTitle() : QString());
        Check(where + QStringLiteral(" tooltip"), widget->toolTip());
        Check(where + QStringLiteral(" status tip"), widget->statusTip());
        Accessible(where, QAccessible::queryAccessibleInterface(widget), 0);
        if (auto* label = qobject_cast<QLabel*>(widget))
            Check(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Check(where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Check(where, group->title());
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                Check(where, list->itemText(i));
        }
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            Check(where, text->toPlainText());
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            Check(where, text->toPlainText());
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            Model(where, view->model());
        for (QAction* action : widget->actions())
            Action(where, action);
        for (QObject* child : widget->children()) {
            if (auto* childWidget = qobject_cast<QWidget*>(child))
                Widget(childWidget);
        }
    }

    void Action(const QString& where, QAction* action)
    {
        if (SpeaksEveryLanguage(action) || action->objectName() == QLatin1String("languageMenu"))
            return;
        const QString name = where + QStringLiteral(" > ") + action->objectName();
        Check(name, action->text());
        Check(name + QStringLiteral(" tooltip"), action->toolTip());
        Check(name + QStringLiteral(" status tip"), action->statusTip());
        if (QMenu* menu = action->menu()) {
            for (QAction* item : menu->actions())
                Action(name, item);
        }
    }

private:
    void Check(const QString& where, const QString& text)
    {
        if (HasChinese(text))
            found << where + QStringLiteral(": ") + text;
    }

    void Accessible(const QString& where, QAccessibleInterface* node, int depth)
    {
        if (!node || depth > 2)
            return;
        Check(where + QStringLiteral(" accessible name"), node->text(QAccessible::Name));
        Check(where + QStringLiteral(" accessible description"),
              node->text(QAccessible::Description));
        // The widgets are walked on their own; their parts (cells, items) here.
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child && !child->object())
                Accessible(where, child, depth + 1);
        }
    }

    void Model(const QString& where, const QAbstractItemModel* model)
    {
        if (!model)
            return;
        for (Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
            const int count = side == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int i = 0; i < count; ++i) {
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole})
                    Check(where + QStringLiteral(" heading"),
                          model->headerData(i, side, role).toString());
            }
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                 Qt::AccessibleDescriptionRole})
                    Check(where + QStringLiteral(" cell"), cell.data(role).toString());
            }
        }
    }
};

// Everything of the main window a player meets: its widgets (panels and the
// result panel among them), its menus, the board's words and the table window.
QStringList ChineseIn(const Window& w)
{
    ChineseFinder finder;
    finder.Widget(w.form1.get());
    for (QAction* menu : w.form1->mm1->actions())
        finder.Action(QStringLiteral("menu"), menu);
    finder.Widget(w.form2);
    const BoardView* board = w.form1->img1;
    for (const QString& text : {board->Prompt(), board->LineUnderCaption()}) {
        if (HasChinese(text))
            finder.found << QStringLiteral("board: ") + text;
    }
    return finder.found;
}

// Plays the opening of a game against the computer, which answers: 3 5 7, the
// player leaves 2 in row 1.
void PlayAMove(Window& w)
{
    w.NewGame(3, false);
    w.Type(1, QStringLiteral("2"));
    w.form1->btn3->click();
    ASSERT_TRUE(w.Settle());
    ASSERT_EQ(w.form1->Game().history.size(), 3u);
}

// Restores the language the other tests are written for.
class Languages : public ::testing::Test
{
protected:
    void TearDown() override
    {
        UseLanguage(Language::Chinese);
        QApplication::processEvents();
    }
    static void Switch(QAction* item)
    {
        item->trigger();
        // The widgets hear of the change as a posted event.
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(Languages, TheDesktopsLanguageIsFollowed)
{
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> environment;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::Chinese},
        {{{"LANG", "C"}}, Language::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        // The first that is set decides, in the order gettext reads them.
        {{{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}}, Language::Chinese},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "en_IE.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Chinese},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        QString shown;
        for (const auto& [name, value] : c.environment) {
            environment.insert(QLatin1String(name), QLatin1String(value));
            shown += QStringLiteral("%1=%2 ").arg(QLatin1String(name), QLatin1String(value));
        }
        EXPECT_EQ(LanguageFromEnvironment(environment), c.expected) << shown.toStdString();
    }
}

TEST_F(Languages, SwitchingDuringAGameAndBackChangesEveryView)
{
    Window w;
    PlayAMove(w);
    w.form1->mm1->reviewItem->trigger();
    w.form1->mm1->strategyItem->trigger();
    QApplication::processEvents();
    const QString chineseLine = w.form1->img1->LineUnderCaption();
    const QString chineseScore = w.form1->rzstsbr2->scorePane->text();
    EXPECT_EQ(chineseLine, QStringLiteral("电脑从第 1 行拿走 1 张，轮到你了"));
    EXPECT_EQ(chineseScore, QStringLiteral("战绩 胜 0 负 0"));

    Switch(w.form1->mm1->englishItem);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_TRUE(w.form1->mm1->englishItem->isChecked());
    EXPECT_EQ(w.form1->img1->LineUnderCaption(),
              QStringLiteral("The computer took 1 card from row 1. Your turn"));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->text(), QStringLiteral("Score: won 0, lost 0"));
    EXPECT_EQ(w.form1->btn1->text(), QStringLiteral("Start Game"));
    // The captions grow for the longer English words, as they did for the Chinese.
    for (const QLabel* caption : {w.form1->lbl1, w.form1->lbl2, w.form1->lbl3})
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    EXPECT_EQ(w.form1->Review()->windowTitle(), QStringLiteral("Review"));
    // The log's lines from here on, and Qt's own words, are English too.
    w.Type(2, QStringLiteral("4"));
    w.form1->btn3->click();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Log().contains(QStringLiteral("Step 3 Player: 1 4 7"))) << w.Log().toStdString();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    // What was said before the switch stays as it was said, until the next news.
    const QWidget* announcer = w.form1->findChild<QWidget*>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [announcer] {
            return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(announcer))
                ->text(QAccessible::Name)
                .contains(QStringLiteral("Step 4"));
        },
        3000));
    EXPECT_EQ(ChineseIn(w), QStringList());

    Switch(w.form1->mm1->chineseItem);
    EXPECT_EQ(CurrentLanguage(), Language::Chinese);
    EXPECT_TRUE(w.Log().contains(QStringLiteral("Step 3 玩家: 1 4 7"))) << w.Log().toStdString();
    EXPECT_EQ(w.form1->btn1->text(), QStringLiteral("游戏初始化"));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->text(), chineseScore);
    EXPECT_TRUE(HasChinese(w.form1->img1->LineUnderCaption()));
    EXPECT_TRUE(HasChinese(w.form1->Review()->windowTitle()));
    EXPECT_TRUE(HasChinese(w.form1->Strategy()->windowTitle()));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

TEST_F(Languages, RefusalsAndTheHintSpeakTheLanguageInUse)
{
    Window w;
    w.NewGame(3, false);
    Switch(w.form1->mm1->englishItem);
    {
        MessageBoxCatcher boxes;
        w.Type(1, QStringLiteral("2"));
        w.Type(2, QStringLiteral("4"));
        w.form1->btn3->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
        EXPECT_EQ(boxes.texts.front(),
                  QStringLiteral("You can lower only one row at a time. Please change what you "
                                 "entered."));
    }
    w.form1->mm1->hintItem->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.form1->rzstsbr2->hintPane->toolTip().startsWith(QStringLiteral("Hint: ")))
        << w.form1->rzstsbr2->hintPane->toolTip().toStdString();
    // A hint given before the switch is told again in the new language.
    Switch(w.form1->mm1->chineseItem);
    EXPECT_TRUE(w.form1->rzstsbr2->hintPane->toolTip().startsWith(QStringLiteral("提示：")));
}

// Run by CTest with the desktop's language set (PELLIX_TEST_EXPECT_LANGUAGE
// says which), through the window's start-up as a player meets it.
TEST(LanguageByEnvironment, EnglishLeavesNoChineseAfterAMove)
{
    if (qgetenv("PELLIX_TEST_EXPECT_LANGUAGE") != "en")
        GTEST_SKIP() << "run with LANG=en_US.UTF-8 and PELLIX_TEST_EXPECT_LANGUAGE=en";
    ASSERT_EQ(CurrentLanguage(), Language::English);
    Window w;
    EXPECT_EQ(ChineseIn(w), QStringList());
    PlayAMove(w);
    w.form1->mm1->reviewItem->trigger();
    w.form1->mm1->strategyItem->trigger();
    w.form1->btn2->click();
    QApplication::processEvents();
    EXPECT_EQ(ChineseIn(w), QStringList());
    // To the end of the game, for the result panel and the log's last lines.
    while (!w.form1->Game().IsGameOver()) {
        w.TakeOneFromFirstRow();
        ASSERT_TRUE(w.Settle());
    }
    QApplication::processEvents();
    EXPECT_EQ(ChineseIn(w), QStringList());
}

TEST(LanguageByEnvironment, ChineseKeepsEveryTextAsWritten)
{
    if (qgetenv("PELLIX_TEST_EXPECT_LANGUAGE") != "zh")
        GTEST_SKIP() << "run with LANG=C or zh_CN.UTF-8 and PELLIX_TEST_EXPECT_LANGUAGE=zh";
    ASSERT_EQ(CurrentLanguage(), Language::Chinese);
    Window w;
    const std::pair<QString, QString> captions[] = {
        {w.form1->lbl1->text(), QStringLiteral("行数")},
        {w.form1->lbl2->text(), QStringLiteral("深度")},
        {w.form1->grp1->title(), QStringLiteral("模式")},
        {w.form1->rb1->text(), QStringLiteral("标准模式")},
        {w.form1->rb2->text(), QStringLiteral("一般模式")},
        {w.form1->grp2->title(), QStringLiteral("次序")},
        {w.form1->rb3->text(), QStringLiteral("电脑先下")},
        {w.form1->rb4->text(), QStringLiteral("玩家先下")},
        {w.form1->btn1->text(), QStringLiteral("游戏初始化")},
        {w.form1->btn2->text(), QStringLiteral("必胜秘籍")},
        {w.form1->btn3->text(), QStringLiteral("输入")},
        {w.form1->lbl3->text(), QStringLiteral("Step")},
        {w.form1->windowTitle(), QStringLiteral("Pellix (by Dr. Orvane) (20180920)")},
        {w.form1->mniAbout2->text(), QStringLiteral("About")},
        {w.form1->mniDonationvelmorcom1->text(), QStringLiteral("Donation(捐助 velmor.com)")},
        {w.form1->mniHowtouse1->text(), QStringLiteral("How to play?")},
        {w.form1->mniwwwvelmorcom1->text(), QStringLiteral("访问 www.velmor.com")},
        {w.form1->mm1->newGameItem->text(), QStringLiteral("新游戏")},
        {w.form1->mm1->takeBackItem->text(), QStringLiteral("悔棋")},
        {w.form2->windowTitle(), QStringLiteral("必胜秘籍")},
    };
    for (const auto& [shown, written] : captions)
        EXPECT_EQ(shown, written);
    MessageBoxCatcher boxes;
    w.NewGame(3, false);
    w.Type(1, QStringLiteral("3"));
    w.form1->btn3->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts.front(), QStringLiteral("请输入与上一步不同的数据!!"));
    w.Type(1, QStringLiteral("0"));
    w.form1->btn3->click();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Log().startsWith(
        QStringLiteral("Step 0 初始 : 3 5 7 \nStep 1 玩家: 0 5 7 \nStep 2 电脑: ")))
        << w.Log().toStdString();
    EXPECT_TRUE(w.form1->img1->LineUnderCaption().startsWith(QStringLiteral("电脑从第 ")));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->text(), QStringLiteral("战绩 胜 0 负 0"));
}
