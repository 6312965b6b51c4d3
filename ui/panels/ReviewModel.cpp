#include "panels/ReviewModel.h"

#include "session/GameTexts.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace pellix {

ReviewModel::ReviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Every text is made as it is asked for: the window that shows the
    // review sets the game again in a new language, and they all follow.
}

QString ReviewModel::VerdictLabel(StepVerdict verdict, bool beyondDepth, bool onPurpose)
{
    //: A computer mistake made on purpose at a weaker level; %1: the rating ("失误").
    if (onPurpose)
        return tr("%1（有意让棋）").arg(VerdictText(verdict));
    if (!beyondDepth)
        return VerdictText(verdict);
    //: A computer mistake made where its table ended; %1: the rating ("失误").
    return tr("%1（超出深度）").arg(VerdictText(verdict));
}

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
    onPurpose.clear();
    for (const StepReview& review : reviews) {
        positions.push_back(CountsText(*history[static_cast<std::size_t>(review.step)]));
        const StepStory story = DescribeStep(history, review.step, firstMover);
        moves.emplace_back(story.row, story.taken);
        // The computer misses a win only where its table ends.
        const Position& before = *history[static_cast<std::size_t>(review.step) - 1];
        const bool computersMistake
            = !twoPlayers && !review.byPlayer && review.verdict == StepVerdict::Mistake;
        beyondDepth.push_back(
            computersMistake
            && std::any_of(before.begin(), before.end(),
                           [depth](std::int32_t count) { return count > depth; }));
        // A weaker level misses on purpose; only beyond its table does it miss as 高手 would.
        onPurpose.push_back(computersMistake && !beyondDepth.back()
                            && match.level != ComputerLevel::Expert);
    }
    endResetModel();
}

int ReviewModel::BeyondDepthCount() const
{
    return static_cast<int>(std::count(beyondDepth.begin(), beyondDepth.end(), true));
}

int ReviewModel::OnPurposeCount() const
{
    return static_cast<int>(std::count(onPurpose.begin(), onPurpose.end(), true));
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
        return tr("无");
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
        return SideLabel(review.byPlayer, twoPlayers);
    case MoveColumn:
        return TakenText(moves[line].first, moves[line].second);
    case PositionColumn:
        return positions[line];
    case VerdictColumn:
        return VerdictLabel(review.verdict, beyondDepth[line], onPurpose[line]);
    case BetterColumn:
        return review.better ? MoveText(*review.better, true) : QString();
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
        return tr("步");
    case SideColumn:
        return tr("一方");
    case MoveColumn:
        return tr("走法");
    case PositionColumn:
        return tr("局面");
    case VerdictColumn:
        return tr("评价");
    case BetterColumn:
        return tr("更好的走法");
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
