#include "panels/ReviewModel.h"

#include "session/GameTexts.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace pellix {

void ReviewModel::SetGame(const PositionList& history, const Match& match, int depth)
{
    beginResetModel();
    const int firstMover = match.firstMover;
    twoPlayers = match.twoPlayers;
    reviews = ReviewGame(history, firstMover, match.rule);
    positions.clear();
    positions.reserve(reviews.size());
    moves.clear();
    moves.reserve(reviews.size());
    beyondDepth.clear();
    for (const StepReview& review : reviews) {
        positions.push_back(CountsText(*history[static_cast<std::size_t>(review.step)]));
        const StepStory story = DescribeStep(history, review.step, firstMover);
        moves.push_back(TakenText(story.row, story.taken));
        // The computer misses a win only where its table ends.
        const Position& before = *history[static_cast<std::size_t>(review.step) - 1];
        beyondDepth.push_back(
            !twoPlayers && !review.byPlayer && review.verdict == StepVerdict::Mistake
            && std::any_of(before.begin(), before.end(),
                           [depth](std::int32_t count) { return count > depth; }));
    }
    endResetModel();
}

int ReviewModel::BeyondDepthCount() const
{
    return static_cast<int>(std::count(beyondDepth.begin(), beyondDepth.end(), true));
}

int ReviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(reviews.size());
}

int ReviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

void ReviewModel::SetShownStep(int step)
{
    const int was = shownStep;
    shownStep = step;
    for (int line : {was - 1, step - 1}) {
        if (line >= 0 && line < rowCount())
            emit dataChanged(index(line, 0), index(line, ColumnCount - 1),
                             {Qt::FontRole, Qt::BackgroundRole});
    }
}

QVariant ReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto line = static_cast<std::size_t>(index.row());
    const StepReview& review = reviews[line];
    if (role == Qt::TextAlignmentRole && index.column() == StepColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // A screen reader names an empty cell too: no better move.
    if (role == Qt::AccessibleTextRole && index.column() == BetterColumn && !review.better)
        return QStringLiteral("无");
    // The line of the step the board shows stands out.
    if (review.step == shownStep) {
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::BackgroundRole)
            return QColor(255, 242, 170);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case StepColumn:
        return QString::number(review.step);
    case SideColumn:
        if (twoPlayers)
            return review.byPlayer ? QStringLiteral("甲") : QStringLiteral("乙");
        return review.byPlayer ? QStringLiteral("玩家") : QStringLiteral("电脑");
    case MoveColumn:
        return moves[line];
    case PositionColumn:
        return positions[line];
    case VerdictColumn:
        return VerdictText(review.verdict)
            + (beyondDepth[line] ? QStringLiteral("（超出深度）") : QString());
    case BetterColumn:
        return review.better ? MoveText(*review.better) : QString();
    default:
        return {};
    }
}

QVariant ReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case StepColumn:
        return QStringLiteral("步");
    case SideColumn:
        return QStringLiteral("一方");
    case MoveColumn:
        return QStringLiteral("走法");
    case PositionColumn:
        return QStringLiteral("局面");
    case VerdictColumn:
        return QStringLiteral("评价");
    case BetterColumn:
        return QStringLiteral("更好的走法");
    default:
        return {};
    }
}

Qt::ItemFlags ReviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pellix
