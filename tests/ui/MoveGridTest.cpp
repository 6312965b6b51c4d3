// The move grid and its cell editor: headings and fixed columns, where the
// cursor and the clicks may go, what a typed or pasted number becomes, and
// the changed row kept in view after a move.

#include "UiTestSupport.h"
#include "widgets/HeadingHeader.h"

#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::Editing;
using pellix::testing::InputCell;
using pellix::testing::MessageBoxCatcher;
using pellix::testing::Window;

namespace {

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the dark (text) pixels inside an area of a picture.
QRect InkBox(const QImage& picture, const QRect& area)
{
    QRect box;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 110)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
        && std::abs(a.blue() - b.blue()) <= 3;
}

// The heading look: the button face, lighter at the top than at the bottom.
void ExpectHeadingGradient(const QImage& picture, const QRect& cell, const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    // One pixel in from the left edge, away from the text and the dividing lines.
    const QColor top = picture.pixelColor(cell.left() + 1, cell.top());
    const QColor bottom = picture.pixelColor(cell.left() + 1, cell.bottom() - 1);
    EXPECT_TRUE(Near(top, face.lighter(112))) << top.name().toStdString();
    EXPECT_TRUE(Near(bottom, face.darker(106))) << bottom.name().toStdString();
    EXPECT_GT(top.lightness(), bottom.lightness());
}

} // namespace

TEST(MoveGrid, HeadingsStayInViewWhileTheRowsScroll)
{
    Window w;
    pellix::MoveGridView* grid = w.form1->advstrngrd1;
    auto* headings = qobject_cast<pellix::HeadingHeader*>(grid->horizontalHeader());
    ASSERT_NE(headings, nullptr);
    EXPECT_TRUE(headings->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());

    w.NewGame(7, false);
    QApplication::processEvents(); // lays the new rows out
    ASSERT_EQ(grid->model()->rowCount(), 7);
    const QStringList names{"行号", "初始", "当前", "输入"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(w.form1->CellText(0, c), names[c]);
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), names[c]);
    }
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(w.form1->CellText(r, 0), QString::number(r));
        EXPECT_EQ(w.form1->CellText(r, 1), QString::number(2 * r + 1));
    }

    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0); // seven rows do not fit
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_GT(grid->rowAt(0), 0); // the first game row has scrolled away,
    EXPECT_TRUE(headings->isVisible()); // the headings stay above the rows
    EXPECT_LE(headings->geometry().bottom(), grid->viewport()->geometry().top());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(headings->sectionViewportPosition(c), grid->columnViewportPosition(c));
}

TEST(MoveGrid, HeadingsAndFixedColumnsHaveTheHeadingLookAndInputIsCentred)
{
    Window w;
    w.NewGame(3, false);
    pellix::MoveGridView* grid = w.form1->advstrngrd1;

    const QImage headings = Picture(grid->horizontalHeader());
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const QHeaderView* header = grid->horizontalHeader();
        ExpectHeadingGradient(
            headings,
            QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height()),
            header->palette());
    }

    const QImage cells = Picture(grid->viewport());
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < TForm1::kInputColumn; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
            ExpectHeadingGradient(cells, grid->visualRect(grid->model()->index(r, c)),
                                  grid->palette());
        }
        // The input cell is plain, its number centred.
        const QRect cell = grid->visualRect(InputCell(w, r + 1));
        EXPECT_EQ(cells.pixelColor(cell.left() + 1, cell.top()),
                  grid->palette().color(QPalette::Base));
        const QRect ink = InkBox(cells, cell.adjusted(1, 1, -1, -1));
        ASSERT_TRUE(ink.isValid()) << r;
        EXPECT_LE(std::abs((ink.left() - cell.left()) - (cell.right() - ink.right())), 2) << r;
    }
}

TEST(MoveGrid, NothingCanBeSelectedOrEditedBeforeTheFirstGame)
{
    Window w;
    pellix::MoveGridView* grid = w.form1->advstrngrd1;
    ASSERT_EQ(grid->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            ASSERT_NE(item, nullptr) << r << ' ' << c;
            EXPECT_EQ(item->flags(), Qt::ItemIsEnabled) << r << ' ' << c;
        }
    }

    ASSERT_TRUE(Activate(w.form1.get()));
    grid->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_F2, Qt::Key_5})
        QTest::keyClick(grid, Qt::Key(key));
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QPoint at = grid->visualRect(grid->model()->index(r, c)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        }
    }
    EXPECT_FALSE(grid->currentIndex().isValid());
    EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(Editing(grid));
    EXPECT_TRUE(w.form1->CellText(1, 3).isEmpty());

    w.NewGame(3, false);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Qt::ItemFlags expected = c == TForm1::kInputColumn
                ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                : Qt::ItemIsEnabled;
            EXPECT_EQ(grid->item(r, c)->flags(), expected) << r << ' ' << c;
        }
    }
}

TEST(MoveGrid, TheCursorOnlyVisitsTheInputColumn)
{
    Window w;
    w.NewGame(7, false);
    pellix::MoveGridView* grid = w.form1->advstrngrd1;
    ASSERT_TRUE(Activate(w.form1.get()));
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(grid->currentIndex(), InputCell(w, 1));

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row; // where the cursor is afterwards
    };
    const Step steps[] = {
        {Qt::Key_Down, {}, 2},
        {Qt::Key_Down, {}, 3},
        {Qt::Key_Left, {}, 3},
        {Qt::Key_Right, {}, 3},
        {Qt::Key_End, {}, 7},
        {Qt::Key_Down, {}, 7},
        {Qt::Key_Up, {}, 6},
        {Qt::Key_Home, {}, 1},
        {Qt::Key_Up, {}, 1},
        {Qt::Key_Left, {}, 1},
        {Qt::Key_PageDown, {}, 7},
        {Qt::Key_PageUp, {}, 1},
        {Qt::Key_End, Qt::ControlModifier, 7},
        {Qt::Key_Home, Qt::ControlModifier, 1},
        {Qt::Key_Down, Qt::ShiftModifier, 2},
        {Qt::Key_Left, Qt::ShiftModifier, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        QTest::keyClick(grid, step.key, step.modifiers);
        EXPECT_EQ(grid->currentIndex(), InputCell(w, step.row));
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        EXPECT_FALSE(selected.isEmpty());
        for (const QModelIndex& index : selected)
            EXPECT_EQ(index.column(), TForm1::kInputColumn);
    }
}

TEST(MoveGrid, ClicksOnFixedCellsAndHeadingsChangeNothing)
{
    Window w;
    w.NewGame(3, false);
    pellix::MoveGridView* grid = w.form1->advstrngrd1;
    ASSERT_TRUE(Activate(w.form1.get()));
    grid->setCurrentIndex(InputCell(w, 2));
    const QItemSelection before = grid->selectionModel()->selection();

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < TForm1::kInputColumn; ++c) {
            const QPoint at = grid->visualRect(grid->model()->index(r, c)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            EXPECT_EQ(grid->currentIndex(), InputCell(w, 2)) << r << ' ' << c;
            EXPECT_EQ(grid->selectionModel()->selection(), before) << r << ' ' << c;
            EXPECT_FALSE(Editing(grid)) << r << ' ' << c;
        }
    }
    QHeaderView* headings = grid->horizontalHeader();
    for (int c = 0; c < 4; ++c) {
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                          QPoint(headings->sectionViewportPosition(c) + 5, 5));
        EXPECT_EQ(grid->currentIndex(), InputCell(w, 2)) << c;
        EXPECT_EQ(grid->selectionModel()->selection(), before) << c;
    }

    // An input cell takes the click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(InputCell(w, 3)).center());
    EXPECT_EQ(grid->currentIndex(), InputCell(w, 3));
}

// A number typed on an input cell, or after a double click on it, takes the
// place of the one shown, as in any spreadsheet: appended to "15", "14" would
// be clamped back to 15 and the move refused as unchanged.
TEST(MoveGrid, ANumberTypedOnAnInputCellReplacesTheOneShown)
{
    for (bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "typed on the cell");
        Window w;
        w.NewGame(7, false);
        QApplication::processEvents(); // lays the new rows out, so row 7 can scroll into view
        pellix::MoveGridView* grid = w.form1->advstrngrd1;
        ASSERT_TRUE(Activate(w.form1.get()));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(InputCell(w, 7));
        if (doubleClick) {
            // A double click as the platform reports it: a click, then a double-click press.
            const QPoint at = grid->visualRect(InputCell(w, 7)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            ASSERT_TRUE(Editing(grid));
        }
        // Each key to the widget with the focus, as the keyboard does: the first
        // one opens the editor, which takes the next.
        for (char key : {'1', '4', '\r'})
            QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
        EXPECT_EQ(w.form1->CellText(7, 3), QStringLiteral("14"));
    }
}

// A key typed at once after a click on an input cell reaches that cell, whether
// the click made it the current cell or it already was.
TEST(MoveGrid, AKeyTypedRightAfterAClickOnAnInputCellReachesIt)
{
    for (bool alreadyCurrent : {false, true}) {
        SCOPED_TRACE(alreadyCurrent ? "the current cell" : "another cell");
        Window w;
        w.NewGame(3, false);
        pellix::MoveGridView* grid = w.form1->advstrngrd1;
        ASSERT_TRUE(Activate(w.form1.get()));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(InputCell(w, alreadyCurrent ? 3 : 1));
        MessageBoxCatcher boxes; // a lost key could bring one up
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(InputCell(w, 3)).center());
        // No pause: well within a double-click interval.
        QTest::keyClick(QApplication::focusWidget(), '4');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.form1->CellText(3, 3), QStringLiteral("4"));
        // Nor does an editor open late over what was typed.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(w.form1->CellText(3, 3), QStringLiteral("4"));
    }
}

// Every way to start a new game closes an editor left open without carrying
// its text into the new game, whose entry then holds the new counts.
TEST(MoveGrid, ANewGameClosesAnOpenEditorAndDropsWhatItHeld)
{
    struct Case
    {
        const char* way;
        std::function<void(TForm1&)> start;
    };
    const Case cases[] = {
        {"游戏初始化", [](TForm1& f) { f.btn1->click(); }},
        {"Ctrl+N",
         [](TForm1&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
         }},
    };
    for (const Case& c : cases) {
        for (const int rows : {3, 5}) {
            SCOPED_TRACE(std::string(c.way) + ", then " + std::to_string(rows) + " rows");
            Window w;
            TForm1& f = *w.form1;
            w.NewGame(5, false); // 3 5 7 9 11
            ASSERT_TRUE(Activate(&f));
            w.Type(3, QStringLiteral("2"), false); // row 3 of 7 cards, left open
            ASSERT_TRUE(Editing(f.advstrngrd1));
            w.Choose(f.cbb1, QString::number(rows));
            f.advstrngrd1->indexWidget(InputCell(w, 3))->setFocus();
            c.start(f);
            QApplication::processEvents();
            EXPECT_FALSE(Editing(f.advstrngrd1));
            EXPECT_EQ(f.CellText(3, 3), QStringLiteral("7"));

            MessageBoxCatcher boxes;
            f.btn3->click();
            EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("请输入与上一步不同的数据!!")});
            EXPECT_EQ(w.History().size(), 1u);
        }
    }
}

TEST(MoveGrid, TheRowThePlayerChangedIsInViewAfterTheMove)
{
    struct Case
    {
        int row;
        QString entry;
        bool scrolledToTop; // else to the bottom
    };
    const Case cases[] = {{7, QStringLiteral("14"), true}, {1, QStringLiteral("2"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Window w;
        w.NewGame(7, false);
        pellix::MoveGridView* grid = w.form1->advstrngrd1;
        grid->item(c.row - 1, TForm1::kInputColumn)->setText(c.entry);
        if (c.scrolledToTop)
            grid->scrollToTop();
        else
            grid->scrollToBottom();
        QApplication::processEvents();
        ASSERT_FALSE(grid->viewport()->rect().contains(grid->visualRect(InputCell(w, c.row))));

        w.form1->btn3->click();
        QApplication::processEvents();
        ASSERT_GE(w.History().size(), 2u);
        EXPECT_EQ(w.History()[1][static_cast<std::size_t>(c.row) - 1], c.entry.toInt());
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(InputCell(w, c.row))));
    }
}

TEST(MoveEditor, ClampsNumbersAndKeepsOtherTexts)
{
    struct Case
    {
        int row; // latest counts are 3, 5, 7
        QString keys;
        QString stored;
    };
    const Case cases[] = {
        {2, "9", "5"}, {2, "-3", "0"}, {3, "12", "7"}, {1, "2", "2"}, {2, "", ""},
        {2, "-", "-"}, {2, "1x", "1"}, {2, "1-", "1"}, {3, "0", "0"},
    };
    Window w;
    w.NewGame(3, false);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.keys + " -> " + c.stored).toStdString());
        w.Type(c.row, c.keys);
        EXPECT_EQ(w.form1->CellText(c.row, 3), c.stored);
    }

    // Pasted text is taken as it is, and stored unchanged when it is no number.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QWidget* editor = w.OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    w.form1->advstrngrd1->Delegate()->CommitOpenEditor(); // Return would play it too
    EXPECT_EQ(w.form1->CellText(1, 3), QStringLiteral("abc"));
}

// Typed text that is no digit (nor a leading minus) is refused at the key, the
// invisible and private characters too, which would otherwise sit unseen in
// the cell until "输入" refused the entry.
TEST(MoveEditor, TypedTextOtherThanDigitsIsRefusedAtTheKey)
{
    const QString refused[] = {
        QStringLiteral("\u200B"),     QStringLiteral("\u200C"),     QStringLiteral("\u200F"),
        QStringLiteral("\u202E"),     QStringLiteral("\U0001F600"), QStringLiteral("\uE000"),
        QStringLiteral("\U000F0000"), QStringLiteral("\u00A0"),     QStringLiteral("\uFF15"),
    };
    Window w;
    w.NewGame(3, false);
    for (const QString& text : refused) {
        SCOPED_TRACE(QString::number(text.toUcs4().front(), 16).toStdString());
        auto* spin = qobject_cast<pellix::SpinEditor*>(w.OpenEditor(3));
        ASSERT_NE(spin, nullptr);
        spin->SetText(QStringLiteral("4"));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(spin, &key);
        EXPECT_EQ(spin->text(), QStringLiteral("4"));
        // The editing keys still edit.
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, QStringLiteral("-2"));
        EXPECT_EQ(spin->text(), QStringLiteral("-2"));
        w.form1->gridDelegate->CommitOpenEditor();
    }
}

// An input method (Chinese, full-width forms) commits whole strings at once;
// they go in only when typing them key by key would.
TEST(MoveEditor, TextAnInputMethodCommitsIsHeldToTheTypingRule)
{
    struct Case
    {
        QString before;
        int cursor;
        QString committed;
        QString after;
    };
    const Case cases[] = {
        {"3", 1, QStringLiteral("三２"), "3"},
        {"3", 1, "12", "312"},
        {"3", 0, "-", "-3"},
        {"3", 1, "-", "3"},
        {"3", 1, QStringLiteral("１"), "3"},
        {"", 0, "-12", "-12"},
        {"3", 1, "1a", "3"},
        {"3", 1, QStringLiteral("Ⅷ"), "3"},
    };
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(pellix::testing::Activate(w.form1.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before + " + " + c.committed).toStdString());
        auto* spin = qobject_cast<pellix::SpinEditor*>(w.OpenEditor(3));
        ASSERT_NE(spin, nullptr);
        auto* line = spin->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        spin->SetText(c.before);
        line->setCursorPosition(c.cursor);
        // Where the platform delivers an input method's text.
        QObject* receiver = QGuiApplication::focusObject();
        ASSERT_TRUE(receiver == spin || receiver == line);
        QInputMethodEvent event;
        event.setCommitString(c.committed);
        QApplication::sendEvent(receiver, &event);
        EXPECT_EQ(spin->text(), c.after);
        w.form1->gridDelegate->CommitOpenEditor();
    }
}

TEST(MoveEditor, BoundsComeFromTheLatestPositionEvenWhileAnEarlierStepIsShown)
{
    Window w;
    EXPECT_EQ(w.OpenEditor(1), nullptr); // before any game no cell opens an editor
    w.NewGame(3, false);
    w.Enter({"3", "5", "2"});
    w.form1->btn3->click();
    ASSERT_EQ(w.form1->Game().Latest(), (Position{3, 1, 2}));

    w.Choose(w.form1->cbb3, QStringLiteral("Step 0"));
    EXPECT_EQ(w.form1->Session().ChosenStep(), 0);
    auto* spin = qobject_cast<pellix::SpinEditor*>(w.OpenEditor(2));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Bounds().minValue, 0);
    EXPECT_EQ(spin->Bounds().maxValue, 1);
    // The arrow keys step within the bounds.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("1"));
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), QStringLiteral("0"));

    // "输入" takes the cell still being edited, and shows the latest step again.
    w.form1->btn3->click();
    EXPECT_EQ(w.History()[3], (Position{3, 0, 2}));
    EXPECT_EQ(w.form1->Session().ChosenStep(), static_cast<int>(w.History().size()) - 1);
}

// The grid marks its chosen cells in a pale colour; the number selected in an
// editor stands out in the application's own selection colours.
TEST(MoveEditor, SelectedTextTakesTheApplicationsSelectionColours)
{
    Window w;
    w.NewGame(3, false);
    auto* spin = qobject_cast<pellix::SpinEditor*>(w.OpenEditor(1));
    ASSERT_NE(spin, nullptr);
    auto* line = spin->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const QPalette application = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
            SCOPED_TRACE(testing::Message() << "group " << group << ", role " << role);
            EXPECT_EQ(line->palette().color(group, role), application.color(group, role));
        }
    }
    EXPECT_NE(w.form1->advstrngrd1->palette().color(QPalette::Active, QPalette::Highlight),
              application.color(QPalette::Active, QPalette::Highlight));
}
