// What a screen reader is told, in English: the board's rows, what the board's
// keys, the move grid and the settings say, the settings' tooltips and note,
// and the box of a page no browser took; switched back, all of it is Chinese
// as before.
//
// Checked here is what the screen-reader layer, the settings and the boxes
// put together themselves. Some parts of those sentences come from the
// session's texts (ui/session/GameTexts) or the main window and are taken from
// their source as they are, in whatever language those give:
//   - the board's description after "New game. ": the step's story, caption,
//     hint and result (StoryText, CaptionText, ResultSentence);
//   - the reasons the unavailable keys say (GameSession::WhyNoTakeBack and the
//     others);
//   - the grid cell's name inside "Row 1, …, first row" (the grid's own);
//   - a drop-down list's name inside "… options" (its label's text);
//   - the box that refuses a move, and the sentences of moves (GameTexts).

#include "AccessibilityChecks.h"
#include "UiTestSupport.h"
#include "WebOpeners.h"
#include "a11y/Announcer.h"
#include "a11y/RowNames.h"
#include "language/Language.h"
#include "widgets/LinkLabel.h"
#include "widgets/WebLinks.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using pellix::testing::Activate;
using pellix::testing::Editing;
using pellix::testing::InputCell;
using pellix::testing::Name;
using pellix::testing::NextSaid;
using pellix::testing::Of;
using pellix::testing::Window;

namespace {

bool NoChinese(const QString& text)
{
    return !pellix::testing::HasChinese(text);
}

QStringList BoardRowNames(QObject* board)
{
    QStringList names;
    QAccessibleInterface* list = Of(board);
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// Each test speaks English, and Chinese again after it whatever happened.
class AccessibilityInEnglish : public ::testing::Test
{
protected:
    void SetUp() override { Use(pellix::Language::English); }
    void TearDown() override { Use(pellix::Language::Chinese); }

    static void Use(pellix::Language language)
    {
        pellix::UseLanguage(language);
        QCoreApplication::processEvents();
    }
};

} // namespace

// The rows' names and what the board's keys say are English, recomputed as
// the language changes under a game; back in Chinese they read as before.
TEST_F(AccessibilityInEnglish, TheBoardSpeaksTheLanguageInUse)
{
    Use(pellix::Language::Chinese);
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(4, false); // 3 5 7 9: only the row of 9 holds a winning move
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents();
    auto* announcer = f.findChild<pellix::Announcer*>();
    const QStringList chineseRows = BoardRowNames(f.img1);
    const QString chineseDescription = f.img1->accessibleDescription();
    ASSERT_EQ(chineseRows.value(0), QStringLiteral("第 1 行：3 张"));

    Use(pellix::Language::English);
    EXPECT_EQ(BoardRowNames(f.img1),
              (QStringList{QStringLiteral("Row 1: 3 cards"), QStringLiteral("Row 2: 5 cards"),
                           QStringLiteral("Row 3: 7 cards"), QStringLiteral("Row 4: 9 cards")}));
    EXPECT_TRUE(f.img1->accessibleDescription().startsWith(QStringLiteral("New game. ")))
        << f.img1->accessibleDescription().toStdString();

    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("moveValuesItem")->trigger(); }),
              QStringLiteral("Show Winning Moves on"));
    EXPECT_EQ(Of(f.img1)->child(3)->text(QAccessible::Name),
              QStringLiteral("Row 4: 9 cards, has a winning move"));
    EXPECT_EQ(NextSaid(announcer, [&] { f.mm1->Item("moveValuesItem")->trigger(); }),
              QStringLiteral("Show Winning Moves off"));

    // The keys on a row: its name with the count left, one card as one.
    f.img1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.img1, Qt::Key_Down);
    ASSERT_TRUE(f.img1->Choice());
    EXPECT_EQ(Of(f.img1)->focusChild()->text(QAccessible::Name),
              QStringLiteral("Row 1: 3 cards, leave 2 cards"));
    EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(f.img1, Qt::Key_Left); }),
              QStringLiteral("Leave 1 card"));
    EXPECT_EQ(Of(f.img1)->focusChild()->text(QAccessible::Name),
              QStringLiteral("Row 1: 3 cards, leave 1 card"));
    for (const QString& row : BoardRowNames(f.img1))
        EXPECT_TRUE(NoChinese(row)) << row.toStdString();

    // Off the board, the rows' names leave out the keys' choice.
    f.btn1->setFocus();
    Use(pellix::Language::Chinese);
    EXPECT_EQ(BoardRowNames(f.img1), chineseRows);
    EXPECT_EQ(f.img1->accessibleDescription(), chineseDescription);
}

// Names of rows as the board's keys meet them: empty rows, a single card,
// and what the chosen move is worth.
TEST_F(AccessibilityInEnglish, RowNamesCountTheirCards)
{
    struct Case
    {
        int row;
        int count;
        std::optional<int> keep;
        QString value;
        bool holdsWin;
        QString name;
    };
    const Case cases[] = {
        {0, 0, std::nullopt, {}, false, QStringLiteral("Row 1: empty")},
        {1, 1, std::nullopt, {}, false, QStringLiteral("Row 2: 1 card")},
        {2, 7, 0, {}, false, QStringLiteral("Row 3: 7 cards, leave 0 cards")},
        {3, 9, 1, QStringLiteral("winning move"), true,
         QStringLiteral("Row 4: 9 cards, has a winning move, leave 1 card, winning move")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellix::RowAccessibleName(c.row, c.count, c.keep, c.value, c.holdsWin), c.name);
    Use(pellix::Language::Chinese);
    EXPECT_EQ(pellix::RowAccessibleName(0, 0), QStringLiteral("第 1 行：0 张，空"));
    EXPECT_EQ(pellix::RowAccessibleName(3, 9, 1, QStringLiteral("好棋"), true),
              QStringLiteral("第 4 行：9 张，有必胜走法，留 1 张，好棋"));
}

// The grid's keys that cannot move say why, and a count beyond the row what
// it became, in English.
TEST_F(AccessibilityInEnglish, TheGridSaysWhy)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents(); // the new game is said first
    auto* announcer = f.findChild<pellix::Announcer*>();
    pellix::MoveGridView* grid = f.advstrngrd1;
    grid->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(grid->currentIndex(), InputCell(w, 1));
    const auto cell = [&] { return grid->currentIndex().data(Qt::AccessibleTextRole).toString(); };

    struct Key
    {
        Qt::Key key;
        const char* why;
    };
    const Key stays[] = {
        {Qt::Key_Up, "first row"},
        {Qt::Key_Left, "only this column takes a count"},
        {Qt::Key_Right, "only this column takes a count"},
    };
    for (const Key& k : stays) {
        EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(grid, k.key); }),
                  QStringLiteral("Row 1, %1, %2").arg(cell(), QLatin1String(k.why)));
    }
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(NextSaid(announcer, [&] { QTest::keyClick(grid, Qt::Key_Down); }),
              QStringLiteral("Row 3, %1, last row").arg(cell()));

    QTest::keyClick(grid, Qt::Key_9);
    ASSERT_TRUE(Editing(grid));
    pellix::testing::MessageBoxCatcher refusal;
    const QString clamped = NextSaid(
        announcer, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    EXPECT_TRUE(clamped.startsWith(QStringLiteral("At most 7 cards, set to 7")))
        << clamped.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refusal.texts.isEmpty(); }));
}

// The settings say themselves in English: the tooltips, a choice that waits
// for the next game, the depth that followed, the status bar's note and the
// lists' drop-down parts; a change of language under a note puts it in the
// new language at once.
TEST_F(AccessibilityInEnglish, TheSettingsSayAndNoteInEnglish)
{
    Window w;
    TForm1& f = *w.form1;
    EXPECT_EQ(f.cbb1->toolTip(), QStringLiteral("How many rows of cards are on the board, 3 to 7"));
    EXPECT_EQ(f.lbl1->toolTip(), f.cbb1->toolTip());
    for (QWidget* control : std::initializer_list<QWidget*>{f.lbl1, f.cbb1, f.lbl2, f.cbb2, f.rb1,
                                                            f.rb2, f.rb3, f.rb4}) {
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
        EXPECT_TRUE(NoChinese(control->toolTip())) << control->toolTip().toStdString();
    }
    const QString rowsTip = f.cbb1->toolTip();

    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    ASSERT_TRUE(w.Settle());
    QApplication::processEvents(); // the new game is said first
    auto* announcer = f.findChild<pellix::Announcer*>();
    const QString opponent
        = NextSaid(announcer, [&] { f.mm1->Item("friendOpponentItem")->trigger(); });
    EXPECT_TRUE(opponent.endsWith(QStringLiteral(", takes effect next game")))
        << opponent.toStdString();
    EXPECT_FALSE(opponent.contains(QLatin1Char('&'))) << opponent.toStdString();
    EXPECT_TRUE(NoChinese(opponent)) << opponent.toStdString();
    EXPECT_TRUE(
        f.mm1->Item("friendOpponentItem")->toolTip().startsWith(QStringLiteral("Takes effect")));
    f.mm1->Item("computerOpponentItem")->trigger();
    EXPECT_EQ(NextSaid(announcer, [&] { w.Choose(f.cbb1, QStringLiteral("4")); }),
              QStringLiteral("4. Depth changed to 9. Takes effect next game"));

    const QString note = f.rzstsbr2->hintPane->accessibleName();
    EXPECT_TRUE(note.contains(QStringLiteral("next game"))) << note.toStdString();
    EXPECT_TRUE(NoChinese(note)) << note.toStdString();
    EXPECT_TRUE(f.cbb1->toolTip().startsWith(rowsTip + QStringLiteral(".\n")))
        << f.cbb1->toolTip().toStdString();
    EXPECT_TRUE(NoChinese(f.cbb1->toolTip())) << f.cbb1->toolTip().toStdString();
    EXPECT_TRUE(NoChinese(f.cbb2->toolTip())) << f.cbb2->toolTip().toStdString();

    QAccessibleInterface* rowsList = Of(f.cbb1)->child(0);
    ASSERT_NE(rowsList, nullptr);
    EXPECT_EQ(rowsList->text(QAccessible::Name), Name(f.cbb1) + QStringLiteral(" options"));

    QAccessibleTextInterface* clock = Of(f.jvclck1)->textInterface();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->text(0, clock->characterCount()),
              QStringLiteral("Clock ") + f.jvclck1->text());

    // Back in Chinese, the note and the tooltips read as ever, the drop-down
    // part too.
    Use(pellix::Language::Chinese);
    EXPECT_TRUE(f.rzstsbr2->hintPane->accessibleName().contains(
        QStringLiteral("设置已改，下一局生效：按「游戏初始化」开始")))
        << f.rzstsbr2->hintPane->accessibleName().toStdString();
    EXPECT_EQ(f.cbb1->toolTip(),
              QStringLiteral("牌桌上摆几行牌，3 到 7 行。\n下一局生效：按「游戏初始化」开始"));
    EXPECT_EQ(f.lbl1->toolTip(), QStringLiteral("牌桌上摆几行牌，3 到 7 行"));
    EXPECT_EQ(Of(f.cbb1)->child(0)->text(QAccessible::Name),
              Name(f.cbb1) + QStringLiteral("：选项"));
    EXPECT_EQ(NextSaid(announcer, [&] { w.Choose(f.cbb1, QStringLiteral("5")); }),
              QStringLiteral("5。深度随之改为 11。下一局生效"));

    // Set back in English, the tooltip is the English one alone again.
    Use(pellix::Language::English);
    w.Choose(f.cbb1, QStringLiteral("3"));
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    EXPECT_FALSE(f.rzstsbr2->hintPane->isVisible());
}

// The box of a page no browser took gives its address and the help in the
// game in English.
TEST_F(AccessibilityInEnglish, TheBoxOfAPageNoBrowserTookIsInEnglish)
{
    pellix::testing::FakeOpener opener(3); // no browser took it
    QString text, informative;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            informative = box->informativeText();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(5);
    QWidget owner;
    owner.show();
    const QString address = QStringLiteral("http://example.com/rules");
    pellix::OpenWebAddress(address, &owner, {QStringLiteral("Rules and Strategy"), [] {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 5000));
    EXPECT_EQ(text,
              QStringLiteral("Could not open a browser. Go to this address yourself: ") + address);
    EXPECT_EQ(informative,
              QStringLiteral("The game has this help too: \u201cRules and Strategy\u201d"));
}

// A link the keys reach is named by its text, also once its window has set
// the text anew for another language.
TEST_F(AccessibilityInEnglish, AReachableLinkIsNamedByItsNewText)
{
    pellix::LinkLabel link(QStringLiteral("访问"));
    link.MakeReachable();
    ASSERT_EQ(link.accessibleName(), QStringLiteral("访问"));
    Use(pellix::Language::Chinese);
    link.setText(QStringLiteral("Visit"));
    Use(pellix::Language::English);
    EXPECT_TRUE(QTest::qWaitFor([&] { return link.accessibleName() == QStringLiteral("Visit"); }))
        << link.accessibleName().toStdString();
}
