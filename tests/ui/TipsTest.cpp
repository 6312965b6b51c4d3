// The winning-positions window: what its grid holds after each build, its
// button placement, copying a selection, its headings and how a rebuild reaches it.

#include "UiTestSupport.h"
#include "widgets/HeadingHeader.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

using pellix::testing::GridRows;
using pellix::testing::TableColumns;
using pellix::testing::Window;

namespace {

// Cell counts the headings in: row 0 is the heading row and column 0 the entry numbers, so entry 8
// is row 8 here but row 7 in the model. Tests that use model indexes have to allow for that shift
// of one in both directions.
QString Cell(const TForm2& form, int row, int column)
{
    return form.strngrd1->Cell(row, column);
}

// Joins one row as the reader sees it, entry number first, because TableColumns counts the number
// column too.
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
    // The reference is taken once and used again after the three rebuilds below, so the view has
    // to keep the same model object throughout.
    const QAbstractItemModel& model = *f.strngrd1->model();
    // A new Window already has a table before any game is started. Its 15 entries and the heading
    // row make 16; three card rows and the number column make 4.
    EXPECT_EQ(GridRows(f.strngrd1), 16);
    EXPECT_EQ(TableColumns(f.strngrd1), 4);
    EXPECT_EQ(Line(f, 0), (QStringList{"NO.", "Row: 1", "Row: 2", "Row: 3"}));
    EXPECT_EQ(Line(f, 1), (QStringList{"1", "0", "0", "1"}));
    // The xor of 3, 5 and 6 is 0 (011, 101, 110), while entry 1 is the single card left to the
    // other side, whose xor is 1.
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

    // Going from seven rows to five and then three checks that a smaller table drops the columns
    // of the larger one.
    w.NewGame(5, false);
    w.NewGame(3, false);
    EXPECT_EQ(TableColumns(f.strngrd1), 4);
    // The model has no number column, so three card rows are columns 0 to 2 and index 3 must be
    // invalid although the grid counts 4 columns.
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
    // Model rows 7 and 8 are entries 8 and 9. The copied text holds just the selected cells,
    // without headings or entry numbers, and its last line ends in a newline as well.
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
    // resize() sets the size inside the frame, so the frame's width is measured and taken off to
    // give the outer widths the cases name.
    const int frame = f.frameGeometry().width() - f.width();
    // One pixel of width moves a centre by half a pixel, so two neighbouring widths pin down the
    // rounding: 421 gives 173 and 420 gives 172.
    for (const auto& [outer, left] : {std::pair{421, 173}, std::pair{420, 172}}) {
        f.resize(outer - frame, 446);
        QApplication::processEvents();
        EXPECT_EQ(f.btn1->x(), left) << outer;
        EXPECT_EQ(f.btn1->y(), 415);
    }
    f.resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(f.strngrd1->geometry(), QRect(8, 26, 580, 437)); // below the summary line
    // The button keeps its distance from the bottom: 446 - 415 and 500 - 469 are both 31. The grid
    // ends at 26 + 437 = 463, six pixels above it.
    EXPECT_EQ(f.btn1->y(), 469);
}

namespace {

// QImage's comparison needs equal formats, so each picture is brought to the one the expected
// image is drawn in.
QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when the area holds dark (text) pixels.
bool HasInk(const QImage& picture, const QRect& area)
{
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 110)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(TableWindow, HeadingsAreHeadersThatStayInViewWithNumberInTheCorner)
{
    Window w;
    w.NewGame(7, false);
    TForm2& f = *w.form2;
    w.form1->btn2->click();
    QApplication::processEvents();
    pellix::WinTableView* view = f.strngrd1;
    auto* columns = qobject_cast<pellix::HeadingHeader*>(view->horizontalHeader());
    auto* numbers = qobject_cast<pellix::HeadingHeader*>(view->verticalHeader());
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(numbers, nullptr);

    // Scrolled to the end and to the right: the last entry and its headings are in view.
    view->scrollToBottom();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(columns->isVisible());
    EXPECT_TRUE(numbers->isVisible());
    const QRect cells = view->viewport()->rect();
    // View rows count from 0, so 10658 is entry 10659. The headers are asked at the same pixels as
    // the cells, which shows that they scrolled along with them.
    EXPECT_EQ(view->rowAt(cells.bottom()), 10658);
    EXPECT_EQ(view->columnAt(cells.right()), 6);
    EXPECT_EQ(numbers->logicalIndexAt(cells.bottom()), 10658);
    EXPECT_EQ(columns->logicalIndexAt(cells.right()), 6);
    EXPECT_EQ(view->Cell(10659, 0), QStringLiteral("10659"));
    EXPECT_EQ(view->Cell(0, 7), QStringLiteral("Row: 7"));
    EXPECT_EQ(view->Cell(0, 0), QStringLiteral("NO."));

    // Each heading cell has the heading look, top lighter than bottom, and its text.
    const QImage numberColumn = Picture(numbers);
    // This is a visual index, while the section calls below take a logical one; the two agree as
    // long as no section is moved.
    const int last = numbers->visualIndexAt(cells.bottom() - 12);
    const QRect cell(0, numbers->sectionViewportPosition(last), numbers->width(),
                     numbers->sectionSize(last));
    EXPECT_GT(numberColumn.pixelColor(cell.left() + 1, cell.top()).lightness(),
              numberColumn.pixelColor(cell.left() + 1, cell.bottom() - 1).lightness());
    // The inset of two pixels keeps the cell's edges from counting as text.
    EXPECT_TRUE(HasInk(numberColumn, cell.adjusted(2, 2, -2, -2)));

    // The corner where the headers meet shows "NO." as the headings look, not greyed.
    auto* corner = view->findChild<QAbstractButton*>();
    // QTableView has no accessor for its corner button, so it is looked up by type.
    ASSERT_NE(corner, nullptr);
    const QImage shown = Picture(corner);
    // The image starts with undefined pixels, so the comparison holds only if PaintHeadingCell
    // covers the whole rectangle.
    QImage expected(shown.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.setFont(columns->font());
        pellix::PaintHeadingCell(painter, expected.rect(), QStringLiteral("NO."),
                                 columns->palette());
    }
    // Equality alone would also pass for two blank pictures, so the text is looked for first.
    EXPECT_TRUE(HasInk(shown, shown.rect().adjusted(2, 2, -2, -2)));
    EXPECT_EQ(shown, expected);
}

TEST(TableWindow, KeysAndClicksNeverLandOnHeadings)
{
    Window w;
    TForm2& f = *w.form2;
    w.form1->btn2->click();
    ASSERT_TRUE(pellix::testing::Activate(&f));
    pellix::WinTableView* view = f.strngrd1;
    view->setFocus(Qt::TabFocusReason);
    const QAbstractItemModel& model = *view->model();
    ASSERT_EQ(view->currentIndex(), model.index(0, 0));

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int column;
    };
    // Each step starts where the one before ended. The first four push against the top left cell
    // and must stay there; the last returns to it, which the final check of the current index
    // relies on.
    const Step steps[] = {
        {Qt::Key_Up, {}, 0, 0},     {Qt::Key_Left, {}, 0, 0},
        {Qt::Key_PageUp, {}, 0, 0}, {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {Qt::Key_Down, {}, 1, 0},   {Qt::Key_Right, {}, 1, 1},
        {Qt::Key_Home, {}, 1, 0},   {Qt::Key_Up, {}, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        QTest::keyClick(view, step.key, step.modifiers);
        EXPECT_EQ(view->currentIndex(), model.index(step.row, step.column));
    }

    // Clicks on a heading, an entry number or the corner select nothing.
    const QItemSelection before = view->selectionModel()->selection();
    QHeaderView* columns = view->horizontalHeader();
    QHeaderView* numbers = view->verticalHeader();
    // Headers take their mouse events on the viewport. In a plain QTableView such clicks would
    // select a column, a row and everything in turn.
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {},
                      QPoint(columns->sectionViewportPosition(1) + 10, 5));
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(5, numbers->sectionViewportPosition(2) + 5));
    QTest::mouseClick(view->findChild<QAbstractButton*>(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(view->selectionModel()->selection(), before);
    EXPECT_EQ(view->currentIndex(), model.index(0, 0));
}

TEST(TableWindow, ARebuildIsOneResetBegunBeforeTheOldTableIsFreed)
{
    Window w;
    w.NewGame(7, false);
    TForm2& f = *w.form2;
    w.form1->btn2->click();
    pellix::WinTableView* view = f.strngrd1;
    view->scrollToBottom();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // Painting now makes the view use the large table while scrolled to its end, a position the
    // small table does not have.
    view->grab();

    std::vector<std::size_t> sizesAtReset;
    // The size is read inside the signal: 10659 shows that the old table was still whole when the
    // reset began.
    QObject::connect(view->model(), &QAbstractItemModel::modelAboutToBeReset,
                     [&] { sizesAtReset.push_back(w.form1->Game().winTable.size()); });
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    w.NewGame(3, false);
    QApplication::processEvents();
    view->grab();

    // The expected vector has one element, so this checks both the old size and that the signal
    // came once.
    EXPECT_EQ(sizesAtReset, std::vector<std::size_t>{10659});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(GridRows(view), 16);
    EXPECT_EQ(Line(f, 15), (QStringList{"15", "3", "5", "6"}));
    EXPECT_EQ(f.lblSummary->text(), QStringLiteral("3 行 · 深度 7 · 15 个必胜局面"));
}
