#pragma once

#include "panels/WinTableModel.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace pellix {
class WinTableView;
} // namespace pellix

// "必胜秘籍": lists the winning positions beside the game. It only shows; closing hides it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner = nullptr);

    // The main window calls this before it frees the table the grid shows.
    void TableAboutToChange();
    void FillTable(const pellix::PositionList& table, int rowCount);
    void btn1Click();
    void FormResize();

    QLabel* lblSummary = nullptr;
    pellix::WinTableView* strngrd1 = nullptr;
    QPushButton* btn1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Retranslate();
    // Every column of the table in view, the window widened for them.
    void FitColumns();

    pellix::WinTableModel model;
    // The table's size as the summary tells it; none before the first fill.
    int summaryRows = -1;
    int summaryDepth = 0;
    int summaryEntries = 0;
    bool placed = false;
};
