#include "panels/ReviewWindow.h"

#include "panels/GameFlowStrip.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "widgets/HeadingHeader.h"
#include "widgets/Placement.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace pellix {

namespace {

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

} // namespace

ReviewWindow::ReviewWindow(const GameState& gameState, QWidget* owner)
    : CompanionDock(QStringLiteral("复盘"), owner)
    , state(gameState)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    auto* content = new QWidget(this);
    content->setFont(LayoutFont(QStringLiteral("Tahoma"), 12));

    summary = new QLabel(content);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true); // a narrow panel on a small screen wraps it

    flowStrip = new GameFlowStrip(content);
    connect(flowStrip, &GameFlowStrip::stepChosen, this, &ReviewWindow::stepChosen);
    connect(flowStrip, &GameFlowStrip::cellSaid, this, &ReviewWindow::said);
    legend = new QLabel(
        QStringLiteral("彩色格：你占上风　灰色格：电脑占上风　带点：失误　下划线：正在看的一步"),
        content);
    legend->setObjectName(QStringLiteral("legend"));
    legend->setWordWrap(true);

    table = new CopyableTableView(content);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeader(new HeadingHeader(Qt::Horizontal, table));
    table->verticalHeader()->hide();
    // Fixed sizes keep a refill after every step cheap.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(content->font());
    const auto widthOf = [&metrics](const char* widest) {
        return metrics.horizontalAdvance(QString::fromUtf8(widest)) + 16;
    };
    // The widest text of each column. The last column gets the room left, and
    // the panel room for its margins, frame and scroll bar beside the columns.
    const char* const widest[ReviewModel::ColumnCount] = {
        "步 100",           "一方 ",           "第 7 行拿走 15 张", "15 15 15 15 15 15 15",
        "失误（超出深度）", "第 7 行留 15 张",
    };
    constexpr int kAround = 40;
    preferredWidth = kAround;
    for (const char* text : widest) {
        widths.push_back(widthOf(text));
        preferredWidth += widths.back();
    }
    compactWidth = kAround;
    for (int column = 0; column < CompactReviewModel::kColumnCount; ++column) {
        compactWidths.push_back(std::max(widths[CompactReviewModel::Upper(column)],
                                         widths[CompactReviewModel::Lower(column)]));
        compactWidth += compactWidths.back();
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ShowCompact(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setAlternatingRowColors(true);
    // A line, clicked or with Return, shows its step on the board.
    const auto choose = [this](const QModelIndex& index) {
        if (index.isValid())
            emit stepChosen(model.Reviews()[static_cast<std::size_t>(index.row())].step);
    };
    connect(table, &QAbstractItemView::clicked, this, choose);
    connect(table, &QAbstractItemView::activated, this, choose);

    depthNote = new QLabel(content);
    depthNote->setObjectName(QStringLiteral("depthNote"));
    depthNote->setWordWrap(true);
    depthNote->hide();

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(summary);
    layout->addWidget(flowStrip);
    layout->addWidget(legend);
    layout->addWidget(table, 1);
    layout->addWidget(depthNote);
    setWidget(content);
    setFocusProxy(table);

    Refresh();
}

int ReviewWindow::PreferredWidth() const
{
    return preferredWidth;
}

void ReviewWindow::resizeEvent(QResizeEvent* event)
{
    CompanionDock::resizeEvent(event);
    ShowCompact(width() < ReadableWidth());
}

void ReviewWindow::ShowCompact(bool compact)
{
    QAbstractItemModel* shown = compact ? static_cast<QAbstractItemModel*>(&compactModel)
                                        : static_cast<QAbstractItemModel*>(&model);
    if (table->model() == shown)
        return;
    table->setModel(shown);
    const std::vector<int>& columns = compact ? compactWidths : widths;
    for (std::size_t column = 0; column < columns.size(); ++column)
        table->horizontalHeader()->resizeSection(static_cast<int>(column), columns[column]);
    // A line of the table is a step, two lines of text high in the compact form.
    constexpr int kLineHeight = 24;
    table->verticalHeader()->setDefaultSectionSize(
        kLineHeight + (compact ? table->fontMetrics().lineSpacing() : 0));
    ShowStep();
}

void ReviewWindow::SetCardColor(const QColor& color)
{
    flowStrip->SetCardColor(color);
}

void ReviewWindow::Follow(const GameSession* followed)
{
    session = followed;
    // Reviewed while it can be seen; opening it reviews it anew.
    connect(session, &GameSession::gameShown, this, [this] {
        if (isVisible())
            Refresh();
    });
    connect(session, &GameSession::stepShown, this, &ReviewWindow::ShowStep);
}

const PositionList& ReviewWindow::History() const
{
    return session ? session->Seen() : state.history;
}

int ReviewWindow::StepOnShow() const
{
    if (session)
        return session->ShownStep();
    return unfollowedStep < 0 ? std::max(0, static_cast<int>(state.history.size()) - 1)
                              : unfollowedStep;
}

void ReviewWindow::ShowStep()
{
    const int step = StepOnShow();
    flowStrip->SetShownStep(step);
    model.SetShownStep(step);
    if (step < 1 || step > model.rowCount())
        return;
    // The keys go on from there; what the player selected stays selected.
    const QModelIndex line = table->model()->index(step - 1, 0);
    table->selectionModel()->setCurrentIndex(line, QItemSelectionModel::NoUpdate);
    table->scrollTo(line);
}

void ReviewWindow::SayWhereItOpens()
{
    const int steps = model.rowCount();
    if (steps < 1)
        return;
    const int step = std::clamp(StepOnShow(), 1, steps);
    emit said(step == steps ? QStringLiteral("复盘停在最后一步，第 %1 步").arg(step)
                            : QStringLiteral("复盘停在第 %1 步，共 %2 步").arg(step).arg(steps));
}

void ReviewWindow::Refresh()
{
    const PositionList& history = History();
    const Match match = state.CurrentMatch();
    model.SetGame(history, match, state.depth);
    const std::vector<StepReview>& reviews = model.Reviews();
    flowStrip->SetGame(history, match, reviews);
    legend->setText(
        QStringLiteral("彩色格：%1占上风　灰色格：%2占上风　带点：失误　下划线：正在看的一步\n%3")
            .arg(SideName(true, match), SideName(false, match), VerdictLegend()));
    Tally player;
    Tally computer;
    for (const StepReview& review : reviews)
        (review.byPlayer ? player : computer).Count(review.verdict);
    summary->setText(QStringLiteral("%1：好棋 %2，失误 %3　%4：好棋 %5，失误 %6")
                         .arg(match.twoPlayers ? QStringLiteral("甲") : QStringLiteral("玩家"))
                         .arg(player.good)
                         .arg(player.mistakes)
                         .arg(SideName(false, match))
                         .arg(computer.good)
                         .arg(computer.mistakes));
    // The table is named by the summary, said as the panel opens on it; the
    // panel's title says "复盘" already.
    table->setAccessibleName(summary->text());

    // Which steps the note is about is marked in their own lines.
    const int beyondDepth = model.BeyondDepthCount();
    if (beyondDepth > 0) {
        depthNote->setText(QStringLiteral("电脑有 %1 步失误：那时有一行超过 %2 张，超出了它的表。")
                               .arg(beyondDepth)
                               .arg(state.depth));
    }
    depthNote->setVisible(beyondDepth > 0);

    ShowStep();
}

} // namespace pellix
