// The window in English and in Chinese: chosen by the environment at start,
// or switched in the Help menu during a game, with every text following.

#include "language/Language.h"
#include "ShownTexts.h"
#include "UiTestSupport.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QAccessible>
#include <QLabel>

#include <map>

#include <gtest/gtest.h>

using namespace pellix;
using namespace pellix::testing;

namespace {

// Everything of the main window a player meets: its widgets (panels and the
// result panel among them), its menus, the board's words and the table window,
// each text that holds Chinese. The language menu names each language in its
// own words on purpose.
QStringList ChineseIn(const Window& w)
{
    ShownTexts texts = ShownTexts::Of(w.form1.get());
    for (QAction* menu : w.form1->mm1->actions())
        texts.AddAction(QStringLiteral("menu"), menu);
    texts.found << ShownTexts::Of(w.form2).found;
    texts.Add(QStringLiteral("board"), w.form1->img1->Prompt());
    texts.Add(QStringLiteral("board"), w.form1->img1->LineUnderCaption());
    return texts.WithChinese({QStringLiteral("语言 / Language"), QStringLiteral("中文")});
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
    w.form1->mm1->Item("reviewItem")->trigger();
    w.form1->mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    const QString chineseLine = w.form1->img1->LineUnderCaption();
    const QString chineseScore = w.form1->rzstsbr2->scorePane->text();
    EXPECT_EQ(chineseLine, QStringLiteral("电脑从第 1 行拿走 1 张，轮到你了"));
    EXPECT_EQ(chineseScore, QStringLiteral("战绩 胜 0 负 0"));

    Switch(w.form1->mm1->Item("englishItem"));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_TRUE(w.form1->mm1->Item("englishItem")->isChecked());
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

    Switch(w.form1->mm1->Item("chineseItem"));
    EXPECT_EQ(CurrentLanguage(), Language::Chinese);
    EXPECT_TRUE(w.Log().contains(QStringLiteral("Step 3 玩家: 1 4 7"))) << w.Log().toStdString();
    EXPECT_EQ(w.form1->btn1->text(), QStringLiteral("游戏初始化"));
    EXPECT_EQ(w.form1->rzstsbr2->scorePane->text(), chineseScore);
    EXPECT_TRUE(HasChinese(w.form1->img1->LineUnderCaption()));
    EXPECT_TRUE(HasChinese(w.form1->Review()->windowTitle()));
    EXPECT_TRUE(HasChinese(w.form1->Strategy()->windowTitle()));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

namespace {

// How often each object's tooltip was set while it lives: a text set anew
// sends a ToolTipChange, the same or not.
struct ToolTipsSet : QObject
{
    ToolTipsSet() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++times[watched];
        return false;
    }
    std::map<QObject*, int> times;
};

} // namespace

// A change of language sets each text once, however many things follow it: a
// setting's tooltip (with its note while a change waits), a label's, a
// button's, and the status bar's line with the hint.
TEST_F(Languages, ASwitchSetsEachTextOnce)
{
    Window w;
    PlayAMove(w);
    TForm1& f = *w.form1;
    f.mm1->Item("hintItem")->trigger();
    f.rb2->click(); // waits for the next game
    QApplication::processEvents();
    ToolTipsSet set;
    Switch(f.mm1->Item("englishItem"));
    for (QWidget* control : std::initializer_list<QWidget*>{f.rb1, f.rb2, f.rb3, f.cbb1, f.cbb2,
                                                            f.lbl1, f.btn1, f.rzstsbr2->hintPane})
        EXPECT_EQ(set.times[control], 1) << control->objectName().toStdString();
    EXPECT_TRUE(f.rb2->toolTip().contains(QStringLiteral("next game")))
        << f.rb2->toolTip().toStdString();
}

TEST_F(Languages, RefusalsAndTheHintSpeakTheLanguageInUse)
{
    Window w;
    w.NewGame(3, false);
    Switch(w.form1->mm1->Item("englishItem"));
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
    w.form1->mm1->Item("hintItem")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.form1->rzstsbr2->hintPane->toolTip().startsWith(QStringLiteral("Hint: ")))
        << w.form1->rzstsbr2->hintPane->toolTip().toStdString();
    // A hint given before the switch is told again in the new language.
    Switch(w.form1->mm1->Item("chineseItem"));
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
    w.form1->mm1->Item("reviewItem")->trigger();
    w.form1->mm1->Item("strategyItem")->trigger();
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
        {w.form1->mm1->Item("newGameItem")->text(), QStringLiteral("新游戏")},
        {w.form1->mm1->Item("takeBackItem")->text(), QStringLiteral("悔棋")},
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

// A caption longer in English ("Depth") keeps a gap from the list beside it,
// which gives up width at its left; back in Chinese the list is where it was.
TEST_F(Languages, CaptionsKeepClearOfTheirControls)
{
    Window w;
    const QWidget* client = w.form1->centralWidget();
    const auto buddies = [client] {
        std::vector<std::pair<const QLabel*, QRect>> found;
        for (const QLabel* label : client->findChildren<QLabel*>()) {
            if (const QWidget* buddy = label->buddy(); buddy && buddy->x() > label->x())
                found.emplace_back(label, buddy->geometry());
        }
        return found;
    };
    const auto chinese = buddies();
    ASSERT_FALSE(chinese.empty());
    UseLanguage(Language::English);
    QApplication::processEvents();
    for (const auto& [label, place] : buddies()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(place.left(), label->x() + label->sizeHint().width() + 4);
        EXPECT_GE(place.width(), 40);
    }
    UseLanguage(Language::Chinese);
    QApplication::processEvents();
    for (std::size_t i = 0; i < chinese.size(); ++i)
        EXPECT_EQ(buddies()[i].second, chinese[i].second);
}
