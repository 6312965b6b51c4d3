#pragma once

#include "CopyableTableView.h"
#include "Position.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>

class QPushButton;

namespace pellix {

// The winning-position table as grid cells: row 0 the headings, column 0 the
// entry numbers. It reads the engine's list directly, so refilling is a reset.
class WinTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(const PositionList* table, int rowCount);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const PositionList* table = nullptr;
    int rows = 0;
};

// The table view: a plain grid without header views, its headings being cells.
class WinTableView : public CopyableTableView
{
    Q_OBJECT

public:
    explicit WinTableView(QWidget* parent = nullptr);
};

} // namespace pellix

// "必胜秘籍": lists the winning positions beside the game. It only shows; closing hides it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner = nullptr);

    void FillTable(const pellix::PositionList& table, int rowCount);
    void btn1Click();
    void FormResize();

    pellix::WinTableView* strngrd1 = nullptr;
    QPushButton* btn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    pellix::WinTableModel model;
    bool placed = false;
};
