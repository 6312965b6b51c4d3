/*
 * Builds a panel that lists the verdict on each step of a game and keeps it in line with a game
 * state owned elsewhere. The constructor creates the widgets once and ends in a refresh. Each
 * refresh hands the state's history to the model, which yields the reviews; the totals line, the
 * note under the table and the scroll position then follow from these and the state. The state is
 * held by reference, so it must outlive the window.
 */
#include "ReviewWindow.h"

#include "Headings.h"
#include "Placement.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace pellix {

namespace {

// One side's totals. A verdict that is neither good nor a mistake is counted nowhere, so the two
// numbers may add up to less than the steps that side took.
struct Tally
{
    int good = 0;
    int mistakes = 0;

    void Count(StepVerdict verdict)
    {
        if (verdict == StepVerdict::Good)
            ++good;
        else if (verdict == StepVerdict::Mistake)
            ++mistakes;
    }
};

// The computer misses a win only where its table ends: in a position with a row
// fuller than the depth it was built for.
bool ComputerMissedBeyondDepth(const std::vector<StepReview>& reviews, const GameState& state)
{
    return std::any_of(reviews.begin(), reviews.end(), [&state](const StepReview& review) {
        if (review.byPlayer || review.verdict != StepVerdict::Mistake)
            return false;
        // history[0] is the position before step 1, so step 3 is judged on history[2]. Steps must
        // start at 1: a step of 0 would wrap around to a huge index.
        const Position& before = *state.history[static_cast<std::size_t>(review.step) - 1];
        // A row equal to the depth is still within the table. With depth 7, a row of 7 does not
        // count and a row of 8 does.
        return std::any_of(before.begin(), before.end(),
                           [&state](std::int32_t count) { return count > state.depth; });
    });
}

} // namespace

ReviewWindow::ReviewWindow(const GameState& gameState, QWidget* owner)
    : CompanionWindow(owner, 0)
    , state(gameState)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(QStringLiteral("复盘"));
    setFont(LayoutFont(QStringLiteral("Tahoma"), 12));

    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));

    table = new CopyableTableView(this);
    table->setObjectName(QStringLiteral("table"));
    // The header takes its sections from the model's columns, so the model must be set before the
    // sections are resized below; resizing a section that does not exist does nothing.
    table->setModel(&model);
    table->setHorizontalHeader(new HeadingHeader(Qt::Horizontal, table));
    table->verticalHeader()->hide();
    // Fixed sizes keep a refill after every step cheap.
    table->verticalHeader()->setDefaultSectionSize(24);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured after setFont above, so the widths suit the font in use.
    const QFontMetrics metrics(font());
    const auto widthOf = [&metrics](const char* widest) {
        return metrics.horizontalAdvance(QString::fromUtf8(widest)) + 16;
    };
    table->horizontalHeader()->resizeSection(ReviewModel::StepColumn, widthOf("步 100"));
    table->horizontalHeader()->resizeSection(ReviewModel::SideColumn, widthOf("一方 "));
    table->horizontalHeader()->resizeSection(ReviewModel::PositionColumn,
                                             widthOf("15 15 15 15 15 15 15"));
    table->horizontalHeader()->resizeSection(ReviewModel::VerdictColumn, widthOf("拿走最后一张"));
    // The last column gets no width of its own and takes what the others leave.
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setAlternatingRowColors(true);

    depthNote = new QLabel(this);
    depthNote->setObjectName(QStringLiteral("depthNote"));
    depthNote->setWordWrap(true);
    depthNote->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(summary);
    layout->addWidget(table, 1);
    layout->addWidget(depthNote);
    // The fifth text stands for the stretched last column. Of the extra 40, 16 go to the layout's
    // left and right margins.
    resize(widthOf("步 100") + widthOf("一方 ") + widthOf("15 15 15 15 15 15 15")
               + widthOf("拿走最后一张") + widthOf("第 7 行留 15 张") + 40,
           460);

    // Comes last because it uses the labels and the table made above.
    Refresh();
}

// The model must get the history first, since the reviews and the row count are read from it. Step
// n is row n - 1, and a viewed step outside the rows leaves the scroll position alone.
void ReviewWindow::Refresh()
{
    model.SetGame(state.history, state.firstMover);
    const std::vector<StepReview>& reviews = model.Reviews();
    Tally player;
    Tally computer;
    for (const StepReview& review : reviews)
        (review.byPlayer ? player : computer).Count(review.verdict);
    summary->setText(QStringLiteral("玩家：好棋 %1，失误 %2　电脑：好棋 %3，失误 %4")
                         .arg(player.good)
                         .arg(player.mistakes)
                         .arg(computer.good)
                         .arg(computer.mistakes));

    const bool beyondDepth = ComputerMissedBeyondDepth(reviews, state);
    // The text is set anew each time it is needed, as the depth can differ between games;
    // otherwise the label is just hidden.
    if (beyondDepth) {
        depthNote->setText(
            QStringLiteral("电脑只认识每行不超过 %1 张的局面（深度 %1），这一步超出了它的表。")
                .arg(state.depth));
    }
    depthNote->setVisible(beyondDepth);

    // Keep the step the board shows in sight.
    if (state.viewStep >= 1 && state.viewStep <= model.rowCount())
        table->scrollTo(model.index(state.viewStep - 1, 0));
}

} // namespace pellix
