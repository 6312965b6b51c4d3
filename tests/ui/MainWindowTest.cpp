// The main window as a player uses it: start-up, settings, whole games through
// the grid, the messages of a refused entry and the menus.

#include "Application.h"
#include "UiTestSupport.h"
#include "WebOpeners.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using pellix::Position;
using pellix::testing::FakeOpener;
using pellix::testing::GridRows;
using pellix::testing::MessageBoxCatcher;
using pellix::testing::Window;

namespace {

// The box for an entry that is no number, quoting it isolated from the message.
QString InvalidNumberMessage(const QString& quoted)
{
    // U+2068 opens an isolate and U+2069 closes it, so right-to-left text in the quote cannot
    // reorder the words around it. The three-argument arg() fills all the places in one pass;
    // chained calls would also replace a %2 or %3 standing in the quoted text itself.
    return QStringLiteral("'%1%2%3' is not a valid integer value")
        .arg(QChar(0x2068), quoted, QChar(0x2069));
}

// Writes a space after every count, the last one too, as the log does: (3, 5, 7) becomes "3 5 7 ".
QString Counts(const Position& pos)
{
    QString text;
    for (std::int32_t count : pos)
        text += QString::number(count) + QLatin1Char(' ');
    return text;
}

// The grid, step list and log must show the whole history and nothing else.
void ExpectViewsShowHistory(const Window& w, bool playerFirst)
{
    // The expected log is rebuilt from the history alone, so a line missing, doubled or left over
    // from an earlier game shows up as a difference.
    const auto steps = w.History();
    const int n = static_cast<int>(steps.size());
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        // Step 0 is the starting position, so the side that opens makes the odd steps. With the
        // computer opening, step 2 is not the opener's and playerFirst is false; the two agree, so
        // the step is the player's.
        const bool openerStep = i % 2 == 1;
        const QString side = i == 0       ? QStringLiteral(" 初始 : ")
            : (openerStep == playerFirst) ? QStringLiteral(" 玩家: ")
                                          : QStringLiteral(" 电脑: ");
        lines << QStringLiteral("Step %1").arg(i) + side
                + Counts(steps[static_cast<std::size_t>(i)]);
    }
    if (pellix::IsBoardEmpty(steps.back())) {
        lines << QStringLiteral("游戏结束!!");
        // The side that made the last step took the last card.
        const bool playerMadeLast = (n - 1) % 2 == 1 ? playerFirst : !playerFirst;
        // Whoever takes the last card loses. With five entries and the player opening, step 4 is
        // the computer's, so the computer emptied the board and the player wins.
        lines << (playerMadeLast ? QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~")
                                 : QStringLiteral("玩家胜，你很牛，打败了电脑，恭喜~~"));
    }
    EXPECT_EQ(w.Log(), lines.join(QLatin1Char('\n')));

    ASSERT_EQ(w.form1->cbb3->count(), n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(w.form1->cbb3->itemText(i), QStringLiteral("Step %1").arg(i));
    EXPECT_EQ(w.form1->cbb3->currentIndex(), n - 1);
    // The list index is the step number, and after each move the board must be back on the newest
    // step.
    EXPECT_EQ(w.form1->Session().ChosenStep(), n - 1);

    const int rows = static_cast<int>(steps.front().size());
    // Row 0 of the grid is the header, so game row r is grid row r and its count is at index r -
    // 1.
    ASSERT_EQ(GridRows(w.form1->advstrngrd1), rows + 1);
    for (int r = 1; r <= rows; ++r) {
        EXPECT_EQ(w.form1->CellText(r, 0), QString::number(r));
        EXPECT_EQ(w.form1->CellText(r, 1), QString::number(steps.front()[r - 1]));
        EXPECT_EQ(w.form1->CellText(r, 2), QString::number(steps.back()[r - 1]));
        // The input column starts out equal to the latest position, so the player only has to
        // change the one row to play in.
        EXPECT_EQ(w.form1->CellText(r, 3), QString::number(steps.back()[r - 1]));
    }
}

} // namespace

TEST(MainWindow, StartsWithDefaultsAndNoGame)
{
    Window w;
    TForm1& f = *w.form1;
    EXPECT_EQ(f.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pellix (by Dr. Orvane) (20180920)"));
    EXPECT_EQ(f.centralWidget()->width(), 888);
    EXPECT_EQ(f.centralWidget()->height() + f.statusBar()->height(), 578);
    EXPECT_EQ(f.img1->geometry(), QRect(240, 8, 640, 538));
    EXPECT_EQ(f.mmo1->geometry(), QRect(8, 372, 223, 175));

    EXPECT_EQ(f.cbb1->currentText(), QStringLiteral("3"));
    EXPECT_EQ(f.cbb2->currentText(), QStringLiteral("7"));
    EXPECT_EQ(f.cbb2->count(), 13);
    EXPECT_TRUE(f.rb1->isChecked());
    EXPECT_TRUE(f.rb4->isChecked());
    // Of the colour items only mniN4 is checked, and the card colour expected below is the one
    // that item sets.
    for (QAction* item : {f.mniN2, f.mniN3, f.mniN4, f.mniN5, f.mniN6, f.mniN7, f.mniN8})
        EXPECT_EQ(item->isChecked(), item == f.mniN4);
    EXPECT_EQ(f.CardColor(), 16737380u);
    EXPECT_TRUE(w.Log().isEmpty());
    EXPECT_EQ(f.cbb3->count(), 0);
    EXPECT_FALSE(f.Game().HasGame());
    // Without a game the grid is already laid out for the three rows selected: a header and
    // numbered rows, with the count cells still empty.
    EXPECT_EQ(GridRows(f.advstrngrd1), 4);
    EXPECT_EQ(f.CellText(0, 3), QStringLiteral("输入"));
    EXPECT_EQ(f.CellText(3, 0), QStringLiteral("3"));
    EXPECT_TRUE(f.CellText(1, 1).isEmpty());

    // The table is built on first show and already listed in the hidden window.
    EXPECT_EQ(f.Game().winTable.size(), 15u);
    EXPECT_FALSE(w.form2->isVisible());
    EXPECT_EQ(GridRows(w.form2->strngrd1), 16);

    const QImage& board = f.img1->Bitmap();
    EXPECT_EQ(board.size(), QSize(640, 538));
    // Near two corners, inside the margin and in the middle: nothing is drawn on the board until a
    // game starts.
    for (QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(320, 260), QPoint(639, 537)})
        EXPECT_EQ(board.pixelColor(p), QColor(Qt::white));

    // findChild searches the whole tree below the window, so this checks that each name exists on
    // a widget, not where the widget sits.
    for (const char* name :
         {"lbl1", "cbb1", "lbl2",     "cbb2",      "grp1",        "rb1",       "rb2",    "grp2",
          "rb3",  "rb4",  "btn1",     "btn2",      "advstrngrd1", "btn3",      "lbl3",   "cbb3",
          "mmo1", "img1", "rzstsbr2", "rzfldsts3", "rzfldsts1",   "rzfldsts4", "jvclck1"})
        EXPECT_NE(f.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    for (const char* name :
         {"mniFile1", "mniEdit1", "mniN1", "mniN2", "mniN8", "mniAbout1", "mniAbout2",
          "mniDonationvelmorcom1", "mniHowtouse1", "mniwwwvelmorcom1"})
        EXPECT_NE(f.findChild<QAction*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(f.mniDonationvelmorcom1->text(), QStringLiteral("Donation(捐助 velmor.com)"));
    EXPECT_EQ(f.mniwwwvelmorcom1->text(), QStringLiteral("访问 www.velmor.com"));
    // The time itself changes from run to run, so only its format can be checked.
    EXPECT_TRUE(QTime::fromString(f.jvclck1->text(), QStringLiteral("HH:mm:ss")).isValid());
}

TEST(MainWindow, PlaysWholeGamesInEitherOrder)
{
    for (bool computerFirst : {false, true}) {
        SCOPED_TRACE(computerFirst ? "computer first" : "player first");
        Window w({2, 0, 1});
        w.NewGame(4, computerFirst);
        ExpectViewsShowHistory(w, !computerFirst);
        // When the computer opens, its first move is already in the history beside the starting
        // position.
        ASSERT_EQ(w.History().size(), computerFirst ? 2u : 1u);

        // The start 3 5 7 9 has 24 cards and each turn removes at least one, so a game ends well
        // inside 100 turns. The limit only keeps a game that never reports its end from looping
        // forever.
        for (int turn = 0; turn < 100 && !w.form1->Game().IsGameOver(); ++turn) {
            // Take one card from the last row that has any.
            const Position latest = w.form1->Game().Latest();
            // While the game is not over some row still holds a card, so the search stops at index
            // 0 at the latest.
            int row = static_cast<int>(latest.size()) - 1;
            while (latest[static_cast<std::size_t>(row)] == 0)
                --row;
            // The size before the click is the index the player's own step will get.
            const std::size_t before = w.History().size();
            w.Type(row + 1, QString::number(latest[static_cast<std::size_t>(row)] - 1));
            w.form1->btn3->click();
            ASSERT_GT(w.History().size(), before);
            // One click adds the player's step and, unless the game ended, the computer's answer.
            // Latest() may therefore already show the answer, and the player's step has to be read
            // at its own index.
            EXPECT_EQ(w.History()[before][static_cast<std::size_t>(row)],
                      latest[static_cast<std::size_t>(row)] - 1);
            ExpectViewsShowHistory(w, !computerFirst);
        }
        EXPECT_TRUE(w.form1->Game().IsGameOver());
        // The computer plays the winning line from (3,5,7,9), whoever opens.
        EXPECT_TRUE(w.Log().endsWith(QStringLiteral("电脑胜，你输了，回去再练练吧，呜呜~~")));

        // Once over, "输入" adds nothing and shows nothing.
        MessageBoxCatcher boxes;
        const auto log = w.Log();
        w.form1->btn3->click();
        EXPECT_TRUE(boxes.texts.isEmpty());
        EXPECT_EQ(w.Log(), log);
    }
}

TEST(MainWindow, LeavingOneCardChargesTheComputerWithIt)
{
    // General mode draws (2,2,3); the computer, facing (2,2,0), takes one card.
    Window w({1, 1, 2, 0});
    w.Choose(w.form1->cbb2, QStringLiteral("3"));
    w.NewGame(3, false, false);
    ASSERT_EQ(w.History(), (std::vector<Position>{{2, 2, 3}}));
    // The player empties row 3, which leaves 2 2 0, and the computer answers 2 1 0. Emptying row 1
    // then leaves 0 1 0, so the computer has no move but the last card and loses.
    w.Type(3, QStringLiteral("0"));
    w.form1->btn3->click();
    ASSERT_EQ(w.form1->Game().Latest(), (Position{2, 1, 0}));
    w.Type(1, QStringLiteral("0"));
    w.form1->btn3->click();

    EXPECT_EQ(w.History().back(), (Position{0, 0, 0}));
    EXPECT_TRUE(
        w.Log().endsWith(QStringLiteral("Step 3 玩家: 0 1 0 \nStep 4 电脑: 0 0 0 \n游戏结束!!\n"
                                        "玩家胜，你很牛，打败了电脑，恭喜~~")));
    ExpectViewsShowHistory(w, true);
}

TEST(MainWindow, RefusedEntriesChangeNothing)
{
    struct Case
    {
        std::vector<QString> inputs; // typed into rows 1..3
        QString message;
        QMessageBox::Icon icon;
    };
    // The rows are checked from the top and the first one that cannot be used decides the message.
    // That is why "-" in row 2 goes unmentioned while row 1 is missing, but is quoted when it
    // stands in row 1 itself.
    const Case cases[] = {
        {{"3", "5", "7"}, QStringLiteral("请输入与上一步不同的数据!!"), QMessageBox::Information},
        {{"3", "4", "6"},
         QStringLiteral("每次仅能减一行数据，请修改输入的数据!!"),
         QMessageBox::Information},
        {{"3", "", "7"}, QStringLiteral("请输入 第【2】行 的数据!!"), QMessageBox::Information},
        {{"", "", "7"}, QStringLiteral("请输入 第【1】行 的数据!!"), QMessageBox::Information},
        {{"", "-", "7"}, QStringLiteral("请输入 第【1】行 的数据!!"), QMessageBox::Information},
        {{"-", "", "7"}, InvalidNumberMessage(QStringLiteral("-")), QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        Window w;
        w.NewGame(3, false);
        const QString log = w.Log();
        w.Enter(c.inputs);
        // Set up before the click, because the box opens and is answered while the click is still
        // being handled.
        MessageBoxCatcher boxes;
        w.form1->btn3->click();
        EXPECT_EQ(boxes.texts, QStringList{c.message});
        ASSERT_EQ(boxes.icons.size(), 1);
        EXPECT_EQ(boxes.icons.front(), c.icon);
        EXPECT_EQ(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
        EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));
        EXPECT_EQ(w.Log(), log);
        // The player's text stays for correcting.
        EXPECT_EQ(w.form1->CellText(2, 3), c.inputs[1]);
    }
}

TEST(MainWindow, TextsThatAreNoThirtyTwoBitNumberAreNamedInAnError)
{
    // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, a count that could
    // be played, so it must be refused and not wrapped.
    for (const QString& text :
         {QStringLiteral("abc"), QStringLiteral("4294967296"), QStringLiteral("1.5")}) {
        Window w;
        w.NewGame(3, false);
        // Writes to the cell directly, past its editor, so the check behind "输入" is tested on its
        // own. item() does not count the header, so its row 0 is row 1 for CellText.
        w.form1->advstrngrd1->item(0, 3)->setText(text); // game row 1
        MessageBoxCatcher boxes;
        w.form1->btn3->click();
        EXPECT_EQ(boxes.texts, QStringList{InvalidNumberMessage(text)});
        EXPECT_EQ(w.History().size(), 1u);
    }
}

namespace {

// Watches a named pipe from another thread: a reader that opens it (which
// blocks until a writer comes) is let go at once, and remembered.
class PipeReaderWatch
{
public:
    explicit PipeReaderWatch(QByteArray path)
        : path(std::move(path))
        , thread([this] { Watch(); })
    { }
    ~PipeReaderWatch()
    {
        // The flag must be set before the join, or the loop would never end. The join itself is
        // needed because destroying a std::thread that is still joinable terminates the program.
        stop = true;
        thread.join();
    }
    // Once set, this stays true, so one question at the end of a test covers everything since the
    // watch began.
    bool ReaderSeen() const { return seen; }

private:
    void Watch()
    {
        while (!stop) {
            // Opening for writing without blocking succeeds only while a reader waits.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            // Opening this end releases a reader blocked in its own open, and closing it again
            // gives that reader an end of file. A program that did read the pipe therefore fails
            // the test instead of hanging it.
            if (fd >= 0) {
                seen = true;
                ::close(fd);
            }
            // Without a reader the open fails at once, so the loop has to poll. The pause keeps it
            // from using a whole core and still lets the destructor return quickly.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QByteArray path;
    std::atomic<bool> stop{false};
    std::atomic<bool> seen{false};
    // Must stay the last member. Members are initialised in the order they are declared, and the
    // thread starts reading the path and both flags as soon as it is constructed.
    std::thread thread;
};

} // namespace

// Whatever the player pastes is quoted literally and cut short: no markup is
// followed, no file is read, a long paste does not make a huge box, and no
// direction control reverses the program's own words.
TEST(MainWindow, AnInvalidEntryIsQuotedAsPlainTextAndCutShort)
{
    // The directory name is kept short so that the image tag below fits the 40 characters that are
    // quoted. Under /tmp the pipe's path has 15 characters and the tag around it 12, 27 in all.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/p-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("f"));
    // A pipe is used because opening it can be noticed from outside, which reading an ordinary
    // file cannot.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Declared after the directory, so it is destroyed first: its thread has ended before the
    // directory is removed.
    PipeReaderWatch watch(QFile::encodeName(pipe));

    const QString image = QStringLiteral("<img src=\"%1\">").arg(pipe);
    // A longer tag would be cut before its end, and the case would pass without ever putting
    // complete markup into the box.
    ASSERT_LE(image.size(), 40); // quoted whole
    QString longPaste;
    while (longPaste.size() < 32767)
        longPaste += QStringLiteral("<b>9</b>");
    // The pattern has 8 characters, so the loop stops at 32768 and one character is cut off here.
    longPaste.truncate(32767);
    struct Case
    {
        QString pasted;
        QString quoted;
    };
    // 40 characters are quoted whole; from 41 on, the first 40 are followed by an ellipsis.
    // Direction controls are removed wherever they stand, at the start as well as between letters.
    const Case cases[] = {
        {QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"),
         QStringLiteral("<a href=\"file:///etc/passwd\">x</a>")},
        {image, image},
        {QString(40, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        {QString(41, QLatin1Char('x')), QString(40, QLatin1Char('x')) + QChar(0x2026)},
        {longPaste, longPaste.left(40) + QChar(0x2026)},
        // Direction controls would turn the message around the quote: dropped.
        {QStringLiteral("\u202E123 abc"), QStringLiteral("123 abc")},
        {QStringLiteral("a\u2067b\u200Fc\u202Bd"), QStringLiteral("abcd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.left(50).toStdString());
        Window w;
        w.NewGame(3, false);
        QApplication::clipboard()->setText(c.pasted);
        // Rows 1 and 3 keep their valid counts, so only the pasted text in row 2 can be what is
        // refused.
        QWidget* editor = w.OpenEditor(2);
        ASSERT_NE(editor, nullptr);
        // Selecting everything first makes the paste replace the count in the cell; otherwise the
        // two would be joined and the quote would differ.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        w.form1->advstrngrd1->Delegate()->CommitOpenEditor(); // Return would play it too
        // If the editor had shortened or altered the paste, the checks on the box would prove
        // nothing about long or marked-up text.
        ASSERT_EQ(w.form1->CellText(2, 3), c.pasted); // the cell keeps the whole paste

        MessageBoxCatcher boxes;
        w.form1->btn3->click();
        EXPECT_EQ(boxes.texts, QStringList{InvalidNumberMessage(c.quoted)});
        EXPECT_EQ(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
        EXPECT_EQ(w.History().size(), 1u);
    }
    // Asked once for all the cases. A blocking open waits until the watch opens the other end, so
    // a reader cannot slip through between two polls.
    EXPECT_FALSE(watch.ReaderSeen()) << "the box tried to load " << pipe.toStdString();
}

TEST(MainWindow, EntryButtonDoesNothingBeforeTheFirstGame)
{
    Window w;
    MessageBoxCatcher boxes;
    w.form1->btn3->click();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_FALSE(w.form1->Game().HasGame());
}

TEST(MainWindow, DepthFollowsRowsInStandardModeOnly)
{
    Window w;
    TForm1& f = *w.form1;
    // In the standard mode the depth selected here is twice the rows plus one: 5 rows give 11, 4
    // give 9 and 3 give 7. That is the size of the fullest row, as in 3 5 7.
    w.Choose(f.cbb1, QStringLiteral("5"));
    EXPECT_EQ(f.cbb2->currentText(), QStringLiteral("11"));

    f.rb2->click();
    // In the general mode the number of rows leaves the depth alone, so it stays at 11 and is not
    // set to 9.
    w.Choose(f.cbb1, QStringLiteral("4"));
    EXPECT_EQ(f.cbb2->currentText(), QStringLiteral("11"));
    w.Choose(f.cbb2, QStringLiteral("3"));
    f.rb1->click(); // back to the standard mode: the depth follows at once
    EXPECT_EQ(f.cbb2->currentText(), QStringLiteral("9"));

    // A depth chosen by hand stays when the mode already chosen is clicked again.
    w.Choose(f.cbb2, QStringLiteral("5"));
    // Clicking a radio button that is already checked still emits clicked(), though not toggled().
    // Setting the depth on every click would overwrite the 5 with 9.
    f.rb1->click();
    EXPECT_TRUE(f.rb1->isChecked());
    EXPECT_EQ(f.cbb2->currentText(), QStringLiteral("5"));

    // Selections alone neither rebuild the table nor start a game.
    EXPECT_EQ(f.Game().rowCount, 3);
    // The boxes now say 4 rows and depth 5, but the game keeps 3 and 7 from the start: settings
    // are taken over when a game is started.
    EXPECT_EQ(f.Game().depth, 7);
    EXPECT_FALSE(f.Game().HasGame());
}

TEST(MainWindow, RebuildsAndRelistsTheTableOnlyForNewSettings)
{
    Window w;
    TForm1& f = *w.form1;
    // Each refill of the table window resets its model once, so counting resets counts refills.
    QSignalSpy refills(w.form2->strngrd1->model(), &QAbstractItemModel::modelReset);
    // Kept only to compare addresses: the same first entry means the table was not built again. It
    // must not be dereferenced after a rebuild, which may have freed it.
    const pellix::Position* first = f.Game().winTable.front().get();

    w.NewGame(3, false);
    w.NewGame(3, true);
    EXPECT_EQ(refills.count(), 0);
    EXPECT_EQ(f.Game().winTable.front().get(), first);

    // General mode, 3 rows, depth 5; then back to the standard mode, which selects 7.
    f.rb4->click();
    f.rb2->click();
    w.Choose(f.cbb2, QStringLiteral("5"));
    f.btn1->click();
    EXPECT_EQ(refills.count(), 1);
    EXPECT_EQ(f.Game().winTable.size(), 8u);
    // Going back to the standard mode moves the depth from 5 to 7, so the next start meets new
    // settings and refills the list a second time.
    f.rb1->click();
    f.btn1->click();
    EXPECT_EQ(refills.count(), 2);
    EXPECT_EQ(f.Game().depth, 7);
    EXPECT_EQ(w.History(), (std::vector<Position>{{3, 5, 7}}));

    w.NewGame(7, false);
    EXPECT_EQ(refills.count(), 3);
    EXPECT_EQ(GridRows(f.advstrngrd1), 8);
    // The header is counted too, so the table for seven rows has 10659 entries.
    EXPECT_EQ(GridRows(w.form2->strngrd1), 10660);
    w.NewGame(3, false);
    EXPECT_EQ(GridRows(f.advstrngrd1), 4);
}

TEST(MainWindow, ColourItemsKeepExactlyOneChecked)
{
    Window w;
    TForm1& f = *w.form1;
    // mniN4 is checked at the start, so it comes last, after the others have been chosen. It
    // appears twice because a checkable action normally unchecks itself when triggered again, and
    // here it has to stay checked.
    const std::pair<QAction*, pellix::TColor> items[]
        = {{f.mniN2, 6579455},  {f.mniN3, 6618980},  {f.mniN5, 6619135},  {f.mniN6, 12500735},
           {f.mniN7, 15736992}, {f.mniN8, 11842740}, {f.mniN4, 16737380}, {f.mniN4, 16737380}};
    for (const auto& [clicked, color] : items) {
        clicked->trigger();
        EXPECT_EQ(f.CardColor(), color);
        for (QAction* item : {f.mniN2, f.mniN3, f.mniN4, f.mniN5, f.mniN6, f.mniN7, f.mniN8})
            EXPECT_EQ(item->isChecked(), item == clicked);
    }
}

TEST(MainWindow, HelpMenuOpensTheSitesPages)
{
    Window w;
    // In place before the first item is triggered, so that both pages are recorded here. The
    // record grows: the second check expects the first page as well.
    FakeOpener opener;
    MessageBoxCatcher boxes;
    w.form1->mniwwwvelmorcom1->trigger();
    EXPECT_EQ(opener.Opened(1), QList<QUrl>{QUrl(QStringLiteral("http://www.velmor.com"))});
    w.form1->mniHowtouse1->trigger();
    EXPECT_EQ(opener.Opened(2),
              (QList<QUrl>{QUrl(QStringLiteral("http://www.velmor.com")),
                           QUrl(QStringLiteral("http://www.velmor.com/?p=9801"))}));
}

TEST(MainWindow, TableButtonShowsTheSameWindowEachTime)
{
    Window w;
    w.form1->btn2->click();
    EXPECT_TRUE(w.form2->isVisible());
    w.form2->btn1->click();
    EXPECT_FALSE(w.form2->isVisible());
    w.form1->btn2->click();
    EXPECT_TRUE(w.form2->isVisible());
    // Closing only hides the window, and the button shows that one again; a second TForm2 under
    // the main window would mean it was made anew.
    EXPECT_EQ(w.form1->findChildren<TForm2*>().size(), 1);
    EXPECT_EQ(GridRows(w.form2->strngrd1), 16);
}

// The program makes the table window at the first "必胜秘籍", after tables may
// have been rebuilt for other settings: it lists the table built last.
TEST(MainWindow, TableWindowMadeAtTheFirstButtonListsTheCurrentTable)
{
    // Here the test makes the main window itself and no table window with it, since a ready-made
    // one would hide what the first click does.
    Window w(Window::OpenLater{});
    w.form1 = std::make_unique<TForm1>(std::make_unique<pellix::testing::ScriptedRandom>());
    w.form1->show();
    QApplication::processEvents();
    // Rebuilds the table for five rows while no table window exists to be told of it. The window
    // made later must take its list from the game as it stands then.
    w.NewGame(5, false);
    ASSERT_TRUE(w.form1->findChildren<TForm2*>().isEmpty()); // made late, as the program does
    w.form1->btn2->click();
    const QList<TForm2*> made = w.form1->findChildren<TForm2*>();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.front()->isVisible());
    // One row more than the table for the header, and below one column more than the game has
    // rows.
    EXPECT_EQ(GridRows(made.front()->strngrd1),
              static_cast<int>(w.form1->Game().winTable.size()) + 1);
    EXPECT_EQ(pellix::testing::TableColumns(made.front()->strngrd1), 5 + 1);
    EXPECT_TRUE(made.front()->lblSummary->text().startsWith(QStringLiteral("5 行")));
}

TEST(MainWindow, ClosingItAlsoClosesTheTableWindow)
{
    Window w;
    w.form1->btn2->click();
    ASSERT_TRUE(w.form2->isVisible());
    w.form1->close();
    EXPECT_FALSE(w.form2->isVisible());
}

namespace {

// Stands for a handler that fails.
class Throwing : public QObject
{
public:
    // Throws for whatever event it is sent, before any normal handling can take place.
    bool event(QEvent*) override { throw std::runtime_error("broken handler"); }
};

} // namespace

TEST(Application, ShowsAnExceptionFromAHandlerInAnErrorBox)
{
    // The exception is caught by this application class. Under a plain QApplication it would leave
    // sendEvent() and end the test, so the class is checked first.
    ASSERT_NE(qobject_cast<PellixApplication*>(QCoreApplication::instance()), nullptr);
    Throwing object;
    MessageBoxCatcher boxes;
    QEvent event(QEvent::User);
    // sendEvent() delivers at once through the application's notify(), so the box has already been
    // shown when it returns. The false says that the event was not handled.
    EXPECT_FALSE(QApplication::sendEvent(&object, &event));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("broken handler")});
    EXPECT_EQ(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
}
