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
    : CompanionDock(QString(), owner)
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
    // A text read line by line, a Tab stop as the strip and the table.
    legend = new ReadingText(content);
    legend->setObjectName(QStringLiteral("legend"));

    table = new CopyableTableView(content);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeader(new HeadingHeader(Qt::Horizontal, table));
    table->verticalHeader()->hide();
    // Fixed sizes keep a refill after every step cheap.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
    // It opens on the table, named by the summary; Tab goes through the
    // strip, the legend and the table in the order they are seen.
    SetKeysHome(table);

    Retranslate();
}

void ReviewWindow::Retranslate()
{
    setWindowTitle(tr("复盘"));
    //: The text under the flow strip that says what its colours and marks, and the ratings, mean.
    legend->setAccessibleName(tr("图例"));
    MeasureColumns();
    SizeColumns();
    if (isVisible())
        ShowCompact(width() < ReadableWidth());
    Refresh();
}

void ReviewWindow::MeasureColumns()
{
    const QFontMetrics metrics(widget()->font());
    const auto widthOf
        = [&metrics](const QString& widest) { return metrics.horizontalAdvance(widest) + 16; };
    const auto heading = [this](ReviewModel::Column column) {
        return model.headerData(column, Qt::Horizontal).toString();
    };
    // The widest text of each column, its heading among them. The last column
    // gets the room left, and the panel room for its margins, frame and scroll
    // bar beside the columns.
    int side = widthOf(heading(ReviewModel::SideColumn) + QLatin1Char(' '));
    for (const bool twoPlayers : {false, true}) {
        for (const bool byPlayer : {false, true})
            side = std::max(side, widthOf(SideLabel(byPlayer, twoPlayers)));
    }
    int verdict = 0;
    for (const StepVerdict rating :
         {StepVerdict::Good, StepVerdict::Mistake, StepVerdict::Lost, StepVerdict::LastCard}) {
        verdict = std::max(verdict, widthOf(VerdictText(rating)));
    }
    const int widest[ReviewModel::ColumnCount] = {
        widthOf(heading(ReviewModel::StepColumn) + QStringLiteral(" 100")),
        side,
        std::max(widthOf(heading(ReviewModel::MoveColumn)), widthOf(TakenText(6, 15))),
        std::max(widthOf(heading(ReviewModel::PositionColumn)),
                 widthOf(QStringLiteral("15 15 15 15 15 15 15"))),
        std::max({verdict, widthOf(heading(ReviewModel::VerdictColumn)),
                  widthOf(ReviewModel::VerdictLabel(StepVerdict::Mistake, true)),
                  widthOf(ReviewModel::VerdictLabel(StepVerdict::Mistake, false, true))}),
        std::max(widthOf(heading(ReviewModel::BetterColumn)), widthOf(MoveText(Move{6, 15}, true))),
    };
    constexpr int kAround = 40;
    widths.clear();
    preferredWidth = kAround;
    for (const int width : widest) {
        widths.push_back(width);
        preferredWidth += width;
    }
    compactWidths.clear();
    compactWidth = kAround;
    for (int column = 0; column < CompactReviewModel::kColumnCount; ++column) {
        compactWidths.push_back(std::max(widths[CompactReviewModel::Upper(column)],
                                         widths[CompactReviewModel::Lower(column)]));
        compactWidth += compactWidths.back();
    }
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
    SizeColumns();
    // A line of the table is a step, two lines of text high in the compact form.
    constexpr int kLineHeight = 24;
    table->verticalHeader()->setDefaultSectionSize(
        kLineHeight + (compact ? table->fontMetrics().lineSpacing() : 0));
    ShowStep();
}

void ReviewWindow::SizeColumns()
{
    const std::vector<int>& columns = IsCompact() ? compactWidths : widths;
    for (std::size_t column = 0; column < columns.size(); ++column)
        table->horizontalHeader()->resizeSection(static_cast<int>(column), columns[column]);
}

void ReviewWindow::SetCardColor(const QColor& color)
{
    flowStrip->SetCardColor(color);
}

void ReviewWindow::Follow(const GameSession* followed)
{
    session = followed;
    // Reviewed while it can be seen; opening it reviews it anew.
    // A puzzle is no game: while practising the review keeps the game's.
    connect(session, &GameSession::gameShown, this, [this] {
        if (isVisible() && !session->Practising())
            Refresh();
    });
    connect(session, &GameSession::stepShown, this, [this] {
        if (!session->Practising())
            ShowStep();
    });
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
    if (step == steps) {
        //: Said as the review opens on the game's last step; %1: that step.
        emit said(tr("复盘停在最后一步，第 %1 步").arg(step));
    } else {
        //: Said as the review opens; %1: the step it opens on; %n: the steps of the game.
        emit said(tr("复盘停在第 %1 步，共 %n 步", nullptr, steps).arg(step));
    }
}

void ReviewWindow::Refresh()
{
    const PositionList& history = History();
    const Match match = state.CurrentMatch();
    model.SetGame(history, match, state.depth);
    const std::vector<StepReview>& reviews = model.Reviews();
    flowStrip->SetGame(history, match, reviews);
    //: The flow strip's key. %1: the player's side, %2: the other, as a sentence
    //: names them (you, the computer, Player A or B); %3: what each rating means.
    legend->SetPlainText(
        tr("彩色格：%1占上风　灰色格：%2占上风　带点：失误　下划线：正在看的一步\n%3")
            .arg(SideName(true, match), SideName(false, match), VerdictLegend()));
    Tally player;
    Tally computer;
    for (const StepReview& review : reviews)
        (review.byPlayer ? player : computer).Count(review.verdict);
    // A mistake the coach stopped counts though it was taken back.
    if (session && !session->Practising()) {
        player.mistakes += session->MistakesTakenBack(true);
        computer.mistakes += session->MistakesTakenBack(false);
    }
    const auto tally = [&match](bool byPlayer, const Tally& counted) {
        //: One side's tally in the review's summary; %1: the side; %2: its good moves
        //: ("好棋 %n"); %3: its mistakes ("失误 %n").
        return tr("%1：%2，%3")
            .arg(SideLabel(byPlayer, match.twoPlayers),
                 //: How many good moves a side made, in the review's summary.
                 tr("好棋 %n", nullptr, counted.good),
                 //: How many mistakes a side made, in the review's summary.
                 tr("失误 %n", nullptr, counted.mistakes));
    };
    //: The review's summary: the player's tally (%1), then the other side's (%2).
    summary->setText(tr("%1　%2").arg(tally(true, player), tally(false, computer)));
    // The table is named by the summary, said as the panel opens on it; the
    // panel's title says "复盘" already.
    table->setAccessibleName(summary->text());

    // Which steps the note is about is marked in their own lines.
    QStringList notes;
    if (const int beyondDepth = model.BeyondDepthCount(); beyondDepth > 0) {
        //: %n: the computer's mistakes beyond its depth; %1: its depth, in cards.
        notes << tr("电脑有 %n 步失误：那时有一行超过 %1 张，超出了它的表。", nullptr, beyondDepth)
                     .arg(state.depth);
    }
    if (const int onPurpose = model.OnPurposeCount(); onPurpose > 0) {
        //: %n: the computer's mistakes made on purpose; %1: its level ("入门").
        notes << tr("电脑水平是“%1”：它有 %n 步失误是有意走错，给你留了机会。", nullptr, onPurpose)
                     .arg(LevelName(match.level));
    }
    depthNote->setText(notes.join(QLatin1Char('\n')));
    depthNote->setVisible(!notes.isEmpty());

    ShowStep();
}

} // namespace pellix
