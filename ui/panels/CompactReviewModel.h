#pragma once

#include "panels/ReviewModel.h"

#include <QAbstractTableModel>

namespace pellix {

// The same review for a narrow panel: three columns, each with two of the
// review's fields, one above the other (step and side, move and position,
// verdict and better move).
class CompactReviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CompactReviewModel(const ReviewModel* review, QObject* parent = nullptr);

    static constexpr int kColumnCount = ReviewModel::ColumnCount / 2;
    // The review's columns shown one above the other in column.
    static ReviewModel::Column Upper(int column);
    static ReviewModel::Column Lower(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ReviewModel* review;
};

} // namespace pellix
