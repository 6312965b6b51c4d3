// By ear, nothing lost: no stop the eye cannot see, every part of a panel
// reached by the keys, each thing said once and in the order it happened, and
// what the screen shows said too.

#include "AccessibilityChecks.h"
#include "UiTestSupport.h"

#include "About.h"
#include "DonationForm.h"
#include "language/Language.h"
#include "panels/GameFlowStrip.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "session/GameTexts.h"
#include "widgets/LinkLabel.h"
#include "widgets/ReadingText.h"

#include <QAccessible>
#include <QAction>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using pellix::testing::Activate;
using pellix::testing::Of;
using pellix::testing::Window;

namespace {

// Every node under node: none is missing or broken (a screen reader that walks
// the tree for the status bar stops at such a one), and every page tab list is
// one the eye sees in the window.
void ExpectWholeAndInSight(QAccessibleInterface* node, const QRect& window, const QString& path)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString at = path + QLatin1Char('/') + QString::number(i);
        ASSERT_TRUE(child && child->isValid()) << at.toStdString();
        if (child->role() == QAccessible::PageTabList) {
            EXPECT_FALSE(child->state().invisible) << at.toStdString();
            EXPECT_TRUE(window.intersects(child->rect())) << at.toStdString();
        }
        ExpectWholeAndInSight(child, window,
                              at + QLatin1Char(':') + child->text(QAccessible::Name));
    }
}

// The widgets Tab stops on, once round the ring from the first button.
QList<QWidget*> TabRing(TForm1& f)
{
    QList<QWidget*> ring;
    f.btn1->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == f.btn1)
            break;
        ring << now;
    }
    return ring;
}

// A game with a move played and seen, the keys in the window, and the panel
// of that menu item open.
bool OpenAfterAMove(Window& w, const char* panelItem)
{
    w.NewGame(3, false);
    if (!Activate(w.form1.get()))
        return false;
    w.TakeOneFromFirstRow();
    if (!w.Settle())
        return false;
    w.form1->mm1->Item(panelItem)->trigger();
    QApplication::processEvents();
    return true;
}

} // namespace

// Once both panels were open, tabbed together, and one or both closed, what Qt
// leaves of their tab bar is neither a Tab stop nor in the accessible tree.
TEST(ByEar, NoTabBarLeftBehindWhenPanelsClose)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    const auto check = [&](const char* stage) {
        SCOPED_TRACE(stage);
        QApplication::processEvents();
        const QRect window(f.mapToGlobal(QPoint(0, 0)), f.size());
        ExpectWholeAndInSight(Of(&f), window, QStringLiteral("Form1"));
        for (QWidget* stop : TabRing(f)) {
            if (auto* bar = qobject_cast<QTabBar*>(stop)) {
                EXPECT_TRUE(
                    bar->isVisible()
                    && window.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())))
                    << "a tab bar out of sight stops Tab";
            }
        }
    };
    check("both open");
    f.Strategy()->close();
    check("the strategy closed");
    f.Review()->close();
    check("both closed");
    f.mm1->Item("strategyItem")->trigger();
    check("the strategy alone");
    f.mm1->Item("reviewItem")->trigger();
    check("both again");
    // Open together, the tab bar is there to be seen and used.
    const QList<QTabBar*> bars = f.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(),
                            [](QTabBar* bar) { return bar->isVisible() && bar->count() == 2; }));
}

// Escape closes a panel and the keys go back where they were: from the
// strategy opened over the review, to the review; from the review, to the board.
TEST(ByEar, EscapeFromPanelsGoesBackWhereTheKeysWere)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.img1->setFocus(Qt::TabFocusReason);
    f.mm1->Item("reviewItem")->trigger();
    ASSERT_TRUE(f.Review()->isAncestorOf(QApplication::focusWidget()));
    QWidget* inReview = QApplication::focusWidget();
    f.mm1->Item("strategyItem")->trigger();
    ASSERT_TRUE(f.Strategy()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(f.Strategy()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), inReview);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(f.Review()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.img1);

    // Closed the other way round, the keys skip the panel that went.
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    f.Review()->close();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.img1);
}

// A move is said before the row the keys moved to from the row it emptied, and
// a new game before the row the keys stand on when 再来一局 hands them back.
TEST(ByEar, AMoveIsSaidBeforeTheRowsItChanged)
{
    Window w({0, 0, 0, 0});
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents();
    pellix::testing::AccessibleEvents events;
    f.img1->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    // Row 1 emptied by the keys: they stand on row 2 after the computer's answer.
    for (int i = 0; i < 4 && !(f.img1->Choice() && f.img1->Choice()->keep == 0); ++i) {
        QTest::keyClick(f.img1, Qt::Key_Left);
        QTest::qWait(20);
    }
    ASSERT_EQ(f.img1->Choice(), (pellix::Move{0, 0}));
    events.entries.clear();
    QTest::keyClick(f.img1, Qt::Key_Return);
    ASSERT_TRUE(w.Settle());
    QTest::qWait(50);
    QStringList heard = events.Heard(announcer);
    ASSERT_GE(heard.size(), 2) << heard.join(" | ").toStdString();
    EXPECT_TRUE(heard[0].startsWith(QStringLiteral("你从第 1 行拿走 3 张")))
        << heard[0].toStdString();
    EXPECT_TRUE(heard[1].startsWith(QStringLiteral("[第 2 行"))) << heard[1].toStdString();
    EXPECT_EQ(heard.size(), 2) << heard.join(" | ").toStdString();

    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::Hints));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.resultPanel->playAgainButton->hasFocus(); }));
    QTest::qWait(50);
    events.entries.clear();
    QTest::keyClick(f.resultPanel->playAgainButton, Qt::Key_Return);
    ASSERT_TRUE(w.Settle());
    QTest::qWait(50);
    heard = events.Heard(announcer);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_TRUE(heard[0].startsWith(QStringLiteral("新的一局"))) << heard.join(" | ").toStdString();
    EXPECT_EQ(heard.filter(QStringLiteral("新的一局")).size(), 1)
        << heard.join(" | ").toStdString();
}

// What the screen shows is said too: the rule at every new game and by
// Ctrl+I, the start of a game the computer opens, the score with the result,
// and a game left unfinished for a new one.
TEST(ByEar, WhatTheScreenShowsIsSaid)
{
    Window w({0, 0, 0, 0, 0, 0});
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    ASSERT_TRUE(Activate(&f));
    pellix::testing::Sayings said(announcer);
    // The computer opens: the board, read as the keys come to it, starts
    // with the new game, its rule and start, then the computer's move.
    w.NewGame(3, true);
    ASSERT_TRUE(w.Settle());
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), f.img1);
    const QString board = f.img1->accessibleDescription();
    EXPECT_TRUE(board.startsWith(
        QStringLiteral("新的一局。Step 0 初始 : 3 5 7。规则：拿走最后一张牌的输。电脑从第")))
        << board.toStdString();
    EXPECT_EQ(said.Joined().count(QStringLiteral("电脑从第")), 0) << said.Joined().toStdString();

    // Ctrl+I names the usual rule too.
    const QString state
        = pellix::testing::NextSaid(announcer, [&] { f.mm1->Item("stateItem")->trigger(); });
    EXPECT_TRUE(state.contains(QStringLiteral("规则：拿走最后一张牌的输"))) << state.toStdString();

    // Left after a move for a new one, under the other rule: 未完 and the rule said.
    said.Clear();
    f.mm1->Item("lastCardWinsItem")->trigger();
    f.advstrngrd1->setFocus();
    w.TakeOneFromFirstRow();
    ASSERT_TRUE(w.Settle());
    f.btn1->click();
    ASSERT_TRUE(w.Settle());
    QTest::qWait(20);
    const QString news = said.Joined() + f.img1->accessibleDescription();
    EXPECT_TRUE(news.contains(QStringLiteral("上一局未完：战绩 胜 0 负 0 未完 1")))
        << news.toStdString();
    EXPECT_TRUE(news.contains(QStringLiteral("规则：拿走最后一张牌的赢"))) << news.toStdString();

    // The end says the score it counted.
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    EXPECT_TRUE(f.resultPanel->accessibleDescription().contains(QStringLiteral("战绩 胜")))
        << f.resultPanel->accessibleDescription().toStdString();
    // A screen reader reads the alert's labels: the winner line's has the score.
    const QString line = pellix::testing::Name(f.resultPanel->winnerLine);
    EXPECT_TRUE(line.startsWith(f.resultPanel->winnerLine->text())) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("战绩 胜"))) << line.toStdString();
}

// The boxes that only tell are alerts, whose every label a screen reader
// reads in order; the links the keys reach are told as links, by their text.
TEST(ByEar, TheBoxesAreReadWholeAndTheirLinksAsLinks)
{
    Window w;
    TAboutBox about(w.form1.get());
    TDonationBox donation(w.form1.get());
    EXPECT_EQ(Of(&about)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Of(&donation)->role(), QAccessible::AlertMessage);
    for (pellix::LinkLabel* link : {about.lbl6, about.lbl11, about.lbl9, donation.lbl11}) {
        EXPECT_EQ(Of(link)->role(), QAccessible::Link) << link->objectName().toStdString();
        EXPECT_EQ(pellix::testing::Name(link), link->text());
        EXPECT_TRUE(Of(link)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // Lit up by the mouse only, "欢迎关注：" is a text.
    EXPECT_EQ(Of(about.lbl5)->role(), QAccessible::StaticText);
    EXPECT_EQ(pellix::testing::Name(about.lbl5), about.lbl5->text());
}

// A key that does nothing says why: the board's at its ends and on a finished
// game, the strip's at its ends, the review's key closing it, an arrow past
// the last radio button.
TEST(ByEar, AKeyThatDoesNothingSaysWhy)
{
    Window w({0, 0, 0, 0});
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    const auto say = [&](QWidget* widget, Qt::Key key) {
        QTest::qWait(50); // what went before is said
        return pellix::testing::NextSaid(announcer, [&] { QTest::keyClick(widget, key); });
    };
    f.img1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.img1, Qt::Key_Home); // the keys on the first row
    EXPECT_EQ(say(f.img1, Qt::Key_Up), QStringLiteral("已是第一行"));
    EXPECT_EQ(say(f.img1, Qt::Key_Home), QStringLiteral("已是第一行"));
    QTest::keyClick(f.img1, Qt::Key_End);
    EXPECT_EQ(f.img1->Choice()->row, 2);
    EXPECT_EQ(say(f.img1, Qt::Key_Down), QStringLiteral("已是最后一行"));

    f.rb4->setFocus();
    EXPECT_EQ(say(f.rb4, Qt::Key_Down), QStringLiteral("已是最后一项"));

    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    f.img1->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Left})
        EXPECT_EQ(say(f.img1, key), QStringLiteral("这局已经结束"));

    f.mm1->Item("reviewItem")->trigger();
    pellix::GameFlowStrip* strip = f.Review()->flowStrip;
    strip->setFocus();
    QTest::qWait(50);
    EXPECT_EQ(say(strip, Qt::Key_Right), QStringLiteral("已是最后一步"));
    QTest::keyClick(strip, Qt::Key_Home);
    EXPECT_EQ(say(strip, Qt::Key_Left), QStringLiteral("已是第一步"));
    QTest::qWait(50);
    EXPECT_EQ(pellix::testing::NextSaid(announcer, [&] { f.mm1->Item("reviewItem")->trigger(); }),
              QStringLiteral("复盘已关闭"));
}

// 再说一遍 says the last news in the language in use.
TEST(ByEar, SayAgainSpeaksTheLanguageInUse)
{
    Window w;
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QTest::qWait(20);
    pellix::UseLanguage(pellix::Language::English);
    QCoreApplication::processEvents();
    const QString again
        = pellix::testing::NextSaid(announcer, [&] { f.mm1->Item("repeatItem")->trigger(); });
    pellix::UseLanguage(pellix::Language::Chinese);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pellix::testing::HasChinese(again)) << again.toStdString();
    EXPECT_TRUE(again.contains(QStringLiteral("Step 0"))) << again.toStdString();
}

// Looking back, the hint brings the game back and is said.
TEST(ByEar, TheHintIsSaidFromAStepLookedBackAt)
{
    Window w;
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    w.TakeOneFromFirstRow();
    ASSERT_TRUE(w.Settle());
    w.Choose(f.cbb3, QStringLiteral("Step 1"));
    f.img1->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    pellix::testing::Sayings said(announcer);
    f.mm1->Item("hintItem")->trigger();
    QTest::qWait(100);
    EXPECT_TRUE(said.Joined().contains(QStringLiteral("提示："))) << said.Joined().toStdString();
}

// Down goes through every line of the rules as the screen shows it, the
// last paragraph's too, on into the position; Up from there comes back to the
// rules' last line. In both languages, at a narrow and a wide panel.
TEST(ByEar, EveryLineOfTheRulesIsReachedByTheArrows)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_TRUE(OpenAfterAMove(w, "strategyItem"));
    pellix::StrategyWindow* strategy = f.Strategy();
    for (const pellix::Language language : {pellix::Language::Chinese, pellix::Language::English}) {
        pellix::UseLanguage(language);
        QApplication::processEvents();
        for (const int width : {220, 400}) {
            SCOPED_TRACE(width);
            strategy->rules->FitWidth(width);
            strategy->rules->setFocus(Qt::OtherFocusReason);
            strategy->rules->moveCursor(QTextCursor::Start);
            int lines = 0;
            for (QTextBlock block = strategy->rules->document()->begin(); block.isValid();
                 block = block.next())
                lines += block.layout()->lineCount();
            ASSERT_GT(lines, 10);
            // Each Down a line further, till the last; one more to the position.
            for (int line = 1; line < lines; ++line) {
                const int before = strategy->rules->textCursor().position();
                QTest::keyClick(strategy->rules, Qt::Key_Down);
                ASSERT_EQ(QApplication::focusWidget(), strategy->rules) << "line " << line;
                ASSERT_GT(strategy->rules->textCursor().position(), before) << "line " << line;
            }
            EXPECT_TRUE(strategy->rules->OnLastLine());
            QTest::keyClick(strategy->rules, Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), strategy->position);
            QTest::keyClick(strategy->position, Qt::Key_Up);
            EXPECT_EQ(QApplication::focusWidget(), strategy->rules);
            EXPECT_TRUE(strategy->rules->OnLastLine());
            // Up again reads the line above, in the rules.
            QTest::keyClick(strategy->rules, Qt::Key_Up);
            EXPECT_EQ(QApplication::focusWidget(), strategy->rules);
            EXPECT_FALSE(strategy->rules->OnLastLine());
        }
    }
    pellix::UseLanguage(pellix::Language::Chinese);
}

// Texts read by line break between phrases: in Chinese after a mark that ends
// one (a phrase longer than the line aside), in English between words; the
// rules' words that the issue heard broken stay on one line.
TEST(ByEar, TextsBreakBetweenPhrases)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.mm1->Item("reviewItem")->trigger();
    f.mm1->Item("strategyItem")->trigger();
    QApplication::processEvents();
    for (const pellix::Language language : {pellix::Language::Chinese, pellix::Language::English}) {
        pellix::UseLanguage(language);
        QApplication::processEvents();
        const bool chinese = language == pellix::Language::Chinese;
        for (pellix::ReadingText* text :
             {f.Strategy()->rules, f.Strategy()->position, f.Review()->legend}) {
            for (const int width : {200, 260, 330, 430}) {
                text->FitWidth(width);
                for (QTextBlock block = text->document()->begin(); block.isValid();
                     block = block.next()) {
                    const QString line = block.text();
                    const QTextLayout* layout = block.layout();
                    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                        const int start = layout->lineAt(i).textStart();
                        const int end = layout->lineAt(i + 1).textStart();
                        const QString at = text->objectName() + QStringLiteral(" at ")
                            + QString::number(width) + QStringLiteral(": ")
                            + line.mid(start, end - start) + QStringLiteral(" | ") + line.mid(end);
                        if (chinese && !pellix::testing::HasChinese(line.mid(start, end - start)))
                            continue; // the rows in binary
                        bool phraseInLine = false;
                        for (int p = start + 1; p < end; ++p)
                            phraseInLine
                                = phraseInLine || pellix::ReadingText::StartsAPhrase(line, p);
                        const bool atPhrase = pellix::ReadingText::StartsAPhrase(line, end)
                            || line[end - 1] == QChar::LineSeparator;
                        if (chinese)
                            EXPECT_TRUE(atPhrase || !phraseInLine) << at.toStdString();
                        else
                            EXPECT_TRUE(line[end - 1].isSpace() || line[end].isSpace()
                                        || line[end - 1] == QChar::LineSeparator)
                                << at.toStdString();
                    }
                }
            }
            // What it says stays as written.
            EXPECT_FALSE(text->Text().contains(QChar::LineSeparator));
        }
    }
    pellix::UseLanguage(pellix::Language::Chinese);
    QApplication::processEvents();
    for (const int width : {300, 360, 420, 480}) {
        f.Strategy()->rules->FitWidth(width);
        const QString shown = f.Strategy()->rules->toPlainText();
        for (const QString& words :
             {QStringLiteral("轮到的一方必须拿走它。"), QStringLiteral("拿走最后一张牌的一方输。")})
            EXPECT_TRUE(shown.contains(words)) << width << " " << shown.toStdString();
    }
}

// Where a phrase ends, a line may start; never inside one, nor before a closing mark.
TEST(ByEar, WherePhrasesEnd)
{
    struct Case
    {
        const char16_t* text;
        int index;
        bool starts;
    };
    const Case cases[] = {
        {u"规则：每步", 3, true},
        {u"拿走最后一张", 2, false},
        {u"完。只剩", 2, true},
        {u"叫“异或和”。得到", 7, true},
        {u"叫“异或和”。得到", 5, false},
        {u"斜纹：提示 方框：", 6, true},
        {u"第 4 步", 2, false},
        {u"记 1，否则", 2, false},
        {u"left, the side", 6, true},
        {u"one card", 4, false},
        {u"them (gray when, on). Box", 22, true},
        {u"Rules: each", 7, true},
        {u"3.5 cards", 2, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(pellix::ReadingText::StartsAPhrase(text, c.index), c.starts)
            << text.left(c.index).toStdString() << "|" << text.mid(c.index).toStdString();
    }
}

// The strategy's description says the step and the verdict as two sentences.
TEST(ByEar, ThePositionLineSeparatesItsPhrases)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_TRUE(OpenAfterAMove(w, "strategyItem"));
    EXPECT_EQ(f.Strategy()->rules->accessibleDescription(),
              QStringLiteral("第 2 步后的局面。轮到你：有必胜走法"));
    pellix::UseLanguage(pellix::Language::English);
    QApplication::processEvents();
    const QString english = f.Strategy()->rules->accessibleDescription();
    pellix::UseLanguage(pellix::Language::Chinese);
    EXPECT_TRUE(english.startsWith(QStringLiteral("Position after step 2. Next to move: you")))
        << english.toStdString();
}

// Tab from the Step list goes through the review in the order it is seen:
// the strip, the legend, the table; the review still opens on the table.
TEST(ByEar, TabReachesEveryPartOfTheReview)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_TRUE(OpenAfterAMove(w, "reviewItem"));
    pellix::ReviewWindow* review = f.Review();
    EXPECT_EQ(QApplication::focusWidget(), review->table);
    f.cbb3->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    EXPECT_EQ(stops, (QList<QWidget*>{review->flowStrip, review->legend, review->table}));
    EXPECT_EQ(Of(review->legend)->role(), QAccessible::EditableText);
    EXPECT_FALSE(Of(review->legend)->text(QAccessible::Name).isEmpty());
}

// The strip says what the table says of a mistake, the better move; back at
// the end of a finished game, the last step's story and the result.
TEST(ByEar, TheStripSaysTheBetterMoveAndTheEnd)
{
    Window w({0, 0, 0, 0});
    TForm1& f = *w.form1;
    auto* announcer = f.findChild<pellix::Announcer*>();
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    // The whole first row: a mistake, where leaving 2 would have won.
    w.Type(1, QStringLiteral("0"), false);
    f.btn3->click();
    ASSERT_TRUE(w.Settle());
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    f.mm1->Item("reviewItem")->trigger();
    pellix::GameFlowStrip* strip = f.Review()->flowStrip;
    strip->setFocus();
    QTest::qWait(50);
    const auto say = [&](Qt::Key key) {
        pellix::testing::Sayings said(announcer);
        QTest::keyClick(strip, key);
        QTest::qWait(50);
        return said.Joined();
    };
    const QString first = say(Qt::Key_Home);
    EXPECT_TRUE(
        first.startsWith(QStringLiteral("失误，更好的走法：第 1 行留 2 张，之后电脑占上风。")))
        << first.toStdString();
    const QString last = say(Qt::Key_End);
    EXPECT_TRUE(last.contains(QStringLiteral("只剩一张牌"))) << last.toStdString();
    EXPECT_TRUE(last.endsWith(pellix::ResultSentence(f.Game()))) << last.toStdString();
    EXPECT_LT(last.indexOf(QStringLiteral("拿走最后一张")),
              last.indexOf(QStringLiteral("只剩一张牌")))
        << last.toStdString();
}
