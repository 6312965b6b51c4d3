// The log of the game's steps beside the board.

#include "UiTestSupport.h"
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

using pellix::testing::Window;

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
