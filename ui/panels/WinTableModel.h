#pragma once

#include "Position.h"

#include <QAbstractTableModel>

namespace pellix {

// The winning-position table, one line per entry; the headings ("Row: n" and
// the entry numbers) are header data. It reads the engine's list directly, so
// refilling is a reset.
class WinTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit WinTableModel(QObject* parent = nullptr);

    // The headings and cells asked for again, in the language in use.
    void Retranslate();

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

} // namespace pellix
