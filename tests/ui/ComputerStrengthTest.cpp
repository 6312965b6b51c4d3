// Edit → 电脑水平: four choices with 高手 at start, for the next game, greyed
// between two people; the level named where the game is told; 自动调整 one
// step after two results in a row.

#include "UiTestSupport.h"

#include "a11y/Announcer.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "session/GameTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

using pellix::ComputerLevel;
using pellix::testing::Window;

namespace {

QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << item->text();
    return captions;
}

} // namespace

TEST(ComputerStrength, TheMenuOffersFourLevelsWithExpertAtStart)
{
    Window w;
    TForm1& f = *w.form1;
    EXPECT_EQ(f.mm1->Menu("strengthMenu")->title(), QStringLiteral("电脑水平"));
    EXPECT_EQ(Captions(f.mm1->Menu("strengthMenu")),
              (QStringList{QStringLiteral("入门"), QStringLiteral("中等"), QStringLiteral("高手"),
                           QStringLiteral("自动调整")}));
    EXPECT_TRUE(f.mm1->Item("expertItem")->isChecked());
    f.mm1->Item("beginnerItem")->trigger();
    EXPECT_TRUE(f.mm1->Item("beginnerItem")->isChecked());
    EXPECT_FALSE(f.mm1->Item("expertItem")->isChecked()); // one checked at a time
    f.mm1->Item("expertItem")->trigger();

    // 高手 is the table's computer, and the game names no level.
    w.NewGame(3, false);
    EXPECT_EQ(f.Game().level, ComputerLevel::Expert);
    EXPECT_FALSE(f.img1->accessibleDescription().contains(QStringLiteral("电脑水平")));
}

TEST(ComputerStrength, AChangeCountsFromTheNextGame)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.mm1->Item("beginnerItem")->trigger();
    EXPECT_TRUE(f.mm1->Item("beginnerItem")->toolTip().contains(QStringLiteral("下一局生效")));
    EXPECT_EQ(f.Game().level, ComputerLevel::Expert); // the game under way is played as it began
    f.btn1->click();
    EXPECT_EQ(f.Game().level, ComputerLevel::Beginner);
    EXPECT_FALSE(f.mm1->Item("beginnerItem")->toolTip().contains(QStringLiteral("下一局生效")));
}

TEST(ComputerStrength, TheLevelIsNamedAtTheStartInTheStateAndOnTheResult)
{
    Window w;
    TForm1& f = *w.form1;
    f.mm1->Item("beginnerItem")->trigger();
    w.NewGame(3, false);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(
        f.img1->accessibleDescription(),
        QStringLiteral(
            "新的一局。轮到你了；电脑水平：入门。Step 0 初始 : 3 5 7。规则：拿走最后一张牌的输"))
        << f.img1->accessibleDescription().toStdString();
    EXPECT_TRUE(pellix::StateSentence(f.Game(), f.Session().Seen(), f.Session().Score())
                    .contains(QStringLiteral("电脑水平：入门")));
    ASSERT_TRUE(pellix::testing::PlayToTheEnd(w, pellix::testing::Strategy::Hints));
    ASSERT_TRUE(f.resultPanel->isVisible());
    EXPECT_TRUE(f.resultPanel->winnerLine->text().endsWith(QStringLiteral("\n电脑水平：入门")));
}

TEST(ComputerStrength, BetweenTwoPeopleTheMenuIsGreyedAndSaysWhy)
{
    Window w;
    TForm1& f = *w.form1;
    QAction* opener = f.mm1->Item("strengthMenu");
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_TRUE(f.mm1->WhyNot("strengthMenu").isEmpty());
    f.mm1->Item("friendOpponentItem")->trigger();
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_EQ(opener->toolTip(), QStringLiteral("两人轮流时没有电脑，电脑水平用不上"));
    EXPECT_EQ(opener->statusTip(), opener->toolTip());
    f.mm1->Item("computerOpponentItem")->trigger();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_TRUE(opener->statusTip().isEmpty());
}

// The review tells a weaker level's misses apart from the ones beyond the depth.
TEST(ComputerStrength, TheReviewExplainsMistakesMadeOnPurpose)
{
    // The player gives the win away; a draw of 99 makes the beginner miss it
    // (99 % 100 is above every chance), and draw 0 picks its mistake.
    Window w({99, 0});
    TForm1& f = *w.form1;
    f.mm1->Item("beginnerItem")->trigger();
    w.NewGame(3, false);
    w.Enter({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("5")});
    f.btn3->click();
    ASSERT_TRUE(w.Settle());
    f.mm1->Item("reviewItem")->trigger();
    auto* review = f.findChild<pellix::ReviewWindow*>();
    ASSERT_NE(review, nullptr);
    auto* note = review->findChild<QLabel*>(QStringLiteral("depthNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QStringLiteral("电脑水平是“入门”：它有 1 步失误是有意走错，给你留了机会。"));
}

// By ear: a level chosen during a game is said with its note, and the greyed
// menu met between two people says why.
TEST(ComputerStrength, HeardAsChosenAndAsGreyed)
{
    Window w;
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    const auto nextSaid = [announcer](const std::function<void()>& act) {
        QSignalSpy said(announcer, &pellix::Announcer::said);
        act();
        return said.wait(2000) ? said.takeLast().at(0).toString() : QString();
    };
    w.NewGame(3, false);
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents(); // the new game is said first
    EXPECT_EQ(nextSaid([&] { f.mm1->Item("beginnerItem")->trigger(); }),
              QStringLiteral("入门，下一局生效"));
    EXPECT_EQ(nextSaid([&] { f.mm1->Item("friendOpponentItem")->trigger(); }),
              QStringLiteral("朋友（两人轮流），下一局生效"));
    EXPECT_EQ(nextSaid([&] { f.mm1->Item("strengthMenu")->hover(); }),
              QStringLiteral("两人轮流时没有电脑，电脑水平用不上"));
}
