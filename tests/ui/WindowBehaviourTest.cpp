// The main window as keyboard and mouse reach it: the move grid's headings,
// cells and cursor, the tab order, the shortcuts, what scrolls into view after
// a move, the status bar panes, the File menu and the smallest window.

#include "Headings.h"
#include "ReviewWindow.h"
#include "StrategyWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using pellix::BoardGeometry;
using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::MessageBoxCatcher;
using pellix::testing::Window;

namespace {

// The input cell of a game row (1-based), as a model index of the grid.
QModelIndex InputCell(const Window& w, int gameRow)
{
    return w.form1->advstrngrd1->model()->index(gameRow - 1, TForm1::kInputColumn);
}

// True while any cell of the grid has its editor open.
bool Editing(const QTableWidget* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->indexWidget(grid->model()->index(r, c)))
                return true;
        }
    }
    return false;
}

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

TEST(MainWindowKeys, TabWalksTheControlsInLayoutOrderBothWays)
{
    for (bool withGame : {false, true}) {
        SCOPED_TRACE(withGame ? "during a game" : "before the first game");
        Window w;
        TForm1& f = *w.form1;
        if (withGame)
            w.NewGame(3, false);
        ASSERT_TRUE(Activate(&f));
        // The board (played with the keys too) follows the grid while there is a
        // move to choose on it. Each pair of radio buttons is one stop, as anywhere
        // in Qt: Tab reaches the button last focused in the pair (at first the
        // first one), the arrow keys the other.
        QStringList chain{"btn1", "btn2", "cbb1", "cbb2", "advstrngrd1", "img1", "rb1",
                          "rb2",  "mmo1", "btn3", "rb3",  "rb4",         "cbb3"};
        if (!withGame)
            chain.removeAll(QStringLiteral("img1"));
        QStringList linked;
        for (QWidget* next = f.btn1->nextInFocusChain(); next != f.btn1;
             next = next->nextInFocusChain()) {
            if (next->window() == &f && next->focusPolicy() & Qt::TabFocus)
                linked << next->objectName();
        }
        EXPECT_EQ(linked, chain.mid(1));

        // The stops met from btn1 round to btn1 again.
        auto walkFromFirst = [&](Qt::KeyboardModifiers modifiers) {
            f.btn1->setFocus(Qt::TabFocusReason);
            QStringList visited;
            do {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                visited << QApplication::focusWidget()->objectName();
            } while (QApplication::focusWidget() != f.btn1 && visited.size() < 20);
            return visited;
        };
        QStringList stops{"btn2", "cbb1", "cbb2", "advstrngrd1", "img1", "rb1",
                          "mmo1", "btn3", "rb3",  "cbb3",        "btn1"};
        if (!withGame)
            stops.removeAll(QStringLiteral("img1"));
        EXPECT_EQ(walkFromFirst(Qt::NoModifier), stops);
        QStringList backwards = stops;
        backwards.removeLast();
        std::reverse(backwards.begin(), backwards.end());
        EXPECT_EQ(walkFromFirst(Qt::ShiftModifier), backwards + QStringList{"btn1"});

        // rb2 and rb4 stand where the chain puts them once the arrow keys reach them.
        f.rb1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.rb1, Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), f.rb2);
        f.rb3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.rb3, Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), f.rb4);
        QStringList withSeconds = stops;
        withSeconds.replace(withSeconds.indexOf("rb1"), "rb2");
        withSeconds.replace(withSeconds.indexOf("rb3"), "rb4");
        EXPECT_EQ(walkFromFirst(Qt::NoModifier), withSeconds);
    }
}

TEST(MainWindowKeys, TabInAnOpenEditorStoresItAndLeavesTheGrid)
{
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        Window w;
        TForm1& f = *w.form1;
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(&f));
        f.advstrngrd1->setFocus(Qt::TabFocusReason);
        f.advstrngrd1->setCurrentIndex(InputCell(w, 2));
        QTest::keyClick(f.advstrngrd1, Qt::Key_F2);
        QWidget* editor = f.advstrngrd1->indexWidget(InputCell(w, 2));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("4"));

        // Shift+Tab arrives as Backtab from a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(f.CellText(2, 3), QStringLiteral("4"));
        EXPECT_FALSE(Editing(f.advstrngrd1));
        // On to the control after the grid (the board) or the one before it.
        EXPECT_EQ(QApplication::focusWidget(),
                  forward ? static_cast<QWidget*>(f.img1) : static_cast<QWidget*>(f.cbb2));
    }
}

TEST(MainWindowKeys, ShortcutsPressTheButtonsWhereverTheFocusIs)
{
    struct Case
    {
        QKeyCombination keys;
        bool entry; // "输入"; else "游戏初始化"
    };
    const Case cases[] = {
        {Qt::CTRL | Qt::Key_Return, true},
        {Qt::CTRL | Qt::Key_Enter, true},
        {Qt::CTRL | Qt::Key_N, false},
    };
    for (const Case& c : cases) {
        for (const char* focus : {"advstrngrd1", "mmo1", "cbb2", "rb3", "btn2"}) {
            SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString() + " in " + focus);
            Window w;
            TForm1& f = *w.form1;
            w.NewGame(3, false);
            f.advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("2"));
            ASSERT_TRUE(Activate(&f));
            f.findChild<QWidget*>(QLatin1String(focus))->setFocus(Qt::TabFocusReason);
            QSignalSpy entries(f.btn3, &QPushButton::clicked);
            QSignalSpy games(f.btn1, &QPushButton::clicked);

            QTest::keyClick(QApplication::focusWidget(), c.keys.key(), c.keys.keyboardModifiers());
            EXPECT_EQ(entries.count(), c.entry ? 1 : 0);
            EXPECT_EQ(games.count(), c.entry ? 0 : 1);
            // The entry took (3,5,2); a new game went back to (3,5,7).
            EXPECT_EQ(w.History()[std::min<std::size_t>(1, w.History().size() - 1)],
                      c.entry ? Position({3, 5, 2}) : Position({3, 5, 7}));
        }
    }

    Window w;
    const QString ctrlN = QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    const QString ctrlReturn
        = QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText);
    EXPECT_TRUE(w.form1->btn1->toolTip().contains(ctrlN)) << w.form1->btn1->toolTip().toStdString();
    EXPECT_TRUE(w.form1->btn3->toolTip().contains(ctrlReturn))
        << w.form1->btn3->toolTip().toStdString();
}

TEST(MainWindowKeys, ReturnOnAnInputCellEntersTheMoveButOnlyClosesAnOpenEditor)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.advstrngrd1->setFocus(Qt::TabFocusReason);
    QSignalSpy entries(f.btn3, &QPushButton::clicked);

    // F2 opens the editor; Return there stores the number and stays in the grid.
    f.advstrngrd1->setCurrentIndex(InputCell(w, 3));
    QTest::keyClick(f.advstrngrd1, Qt::Key_F2);
    ASSERT_TRUE(Editing(f.advstrngrd1));
    QWidget* editor = f.advstrngrd1->indexWidget(InputCell(w, 3));
    ASSERT_NE(qobject_cast<pellix::SpinEditor*>(editor), nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.CellText(3, 3), QStringLiteral("2"));
    EXPECT_EQ(entries.count(), 0);
    EXPECT_EQ(w.History().size(), 1u);

    // Return again, not editing: "输入".
    ASSERT_FALSE(Editing(f.advstrngrd1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(entries.count(), 1);
    ASSERT_GE(w.History().size(), 2u);
    EXPECT_EQ(w.History()[1], (Position{3, 5, 2}));

    // Ctrl+Return while the editor is open stores the text first.
    const Position latest = f.Game().Latest();
    int row = 0;
    while (latest[static_cast<std::size_t>(row)] == 0)
        ++row;
    f.advstrngrd1->setCurrentIndex(InputCell(w, row + 1));
    QTest::keyClick(f.advstrngrd1, Qt::Key_F2);
    editor = f.advstrngrd1->indexWidget(InputCell(w, row + 1));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::number(latest[static_cast<std::size_t>(row)] - 1));
    const std::size_t before = w.History().size();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(entries.count(), 2);
    ASSERT_GT(w.History().size(), before);
    EXPECT_EQ(w.History()[before][static_cast<std::size_t>(row)],
              latest[static_cast<std::size_t>(row)] - 1);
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

TEST(MoveLog, TheNewestLineIsInViewAfterEveryMove)
{
    Window w;
    w.NewGame(3, false);
    QPlainTextEdit* log = w.form1->mmo1;
    auto expectNewestLineInView = [&] {
        QApplication::processEvents();
        EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        EXPECT_EQ(log->horizontalScrollBar()->value(), 0);
        const QRect line = log->cursorRect(QTextCursor(log->document()->lastBlock()));
        EXPECT_TRUE(log->viewport()->rect().contains(line));
    };
    // A long game.
    ASSERT_TRUE(
        PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne, expectNewestLineInView));
    EXPECT_GT(log->verticalScrollBar()->maximum(), 0); // the log is longer than its box
    EXPECT_TRUE(log->document()->lastBlock().text().endsWith(QStringLiteral("~~")));
}

// Shrinking or growing the window keeps the end of the game in view.
TEST(MoveLog, ANewestLineInViewStaysInViewWhenTheWindowIsResized)
{
    Window w;
    w.NewGame(3, false);
    ASSERT_TRUE(PlayToTheEnd(w, pellix::testing::Strategy::FirstRowOneByOne));
    QPlainTextEdit* log = w.form1->mmo1;
    QApplication::processEvents();
    for (int height : {w.form1->height() - 120, w.form1->height() + 200, w.form1->height() - 30}) {
        SCOPED_TRACE(height);
        w.form1->resize(w.form1->width(), height);
        QApplication::processEvents();
        EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        const QRect line = log->cursorRect(QTextCursor(log->document()->lastBlock()));
        EXPECT_TRUE(log->viewport()->rect().contains(line));
    }

    // A log scrolled back by the player stays where it was put.
    log->verticalScrollBar()->setValue(0);
    w.form1->resize(w.form1->width(), w.form1->height() - 40);
    QApplication::processEvents();
    EXPECT_EQ(log->verticalScrollBar()->value(), 0);
}

TEST(StatusBar, PanesKeepTheirPlaces)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_EQ(f.statusBar(), f.rzstsbr2);
    EXPECT_EQ(f.rzstsbr2->height(), 26);
    const std::pair<QLabel*, QRect> panes[] = {{f.rzfldsts3, QRect(0, 0, 89, 26)},
                                               {f.rzfldsts1, QRect(89, 0, 165, 26)},
                                               {f.rzfldsts4, QRect(254, 0, 114, 26)}};
    for (const auto& [pane, place] : panes) {
        EXPECT_EQ(pane->geometry(), place) << pane->objectName().toStdString();
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
    }
    EXPECT_EQ(f.jvclck1->x(), 743);
    EXPECT_EQ(f.jvclck1->width(), 113);

    f.resize(f.width() + 200, f.height());
    QApplication::processEvents();
    EXPECT_EQ(f.jvclck1->x(), 943);
    EXPECT_EQ(f.jvclck1->width(), 113);
    for (const auto& [pane, place] : panes)
        EXPECT_EQ(pane->geometry(), place) << pane->objectName().toStdString();
}

TEST(MainWindowMenus, FileHoldsNewGameAndExitWhichClosesTheWindow)
{
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+Q" : "menu item");
        Window w;
        TForm1& f = *w.form1;
        const auto* file = f.findChild<QMenu*>(QStringLiteral("mniFile1"));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->actions(), (QList<QAction*>{f.newGameItem, f.mniExit1}));
        EXPECT_EQ(f.newGameItem->text(), QStringLiteral("新游戏"));
        EXPECT_EQ(f.newGameItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        EXPECT_EQ(f.mniExit1->text(), QStringLiteral("退出"));
        EXPECT_EQ(f.mniExit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

        f.btn2->click();
        ASSERT_TRUE(w.form2->isVisible());
        if (byKey) {
            ASSERT_TRUE(Activate(&f));
            QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
        } else {
            f.mniExit1->trigger();
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(w.form2->isVisible());
    }
}

// The window and panels that only show something close with Escape and Ctrl+W,
// as "OK" closes "必胜秘籍", from wherever their focus is.
TEST(MainWindowKeys, EscapeAndCtrlWCloseTheWindowsThatOnlyShow)
{
    struct Case
    {
        const char* window;
        std::function<QWidget*(Window&)> open;
    };
    const Case cases[] = {
        {"必胜秘籍",
         [](Window& w) {
             w.form1->btn2->click();
             return static_cast<QWidget*>(w.form2);
         }},
        {"复盘",
         [](Window& w) {
             w.form1->reviewItem->trigger();
             return static_cast<QWidget*>(w.form1->Review());
         }},
        {"玩法与策略",
         [](Window& w) {
             w.form1->strategyItem->trigger();
             return static_cast<QWidget*>(w.form1->Strategy());
         }},
    };
    for (const Case& c : cases) {
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
            SCOPED_TRACE(std::string(c.window) + " " + QKeySequence(keys).toString().toStdString());
            Window w;
            w.NewGame(3, false);
            ASSERT_TRUE(Activate(w.form1.get()));
            QWidget* panel = c.open(w);
            ASSERT_TRUE(panel->isVisible());
            ASSERT_TRUE(Activate(panel->window()));
            // Where the focus lands when the window is activated, or the panel
            // is reached with Tab: its first control.
            const QList<QWidget*> children = panel->findChildren<QWidget*>();
            const auto first = std::find_if(children.begin(), children.end(), [](QWidget* child) {
                return child->focusPolicy() & Qt::TabFocus;
            });
            ASSERT_NE(first, children.end());
            (*first)->setFocus(Qt::TabFocusReason);
            QWidget* inside = QApplication::focusWidget();
            ASSERT_TRUE(inside && panel->isAncestorOf(inside));
            QTest::keyClick(inside, keys.key(), keys.keyboardModifiers());
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(w.form1->isVisible());
        }
    }
}

TEST(MainWindowMenus, ColourItemsAreOneExclusiveGroup)
{
    Window w;
    TForm1& f = *w.form1;
    ASSERT_NE(f.colorGroup, nullptr);
    EXPECT_TRUE(f.colorGroup->isExclusive());
    EXPECT_EQ(f.colorGroup->actions(),
              (QList<QAction*>{f.mniN2, f.mniN3, f.mniN4, f.mniN5, f.mniN6, f.mniN7, f.mniN8}));
    EXPECT_EQ(f.colorGroup->checkedAction(), f.mniN4);
    // However an item gets its mark, the others lose theirs.
    f.mniN7->setChecked(true);
    EXPECT_EQ(f.colorGroup->checkedAction(), f.mniN7);
    EXPECT_FALSE(f.mniN4->isChecked());
}

TEST(MainWindowSize, AtTheSmallestSizeNothingIsCutOffAndTheCaptionClearsTheCards)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    f.resize(1, 1);
    QApplication::processEvents();
    QWidget* client = f.centralWidget();
    ASSERT_LT(client->width(), 888);
    ASSERT_LT(client->height(), 578 - 26);

    const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        EXPECT_TRUE(client->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
    EXPECT_GE(f.mmo1->height(), 40);
    EXPECT_FALSE(f.rzfldsts4->geometry().intersects(f.jvclck1->geometry()));

    // Every slot of the first row keeps its top outline below the caption and
    // the line under it, also the long line of a step looked back at.
    const auto expectOutlinesClear = [&] {
        const QImage& board = f.img1->Bitmap();
        ASSERT_EQ(board.size(), f.img1->size());
        const BoardGeometry g = BoardGeometry::For({3, 5, 7}, board.size());
        for (int c = 0; c < 3; ++c) {
            for (int x : {1, g.cardWidth / 2, g.cardWidth - 2}) {
                // Black, or the last move's mark; the line's white would hide it.
                const QPoint top = g.CardTopLeft(0, c) + QPoint(x, -2);
                EXPECT_NE(board.pixelColor(top), QColor(Qt::white)) << c << " " << x;
            }
        }
    };
    expectOutlinesClear();
    w.TakeOneFromFirstRow();
    w.TakeOneFromFirstRow();
    w.Choose(f.cbb3, QStringLiteral("Step 3"));
    ASSERT_TRUE(f.img1->accessibleDescription().contains(QStringLiteral("正在回看")));
    expectOutlinesClear();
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
    EXPECT_FALSE(f.hintPane->isVisible());
    w.NewGame(3, false);
    w.Choose(f.cbb1, QStringLiteral("7"));
    EXPECT_TRUE(f.cbb1->toolTip().startsWith(rowsTip));
    EXPECT_TRUE(f.cbb1->toolTip().contains(QStringLiteral("下一局生效")));
    EXPECT_TRUE(f.cbb1->toolTip().contains(QStringLiteral("游戏初始化")));
    EXPECT_TRUE(f.hintPane->isVisible());
    EXPECT_TRUE(f.hintPane->accessibleName().contains(QStringLiteral("下一局生效")));
    EXPECT_FALSE(f.rzfldsts1->isVisible());
    f.rb3->click(); // the computer to open, too
    EXPECT_TRUE(f.rb3->toolTip().contains(QStringLiteral("下一局生效")));
    // A hint takes the pane while it holds; the note comes back after it.
    f.hintItem->trigger();
    EXPECT_TRUE(f.hintPane->accessibleName().startsWith(QStringLiteral("提示")));
    w.Choose(f.cbb1, QStringLiteral("3"));
    f.rb4->click(); // both set back
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    f.btn1->click();
    EXPECT_FALSE(f.hintPane->isVisible());
    w.Choose(f.cbb1, QStringLiteral("4"));
    f.btn1->click(); // the next game starts with it
    EXPECT_EQ(f.cbb1->toolTip(), rowsTip);
    EXPECT_FALSE(f.hintPane->isVisible());
    EXPECT_TRUE(f.rzfldsts1->isVisible());
}
