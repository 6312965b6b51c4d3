#include "Tips.h"

#include "panels/WinTableView.h"
#include "screen/ScreenFit.h"
#include "widgets/CloseKeys.h"
#include "widgets/HeadingHeader.h"
#include "widgets/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// The grid starts below the summary line.
constexpr int kGridTop = 26;

} // namespace

TForm2::TForm2(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(pellix::LayoutFont(QStringLiteral("Tahoma"), 11));

    // The size of the table stays out of the caption, on a line above the grid.
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setGeometry(8, 6, 389, 16);
    strngrd1 = new pellix::WinTableView(this);
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd1->setModel(&model);
    strngrd1->setGeometry(8, kGridTop, 385, 401 - (kGridTop - 8));
    btn1 = new QPushButton(this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(168, 415, 75, 25);
    setTabOrder(strngrd1, btn1);
    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    pellix::AddCloseKeys(this);
    resize(405, 446);
    Retranslate();
}

void TForm2::Retranslate()
{
    setWindowTitle(tr("必胜秘籍"));
    btn1->setText(tr("OK"));
    model.Retranslate();
    if (summaryRows < 0) {
        strngrd1->setAccessibleName(tr("必胜局面"));
        return;
    }
    //: The table window's summary: %1 the rows, %2 the depth, %n the winning positions listed.
    lblSummary->setText(tr("%1 行 · 深度 %2 · %n 个必胜局面", nullptr, summaryEntries)
                            .arg(summaryRows)
                            .arg(summaryDepth));
    // Said as the window opens on the table.
    //: The table's name for a screen reader; %1: the summary of the table.
    strngrd1->setAccessibleName(tr("必胜局面：%1").arg(lblSummary->text()));
}

void TForm2::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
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
    summaryRows = rowCount;
    summaryDepth = depth;
    summaryEntries = static_cast<int>(table.size());
    Retranslate();
    FitColumns();
}

void TForm2::FitColumns()
{
    // Every column in view: the window widens for more rows, as far as the
    // screen allows, and beyond that the columns narrow.
    constexpr int kColumn = 64;
    constexpr int kNarrowest = 48;
    const int columns = std::max(1, summaryRows);
    const int around = strngrd1->verticalHeader()->width()
        + strngrd1->verticalScrollBar()->sizeHint().width() + 2 * strngrd1->frameWidth();
    int room = width() - 20;
    if (const QScreen* shown = screen()) {
        const int screenRoom = shown->availableGeometry().width()
            - pellix::FrameMargins(this).left() - pellix::FrameMargins(this).right();
        room = std::max(385, std::min(around + columns * kColumn, screenRoom - 20));
        if (room + 20 > width())
            resize(room + 20, height());
    }
    strngrd1->horizontalHeader()->setDefaultSectionSize(
        std::clamp((room - around) / columns, kNarrowest, kColumn));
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
    // Beside the main window the first time, where the screen has room, else
    // centred over it; where the user left it afterwards.
    if (!placed && parentWidget()) {
        placed = true;
        const QRect owner = parentWidget()->frameGeometry();
        QPoint topLeft = owner.center() - QPoint(width() / 2, height() / 2);
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect desktop = screen->availableVirtualGeometry();
            const QMargins frame = pellix::FrameMargins(this);
            const int wide = width() + frame.left() + frame.right();
            if (owner.right() + wide <= desktop.right())
                topLeft = QPoint(owner.right() + 1, owner.top());
            else if (owner.left() - wide >= desktop.left())
                topLeft = QPoint(owner.left() - wide, owner.top());
            topLeft.setX(std::max(topLeft.x(), desktop.left()));
            topLeft.setY(std::max(topLeft.y(), desktop.top()));
        }
        move(topLeft);
        pellix::FitNowAndOnceFramed(this, [this] { pellix::KeepOnScreen(this); });
    }
    QWidget::showEvent(event);
}
