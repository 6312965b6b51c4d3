/*
 * Presents another table model with its columns folded in pairs, row for row. It keeps no copy:
 * each call maps its column to two of the review's and reads them there. The review's resets and
 * changes are passed on as this model's own, so attached views stay in step.
 */
#include "panels/CompactReviewModel.h"

#include "session/GameTexts.h"

namespace pellix {

CompactReviewModel::CompactReviewModel(const ReviewModel* reviewed, QObject* parent)
    : QAbstractTableModel(parent)
    , review(reviewed)
{
    // The reset opens before the review changes and closes after it, so views never use old
    // indexes on new rows.
    connect(review, &QAbstractItemModel::modelAboutToBeReset, this,
            &CompactReviewModel::beginResetModel);
    connect(review, &QAbstractItemModel::modelReset, this, &CompactReviewModel::endResetModel);
    // A new language gives the review new headings, and its fields new words.
    connect(review, &QAbstractItemModel::headerDataChanged, this,
            [this] { emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1); });
    connect(review, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // Whole rows are reported, whichever of the review's columns changed; this saves
                // mapping columns back.
                emit dataChanged(index(from.row(), 0), index(to.row(), kColumnCount - 1), roles);
            });
}

ReviewModel::Column CompactReviewModel::Upper(int column)
{
    // Column 1 stands for the review's columns 2 (upper) and 3 (lower).
    return static_cast<ReviewModel::Column>(2 * column);
}

ReviewModel::Column CompactReviewModel::Lower(int column)
{
    return static_cast<ReviewModel::Column>(2 * column + 1);
}

int CompactReviewModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : review->rowCount();
}

int CompactReviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CompactReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QModelIndex upper = review->index(index.row(), Upper(index.column()));
    const QModelIndex lower = review->index(index.row(), Lower(index.column()));
    const QString upperText = upper.data().toString();
    const QString lowerText = lower.data().toString();
    switch (role) {
    case Qt::DisplayRole:
        return upperText + QLatin1Char('\n') + lowerText;
    case Qt::AccessibleTextRole: {
        // Only the lower field is asked for its own spoken wording; without one, its displayed
        // text is read.
        const QVariant spoken = lower.data(Qt::AccessibleTextRole);
        // Read out: its upper field, then its lower.
        return JoinClauses(upperText, spoken.isValid() ? spoken.toString() : lowerText);
    }
    case Qt::TextAlignmentRole:
        // Set here for both lines, whatever alignment the review gives its single fields.
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return upper.data(role); // the shown step's line stands out as a whole
    }
}

QVariant CompactReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings fall to Qt's default, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return review->headerData(Upper(section), orientation, role).toString() + QLatin1Char('\n')
        + review->headerData(Lower(section), orientation, role).toString();
}

Qt::ItemFlags CompactReviewModel::flags(const QModelIndex& index) const
{
    // The flags of the review's first column stand for the whole row.
    return review->flags(index.isValid() ? review->index(index.row(), 0) : QModelIndex());
}

} // namespace pellix
