// The main window as keyboard and mouse reach it: the tab order, the shortcuts,
// Return and Tab in the grid, the log kept in view, the status bar panes, the
// menus and the smallest window.

#include "UiTestSupport.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QAction>
#include <QActionGroup>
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
using pellix::testing::Editing;
using pellix::testing::InputCell;
using pellix::testing::Window;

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
        // move to choose on it. Each pair of radio buttons is one stop: Tab
        // reaches the checked button, the arrow keys the other.
        QStringList chain{"btn1", "btn2", "cbb1", "cbb2", "advstrngrd1", "img1",
                          "rb1",  "mmo1", "btn3", "rb4",  "cbb3"};
        if (!withGame)
            chain.removeAll(QStringLiteral("img1"));
        QStringList linked;
        for (QWidget* next = f.btn1->nextInFocusChain(); next != f.btn1;
             next = next->nextInFocusChain()) {
            // The result panel's buttons (before the board) join at the end.
            if (next->window() == &f && next->focusPolicy() & Qt::TabFocus && next->isVisible())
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
                          "mmo1", "btn3", "rb4",  "cbb3",        "btn1"};
        if (!withGame)
            stops.removeAll(QStringLiteral("img1"));
        EXPECT_EQ(walkFromFirst(Qt::NoModifier), stops);
        QStringList backwards = stops;
        backwards.removeLast();
        std::reverse(backwards.begin(), backwards.end());
        EXPECT_EQ(walkFromFirst(Qt::ShiftModifier), backwards + QStringList{"btn1"});

        // The arrow keys move the choice within a pair, Down and Up as Right and
        // Left; the button they check is the pair's stop from then on.
        f.rb1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.rb1, Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), f.rb2);
        EXPECT_TRUE(f.rb2->isChecked());
        f.rb4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.rb4, Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), f.rb3);
        EXPECT_TRUE(f.rb3->isChecked());
        QStringList withSeconds = stops;
        withSeconds.replace(withSeconds.indexOf("rb1"), "rb2");
        withSeconds.replace(withSeconds.indexOf("rb4"), "rb3");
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

TEST(MainWindowKeys, ReturnOnAnInputCellEntersTheMoveAlsoFromAnOpenEditor)
{
    Window w;
    TForm1& f = *w.form1;
    w.NewGame(3, false);
    ASSERT_TRUE(Activate(&f));
    f.advstrngrd1->setFocus(Qt::TabFocusReason);
    QSignalSpy entries(f.btn3, &QPushButton::clicked);

    // Return in an open editor stores the number and enters the move: one press.
    f.advstrngrd1->setCurrentIndex(InputCell(w, 3));
    QTest::keyClick(f.advstrngrd1, Qt::Key_F2);
    ASSERT_TRUE(Editing(f.advstrngrd1));
    QWidget* editor = f.advstrngrd1->indexWidget(InputCell(w, 3));
    ASSERT_NE(qobject_cast<pellix::SpinEditor*>(editor), nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entries.count() == 1; }));
    ASSERT_GE(w.History().size(), 2u);
    EXPECT_EQ(w.History()[1], (Position{3, 5, 2}));
    ASSERT_TRUE(w.Settle());

    // Return on a cell not being edited: "输入" with what the column holds.
    // Then Ctrl+Return while the editor is open stores the text first.
    for (bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl+Return in the editor" : "Return on the cell");
        ASSERT_FALSE(f.Game().IsGameOver());
        const Position latest = f.Game().Latest();
        int row = 0;
        while (latest[static_cast<std::size_t>(row)] == 0)
            ++row;
        const QString fewer = QString::number(latest[static_cast<std::size_t>(row)] - 1);
        const std::size_t before = w.History().size();
        const int pressed = entries.count();
        f.advstrngrd1->setCurrentIndex(InputCell(w, row + 1));
        if (ctrl) {
            QTest::keyClick(f.advstrngrd1, Qt::Key_F2);
            editor = f.advstrngrd1->indexWidget(InputCell(w, row + 1));
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, fewer);
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        } else {
            f.advstrngrd1->item(row, TForm1::kInputColumn)->setText(fewer);
            QTest::keyClick(f.advstrngrd1, Qt::Key_Return);
        }
        EXPECT_EQ(entries.count(), pressed + 1);
        ASSERT_GT(w.History().size(), before);
        EXPECT_EQ(w.History()[before][static_cast<std::size_t>(row)], fewer.toInt());
        ASSERT_TRUE(w.Settle());
    }
}

TEST(MainWindowMenus, FileHoldsNewGameAndExitWhichClosesTheWindow)
{
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+Q" : "menu item");
        Window w;
        TForm1& f = *w.form1;
        const auto* file = f.findChild<QMenu*>(QStringLiteral("mniFile1"));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->actions(),
                  (QList<QAction*>{f.mm1->Item("newGameItem"), f.mm1->Item("practiceItem"),
                                   f.mm1->Item("mniExit1")}));
        EXPECT_EQ(f.mm1->Item("practiceItem")->text(), QStringLiteral("练习"));
        EXPECT_EQ(f.mm1->Item("newGameItem")->text(), QStringLiteral("新游戏"));
        EXPECT_EQ(f.mm1->Item("newGameItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        EXPECT_EQ(f.mm1->Item("mniExit1")->text(), QStringLiteral("退出"));
        EXPECT_EQ(f.mm1->Item("mniExit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

        f.btn2->click();
        ASSERT_TRUE(w.form2->isVisible());
        if (byKey) {
            ASSERT_TRUE(Activate(&f));
            QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
        } else {
            f.mm1->Item("mniExit1")->trigger();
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
             w.form1->mm1->Item("reviewItem")->trigger();
             return static_cast<QWidget*>(w.form1->Review());
         }},
        {"玩法与策略",
         [](Window& w) {
             w.form1->mm1->Item("strategyItem")->trigger();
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
    ASSERT_NE(f.mm1->Item("mniN2")->actionGroup(), nullptr);
    EXPECT_TRUE(f.mm1->Item("mniN2")->actionGroup()->isExclusive());
    EXPECT_EQ(f.mm1->Item("mniN2")->actionGroup()->actions(),
              (QList<QAction*>{f.mniN2, f.mniN3, f.mniN4, f.mniN5, f.mniN6, f.mniN7, f.mniN8}));
    EXPECT_EQ(f.mm1->Item("mniN2")->actionGroup()->checkedAction(), f.mniN4);
    // However an item gets its mark, the others lose theirs.
    f.mniN7->setChecked(true);
    EXPECT_EQ(f.mm1->Item("mniN2")->actionGroup()->checkedAction(), f.mniN7);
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
