#pragma once

#include "CopyableTableView.h"
#include "Position.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>

class QLabel;
class QPushButton;

namespace pellix {

// The winning-position table, one line per entry; the headings ("Row: n" and
// the entry numbers) are header data. It reads the engine's list directly, so
// refilling is a reset.
class WinTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Called before the list it reads is freed; SetTable ends the change.
    void TableAboutToChange();
    void SetTable(const PositionList* table, int rowCount);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const PositionList* table = nullptr;
    int rows = 0;
    bool changing = false;
};

// The table view, with the headings in header views that stay in view.
class WinTableView : public CopyableTableView
{
    Q_OBJECT

public:
    explicit WinTableView(QWidget* parent = nullptr);
    // The text of a cell as the grid addresses it: row 0 and column 0 are the headings.
    QString Cell(int row, int column) const;
};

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
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    pellix::WinTableModel model;
    bool placed = false;
};
