#pragma once

#include "GameState.h"
#include "Theory.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace pellix {

// The review of a game, one line per step from step 1. It keeps its own copy of
// what it shows, so a history that changes before the next refill can't be read
// out of range.
class ReviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        StepColumn,
        SideColumn,
        MoveColumn,
        PositionColumn,
        VerdictColumn,
        BetterColumn,
        ColumnCount
    };

    explicit ReviewModel(QObject* parent = nullptr);

    // A step's rating, marked where the computer erred beyond its table, or on
    // purpose at a weaker level.
    static QString VerdictLabel(StepVerdict verdict, bool beyondDepth, bool onPurpose = false);

    // depth: the fullest row the computer's table knows; a computer mistake in a
    // position with a fuller row is marked as beyond its depth.
    void SetGame(const PositionList& history, const Match& match, int depth = 1 << 30);
    const std::vector<StepReview>& Reviews() const { return reviews; }
    // Per line: a computer mistake made where its table ended.
    const std::vector<bool>& BeyondDepth() const { return beyondDepth; }
    int BeyondDepthCount() const;
    // The computer's mistakes made on purpose, at a level below 高手, within its table.
    int OnPurposeCount() const;
    // The step the board shows, whose line stands out (0: none).
    void SetShownStep(int step);
    int ShownStep() const { return shownStep; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<StepReview> reviews;
    std::vector<QString> positions; // the counts after each reviewed step
    std::vector<std::pair<int, int>> moves; // what each reviewed step took: row, cards
    std::vector<bool> beyondDepth;
    std::vector<bool> onPurpose;
    bool twoPlayers = false;
    int shownStep = 0;
};

} // namespace pellix
