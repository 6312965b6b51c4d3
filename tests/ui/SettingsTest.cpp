// The settings of a game (rows, depth, mode, who opens): each says what it
// does, and one changed during a game says it takes effect with the next.

#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <initializer_list>

using pellix::testing::Window;

// Settings say what they mean when the pointer rests on them.
TEST(Settings, EachSaysWhatItDoes)
{
    Window w;
    TForm1& f = *w.form1;
    for (QWidget* control : std::initializer_list<QWidget*>{f.lbl1, f.cbb1, f.lbl2, f.cbb2, f.rb1,
                                                            f.rb2, f.rb3, f.rb4})
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    EXPECT_EQ(f.cbb2->toolTip(),
              QStringLiteral("电脑只认识每行不超过这么多张牌的局面；"
                             "深度不小于最多的一行时，电脑从不失误"));
    EXPECT_NE(f.rb1->toolTip(), f.rb2->toolTip());
    EXPECT_NE(f.rb3->toolTip(), f.rb4->toolTip());
}

// A setting changed while a game is on says, in its tooltip and in the status
// bar, that it takes effect with "游戏初始化"; set back, or once a game starts
// with it, it says nothing more.
TEST(Settings, AChangeDuringAGameSaysItTakesEffectNextGame)
{
    Window w;
    TForm1& f = *w.form1;
    const QString rowsTip = f.cbb1->toolTip();
    w.Choose(f.cbb1, QStringLiteral("5")); // no game yet: nothing to say
    EXPECT_FALSE(f.rzstsbr2->hintPane->isVisible());
    w.NewGame(3, false);
    w.Choose(f.cbb1, QStringLiteral("7"));
    EXPECT_TRUE(f.cbb1->toolTip().startsWith(rowsTip));
    EXPECT_TRUE(f.cbb1->toolTip().contains(QStringLiteral("下一局生效")));
    EXPECT_TRUE(f.cbb1->toolTip().contains(QStringLiteral("游戏初始化")));
    EXPECT_TRUE(f.rzstsbr2->hintPane->isVisible());
    EXPECT_TRUE(f.rzstsbr2->hintPane->accessibleName().contains(QStringLiteral("下一局生效")));
    EXPECT_FALSE(f.rzfldsts1->isVisible());
    f.rb3->click(); // the computer to open, too
    EXPECT_TRUE(f.rb3->toolTip().contains(QStringLiteral("下一局生效")));
    // A hint takes the pane while it holds; the note comes back after it.
    f.mm1->Item("hintItem")->trigger();
    EXPECT_TRUE(f.rzstsbr2->hintPane->accessibleName().startsWith(QStringLiteral("提示")));
    w.Choose(f.cbb1, QStringLiteral("3"));
    f.rb4->click(); // both set back
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    f.btn1->click();
    EXPECT_FALSE(f.rzstsbr2->hintPane->isVisible());
    w.Choose(f.cbb1, QStringLiteral("4"));
    f.btn1->click(); // the next game starts with it
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    EXPECT_FALSE(f.rzstsbr2->hintPane->isVisible());
    EXPECT_TRUE(f.rzfldsts1->isVisible());
}

// The note says only what is true: a setting set back leaves none and gives
// the author's panes back, the depth that followed the rows is marked with
// them, and 对手 and 规则 are noted as the controls are.
TEST(Settings, TheNoteGoesWhenASettingIsSetBack)
{
    Window w;
    TForm1& f = *w.form1;
    const QString rowsTip = f.cbb1->toolTip();
    const QString depthTip = f.cbb2->toolTip();
    const auto noted = [&f] {
        return f.rzstsbr2->hintPane->isVisible()
            && f.rzstsbr2->hintPane->accessibleName().contains(QStringLiteral("下一局生效"))
            && !f.rzfldsts1->isVisible();
    };
    w.NewGame(3, false); // the standard mode: the depth follows the rows
    w.Choose(f.cbb1, QStringLiteral("5"));
    ASSERT_EQ(f.cbb2->currentText(), QStringLiteral("11"));
    EXPECT_TRUE(f.cbb2->toolTip().startsWith(depthTip));
    EXPECT_TRUE(f.cbb2->toolTip().contains(QStringLiteral("下一局生效")));
    EXPECT_TRUE(noted());
    w.Choose(f.cbb1, QStringLiteral("3"));
    ASSERT_EQ(f.cbb2->currentText(), QStringLiteral("7"));
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    EXPECT_EQ(f.cbb2->toolTip(), depthTip);
    EXPECT_FALSE(noted());
    EXPECT_TRUE(f.rzfldsts1->isVisible());

    const std::pair<QAction*, QAction*> menuSettings[] = {
        {f.mm1->Item("friendOpponentItem"), f.mm1->Item("computerOpponentItem")},
        {f.mm1->Item("lastCardWinsItem"), f.mm1->Item("lastCardLosesItem")},
        {f.mm1->Item("beginnerItem"), f.mm1->Item("expertItem")},
        {f.mm1->Item("adaptiveItem"), f.mm1->Item("expertItem")},
    };
    for (const auto& [changed, back] : menuSettings) {
        SCOPED_TRACE(changed->objectName().toStdString());
        changed->trigger();
        EXPECT_TRUE(noted());
        EXPECT_TRUE(changed->toolTip().contains(QStringLiteral("下一局生效")));
        back->trigger();
        EXPECT_FALSE(noted());
        EXPECT_FALSE(changed->toolTip().contains(QStringLiteral("下一局生效")));
        EXPECT_TRUE(f.rzfldsts1->isVisible());
    }
}
