// The panels beside the board, the result over it, the table window and the
// about and donation boxes in English: no Chinese left in what they show or
// tell a screen reader, and the very same Chinese again after switching back.

#include "About.h"
#include "DonationForm.h"
#include "PanelChecks.h"
#include "ShownTexts.h"
#include "UiTestSupport.h"
#include "language/Language.h"
#include "panels/GameFlowStrip.h"
#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"
#include "views/GameStatusBar.h"
#include "widgets/SiteSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using pellix::Language;
using pellix::testing::HasChinese;
using pellix::testing::ShownTexts;
using pellix::testing::Strategy;
using pellix::testing::Window;

namespace {

void Use(Language language)
{
    pellix::UseLanguage(language);
    QApplication::processEvents();
}

// Each test ends in Chinese, whatever fails in it.
class EnglishPanels : public ::testing::Test
{
protected:
    void TearDown() override { Use(Language::Chinese); }
};

struct GameCase
{
    const char* name;
    bool twoPlayers;
    bool lastCardWins;
    Strategy strategy;
};

} // namespace

TEST_F(EnglishPanels, ThePanelsAndTheResultSpeakEnglishAndChineseAgain)
{
    const GameCase cases[] = {
        {"against the computer, each hint followed", false, false, Strategy::Hints},
        {"against the computer, one card at a time", false, false, Strategy::FirstRowOneByOne},
        {"between two people, the last card wins", true, true, Strategy::FirstRowOneByOne},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        TForm1& f = *w.form1;
        if (c.twoPlayers)
            f.mm1->Item("friendOpponentItem")->trigger();
        if (c.lastCardWins)
            f.mm1->Item("lastCardWinsItem")->trigger();
        w.NewGame(5, false, false);
        f.mm1->Item("strategyItem")->trigger();
        f.mm1->Item("reviewItem")->trigger();
        ASSERT_TRUE(PlayToTheEnd(w, c.strategy));
        QApplication::processEvents();
        ASSERT_NE(f.Review(), nullptr);
        ASSERT_NE(f.Strategy(), nullptr);
        ASSERT_NE(f.resultPanel, nullptr);
        ASSERT_TRUE(f.resultPanel->isVisible());
        const QList<const QWidget*> shown{f.Review(), f.Strategy(), f.resultPanel};
        std::vector<QStringList> chinese;
        for (const QWidget* widget : shown)
            chinese.push_back(ShownTexts::Of(widget).found);

        Use(Language::English);
        for (const QWidget* widget : shown)
            EXPECT_EQ(ShownTexts::Of(widget).WithChinese(), QStringList())
                << widget->objectName().toStdString();
        EXPECT_EQ(f.Review()->windowTitle(), QStringLiteral("Review"));
        EXPECT_EQ(f.Strategy()->windowTitle(), QStringLiteral("Rules and Strategy"));
        EXPECT_EQ(f.resultPanel->playAgainButton->text(), QStringLiteral("Play Again"));
        // The longer words still read in full, beside a board they leave whole.
        pellix::testing::ExpectTheBoardClearOfThePanels(f);
        // The steps looked back at are told in English too.
        f.Review()->table->setFocus();
        QTest::keyClick(f.Review()->flowStrip, Qt::Key_Home);
        QApplication::processEvents();
        EXPECT_FALSE(HasChinese(f.Strategy()->StepLine()))
            << f.Strategy()->StepLine().toStdString();
        EXPECT_FALSE(HasChinese(f.Strategy()->RowsInBinary()))
            << f.Strategy()->RowsInBinary().toStdString();
        QTest::keyClick(f.Review()->flowStrip, Qt::Key_End);
        QApplication::processEvents();

        Use(Language::Chinese);
        for (std::size_t i = 0; i < chinese.size(); ++i)
            EXPECT_EQ(ShownTexts::Of(shown[static_cast<qsizetype>(i)]).found, chinese[i])
                << shown[static_cast<qsizetype>(i)]->objectName().toStdString();
    }
}

TEST_F(EnglishPanels, TheRowsInBinaryLineUpUnderEnglishNames)
{
    pellix::GameState state;
    pellix::Append(state.history, pellix::Position{3, 5, 7});
    state.rowCount = 3;
    Use(Language::English);
    pellix::StrategyWindow window(state);
    const QStringList lines = window.RowsInBinary().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    // The counts and the digits end in the same columns on every line, under
    // names of their own widths.
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), lines[3].size()) << line.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Row 1 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("1   0001"))) << lines[4].toStdString();
}

TEST_F(EnglishPanels, TheTableWindowSpeaksEnglishAndChineseAgain)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.btn2->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.form2->isVisible());
    const QStringList chinese = ShownTexts::Of(w.form2).found;

    Use(Language::English);
    EXPECT_EQ(ShownTexts::Of(w.form2).WithChinese(), QStringList());
    EXPECT_EQ(w.form2->windowTitle(), QStringLiteral("Winning Positions"));

    Use(Language::Chinese);
    EXPECT_EQ(ShownTexts::Of(w.form2).found, chinese);
}

// The boxes are modal: the language changes while one is open.
TEST_F(EnglishPanels, TheAboutAndDonationBoxesSpeakEnglishAndChineseAgain)
{
    Window w;
    // The names the boxes show as they are: the subscription account is found by its Chinese name.
    const QStringList names{pellix::site::kSubscriptionName};
    for (QAction* item : {w.form1->mniAbout2, w.form1->mniDonationvelmorcom1}) {
        SCOPED_TRACE(item->objectName().toStdString());
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            const QSize size = box->size();
            const QStringList chinese = ShownTexts::Of(box).found;
            Use(Language::English);
            EXPECT_EQ(ShownTexts::Of(box).WithChinese(names), QStringList());
            EXPECT_EQ(box->size(), size);
            Use(Language::Chinese);
            EXPECT_EQ(ShownTexts::Of(box).found, chinese);
            box->reject();
        });
        item->trigger();
        EXPECT_TRUE(seen);
    }
}

// The score pane is as wide as its score, in English too, with games left
// unfinished, against the computer and between two people, at the window's
// width on this screen: no end of it cut, none under the clock.
TEST_F(EnglishPanels, TheScoreReadsInFull)
{
    for (const bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers);
        Window w;
        TForm1& f = *w.form1;
        Use(Language::English);
        (twoPlayers ? f.mm1->Item("friendOpponentItem") : f.mm1->Item("computerOpponentItem"))
            ->trigger();
        w.NewGame(3, false);
        w.TakeOneFromFirstRow();
        w.NewGame(3, false); // the game before is unfinished
        QApplication::processEvents();
        const QLabel* score = f.rzstsbr2->scorePane;
        ASSERT_TRUE(score->text().contains(QStringLiteral("unfinished 1")))
            << score->text().toStdString();
        EXPECT_TRUE(score->isVisible());
        EXPECT_GE(score->contentsRect().width(),
                  score->fontMetrics().horizontalAdvance(score->text()));
        EXPECT_GE(score->x(), 0);
        EXPECT_LE(score->geometry().right(), f.rzstsbr2->jvclck1->x());
        // A shown hint leaves it whole too.
        f.mm1->Item("hintItem")->trigger();
        QApplication::processEvents();
        EXPECT_GE(score->contentsRect().width(),
                  score->fontMetrics().horizontalAdvance(score->text()));
        EXPECT_LE(score->geometry().right(), f.rzstsbr2->jvclck1->x());
    }
}
