#pragma once

// What a player sees of the panels beside the board, checked alike offscreen
// and under a window manager.

#include "Unit1.h"
#include "panels/CompanionDock.h"
#include "panels/ReviewWindow.h"
#include "panels/StrategyWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <vector>

namespace pellix::testing {

// The panels open, made or not.
inline std::vector<CompanionDock*> OpenPanels(const TForm1& f)
{
    std::vector<CompanionDock*> open;
    for (CompanionDock* panel :
         {static_cast<CompanionDock*>(f.Review()), static_cast<CompanionDock*>(f.Strategy())}) {
        if (panel && !panel->isHidden())
            open.push_back(panel);
    }
    return open;
}

// A widget's place on the screen.
inline QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Every field of every line of the review reads whole: each column lies in
// the view, and each cell's text, a line or two, is as narrow as its column.
inline void ExpectEveryReviewFieldReads(const ReviewWindow& review)
{
    const QTableView* table = review.table;
    const QAbstractItemModel* model = table->model();
    const QHeaderView* headings = table->horizontalHeader();
    const QFontMetrics metrics(table->font());
    for (int column = 0; column < model->columnCount(); ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        EXPECT_LE(headings->sectionViewportPosition(column) + headings->sectionSize(column),
                  table->viewport()->width());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStringList lines
                = model->index(row, column).data().toString().split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line) + 8, headings->sectionSize(column))
                    << line.toStdString();
            }
        }
    }
    // Two lines a step in the compact form.
    const int lines = review.IsCompact() ? 2 : 1;
    EXPECT_GE(table->verticalHeader()->defaultSectionSize(), lines * metrics.height());
}

// No open panel lies over the board, which stays whole in the window, at
// least as wide as one worth playing on; each panel reads in full, or in its
// compact form.
inline void ExpectTheBoardClearOfThePanels(const TForm1& f)
{
    const QRect board = OnScreen(f.img1);
    EXPECT_GE(board.width(), TForm1::kBoardFloor);
    EXPECT_TRUE(f.centralWidget()->rect().contains(f.img1->geometry()));
    for (const CompanionDock* panel : OpenPanels(f)) {
        SCOPED_TRACE(panel->windowTitle().toStdString());
        const QRect place = panel->isFloating() ? panel->frameGeometry() : OnScreen(panel);
        EXPECT_FALSE(place.intersects(board))
            << "panel " << place.x() << "," << place.y() << " " << place.width() << "x"
            << place.height() << ", board " << board.x() << "," << board.y() << " " << board.width()
            << "x" << board.height();
        EXPECT_GE(panel->width(), panel->CompactWidth());
    }
    if (f.Review() && !f.Review()->isHidden()) {
        EXPECT_EQ(f.Review()->IsCompact(), f.Review()->width() < f.Review()->ReadableWidth());
        ExpectEveryReviewFieldReads(*f.Review());
    }
}

} // namespace pellix::testing
