// The winning-positions window: what its grid holds after each build, its
// button placement, and copying a selection.

#include "UiTestSupport.h"

#include <QClipboard>
#include <QLabel>

#include <gtest/gtest.h>

using pellix::testing::GridRows;
using pellix::testing::TableColumns;
using pellix::testing::Window;

namespace {

QString Cell(const TForm2& form, int row, int column)
{
    return form.strngrd1->Cell(row, column);
}

QStringList Line(const TForm2& form, int row)
{
    QStringList cells;
    for (int column = 0; column < TableColumns(form.strngrd1); ++column)
        cells << Cell(form, row, column);
    return cells;
}

} // namespace

TEST(TableWindow, ListsTheTableForEachBuild)
{
    Window w;
    const TForm2& f = *w.form2;
    EXPECT_EQ(f.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(f.size(), QSize(405, 446));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    const QAbstractItemModel& model = *f.strngrd1->model();
    EXPECT_EQ(GridRows(f.strngrd1), 16);
    EXPECT_EQ(TableColumns(f.strngrd1), 4);
    EXPECT_EQ(Line(f, 0), (QStringList{"NO.", "Row: 1", "Row: 2", "Row: 3"}));
    EXPECT_EQ(Line(f, 1), (QStringList{"1", "0", "0", "1"}));
    EXPECT_EQ(Line(f, 15), (QStringList{"15", "3", "5", "6"}));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("必胜秘籍"));
    EXPECT_EQ(f.lblSummary->text(), QStringLiteral("3 行 · 深度 7 · 15 个必胜局面"));

    w.NewGame(7, false);
    EXPECT_EQ(GridRows(f.strngrd1), 10660);
    EXPECT_EQ(TableColumns(f.strngrd1), 8);
    EXPECT_EQ(Cell(f, 0, 7), QStringLiteral("Row: 7"));
    EXPECT_EQ(Line(f, 10659), (QStringList{"10659", "7", "11", "13", "14", "15", "15", "15"}));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("必胜秘籍"));
    EXPECT_EQ(f.lblSummary->text(), QStringLiteral("7 行 · 深度 15 · 10659 个必胜局面"));

    w.NewGame(5, false);
    w.NewGame(3, false);
    EXPECT_EQ(TableColumns(f.strngrd1), 4);
    EXPECT_FALSE(model.index(0, 3).isValid());
    EXPECT_EQ(Line(f, 15), (QStringList{"15", "3", "5", "6"}));
}

TEST(TableWindow, CellsAreReadOnlyAndRangesCopyAsTabSeparatedText)
{
    Window w;
    const QAbstractItemModel& model = *w.form2->strngrd1->model();
    EXPECT_FALSE(model.flags(model.index(2, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(2, 2)) & Qt::ItemIsSelectable);

    w.form1->btn2->click();
    QTableView* view = w.form2->strngrd1;
    view->selectionModel()->select(QItemSelection(model.index(7, 0), model.index(8, 2)),
                                   QItemSelectionModel::Select);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t1\t1\n1\t2\t3\n"));
}

TEST(TableWindow, OkButtonStaysCentred)
{
    Window w;
    TForm2& f = *w.form2;
    f.show();
    QApplication::processEvents();
    const int frame = f.frameGeometry().width() - f.width();
    for (const auto& [outer, left] : {std::pair{421, 173}, std::pair{420, 172}}) {
        f.resize(outer - frame, 446);
        QApplication::processEvents();
        EXPECT_EQ(f.btn1->x(), left) << outer;
        EXPECT_EQ(f.btn1->y(), 415);
    }
    f.resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(f.strngrd1->geometry(), QRect(8, 26, 580, 437)); // below the summary line
    EXPECT_EQ(f.btn1->y(), 469);
}
