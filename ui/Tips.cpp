#include "Tips.h"

#include "Placement.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace pellix {

void WinTableModel::SetTable(const PositionList* newTable, int rowCount)
{
    beginResetModel();
    table = newTable;
    rows = rowCount;
    endResetModel();
}

int WinTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return static_cast<int>(table->size()) + 1;
}

int WinTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table)
        return 0;
    return rows + 1;
}

QVariant WinTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !table)
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool fixed = row == 0 || column == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (row == 0)
            return column == 0 ? QStringLiteral("NO.")
                               : QStringLiteral("Row: ") + QString::number(column);
        if (column == 0)
            return QString::number(row);
        {
            const Position& entry = *(*table)[static_cast<std::size_t>(row) - 1];
            if (column - 1 < static_cast<int>(entry.size()))
                return QString::number(entry[static_cast<std::size_t>(column) - 1]);
        }
        return {};
    case Qt::BackgroundRole:
        if (fixed)
            return QApplication::palette().brush(QPalette::Button);
        return {};
    case Qt::FontRole:
        if (row == 0) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags WinTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

WinTableView::WinTableView(QWidget* parent)
    : CopyableTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed sizes keep a reset and scrolling cheap at ten thousand lines.
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace pellix

TForm2::TForm2(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("必胜秘籍"));
    setFont(pellix::LayoutFont(QStringLiteral("Tahoma"), 11));

    strngrd1 = new pellix::WinTableView(this);
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd1->setModel(&model);
    strngrd1->setGeometry(8, 8, 385, 401);
    btn1 = new QPushButton(QStringLiteral("OK"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(168, 415, 75, 25);
    setTabOrder(strngrd1, btn1);
    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    resize(405, 446);
}

void TForm2::FillTable(const pellix::PositionList& table, int rowCount)
{
    model.SetTable(&table, rowCount);
    // Keyboard focus starts on the first entry rather than on a heading.
    strngrd1->selectionModel()->setCurrentIndex(model.index(1, 1), QItemSelectionModel::NoUpdate);
    // The deepest count of any entry is the depth the table was built for.
    int depth = 0;
    for (const auto& entry : table) {
        if (!entry->empty())
            depth = std::max(depth, static_cast<int>(entry->back()));
    }
    setWindowTitle(QStringLiteral("必胜秘籍 (%1 行, 深度 %2: %3 个必胜局面)")
                       .arg(rowCount)
                       .arg(depth)
                       .arg(table.size()));
}

void TForm2::btn1Click()
{
    close();
}

void TForm2::FormResize()
{
    // Anchored left and bottom for the button; all four sides for the grid.
    strngrd1->setGeometry(8, 8, std::max(0, width() - 20), std::max(0, height() - 45));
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
    }
    QWidget::showEvent(event);
}
