#include "Tips.h"

#include "CloseKeys.h"
#include "Headings.h"
#include "Placement.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace pellix {

void WinTableModel::TableAboutToChange()
{
    if (changing)
        return;
    beginResetModel();
    changing = true;
}

void WinTableModel::SetTable(const PositionList* newTable, int rowCount)
{
    if (!changing)
        beginResetModel();
    table = newTable;
    rows = rowCount;
    changing = false;
    endResetModel();
}

int WinTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return static_cast<int>(table->size());
}

int WinTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return rows;
}

QVariant WinTableModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid() || !table)
        return {};
    const Position& entry = *(*table)[static_cast<std::size_t>(index.row())];
    if (index.column() >= static_cast<int>(entry.size()))
        return {};
    const QString count = QString::number(entry[static_cast<std::size_t>(index.column())]);
    // A screen reader reads a line's first cell with the line's number.
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return QStringLiteral("第 %1 个：").arg(index.row() + 1) + count;
    return count;
}

QVariant WinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal
            ? QStringLiteral("Row: ") + QString::number(section + 1)
            : QString::number(section + 1);
    }
    if (role == Qt::FontRole && orientation == Qt::Horizontal) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

Qt::ItemFlags WinTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

WinTableView::WinTableView(QWidget* parent)
    : CopyableTableView(parent)
{
    UseHeadingHeaders(this, QStringLiteral("NO."));
    // Fixed sizes keep a reset and scrolling cheap at ten thousand lines.
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setFixedHeight(24);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setFixedWidth(64);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString WinTableView::Cell(int row, int column) const
{
    const QAbstractItemModel* source = model();
    if (row == 0 && column == 0)
        return QStringLiteral("NO.");
    if (row == 0)
        return source->headerData(column - 1, Qt::Horizontal).toString();
    if (column == 0)
        return source->headerData(row - 1, Qt::Vertical).toString();
    return source->index(row - 1, column - 1).data().toString();
}

} // namespace pellix

namespace {

// The grid starts below the summary line.
constexpr int kGridTop = 26;

} // namespace

TForm2::TForm2(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("必胜秘籍"));
    setFont(pellix::LayoutFont(QStringLiteral("Tahoma"), 11));

    // The size of the table stays out of the caption, on a line above the grid.
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setGeometry(8, 6, 389, 16);
    strngrd1 = new pellix::WinTableView(this);
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd1->setAccessibleName(QStringLiteral("必胜局面"));
    strngrd1->setModel(&model);
    strngrd1->setGeometry(8, kGridTop, 385, 401 - (kGridTop - 8));
    btn1 = new QPushButton(QStringLiteral("OK"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(168, 415, 75, 25);
    setTabOrder(strngrd1, btn1);
    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    pellix::AddCloseKeys(this);
    resize(405, 446);
}

void TForm2::TableAboutToChange()
{
    model.TableAboutToChange();
}

void TForm2::FillTable(const pellix::PositionList& table, int rowCount)
{
    model.SetTable(&table, rowCount);
    strngrd1->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
    // The deepest count of any entry is the depth the table was built for.
    int depth = 0;
    for (const auto& entry : table) {
        if (!entry->empty())
            depth = std::max(depth, static_cast<int>(entry->back()));
    }
    lblSummary->setText(QStringLiteral("%1 行 · 深度 %2 · %3 个必胜局面")
                            .arg(rowCount)
                            .arg(depth)
                            .arg(table.size()));
    // Said as the window opens on the table.
    strngrd1->setAccessibleName(QStringLiteral("必胜局面：") + lblSummary->text());
}

void TForm2::btn1Click()
{
    close();
}

void TForm2::FormResize()
{
    // Anchored left and bottom for the button; all four sides for the grid.
    lblSummary->resize(std::max(0, width() - 16), lblSummary->height());
    strngrd1->setGeometry(8, kGridTop, std::max(0, width() - 20),
                          std::max(0, height() - 37 - kGridTop));
    btn1->move(static_cast<int>(frameGeometry().width() / 2.0 - btn1->width() / 2.0),
               height() - 31);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm2::showEvent(QShowEvent* event)
{
    // Centred over the main window the first time, where the user left it afterwards.
    if (!placed && parentWidget()) {
        placed = true;
        const QRect owner = parentWidget()->frameGeometry();
        QPoint topLeft = owner.center() - QPoint(width() / 2, height() / 2);
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect desktop = screen->availableVirtualGeometry();
            topLeft.setX(std::max(topLeft.x(), desktop.left()));
            topLeft.setY(std::max(topLeft.y(), desktop.top()));
        }
        move(topLeft);
        pellix::FitNowAndOnceFramed(this, [this] { pellix::KeepOnScreen(this); });
    }
    QWidget::showEvent(event);
}
