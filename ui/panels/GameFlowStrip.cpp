#include "panels/GameFlowStrip.h"

#include "panels/ReviewModel.h"
#include "session/GameTexts.h"
#include "views/BoardColors.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace pellix {

namespace {

constexpr int kHeight = 18;
// The shown step's mark under its cell.
constexpr int kMarkGap = 2;
constexpr int kMarkHeight = 3;
constexpr int kMaxCell = 16;
constexpr int kMinCell = 3;
constexpr int kGap = 1;

} // namespace

GameFlowStrip::GameFlowStrip(QWidget* parent)
    : QWidget(parent)
    , cardColor(100, 100, 255)
{
    setObjectName(QStringLiteral("flowStrip"));
    setAccessibleName(QStringLiteral("局势"));
    setFocusPolicy(Qt::StrongFocus);
}

QColor GameFlowStrip::ComputerColor(const QColor& cardColor)
{
    return LosingMoveGrey(cardColor);
}

void GameFlowStrip::SetGame(const PositionList& history, const Match& match,
                            const std::vector<StepReview>& reviews)
{
    const int firstMover = match.firstMover;
    const std::vector<bool> standing = PlayerStandsToWin(history, firstMover, match.rule);
    // The cells follow the review's lines: step 1 on.
    playerAhead.assign(standing.size() > 1 ? standing.begin() + 1 : standing.end(), standing.end());
    mistakes.assign(playerAhead.size(), false);
    std::vector<QString> ratings(playerAhead.size());
    QStringList turns;
    for (const StepReview& review : reviews) {
        const auto cell = static_cast<std::size_t>(review.step) - 1;
        if (cell < mistakes.size()) {
            mistakes[cell] = review.verdict == StepVerdict::Mistake;
            ratings[cell] = VerdictText(review.verdict);
        }
    }
    tips.clear();
    standings.clear();
    for (std::size_t cell = 0; cell < playerAhead.size(); ++cell) {
        const int step = static_cast<int>(cell) + 1;
        const StepStory story = DescribeStep(history, step, firstMover);
        QString tip = QStringLiteral("第 %1 步，%2").arg(step).arg(SideName(story.byPlayer, match));
        tip += story.kind == StepKind::ForcedLastCard ? QStringLiteral("拿走最后一张牌")
                                                      : TakenText(story.row, story.taken);
        // The rating, then who stands to win: what the cell's colour and mark say.
        QString words = QStringLiteral("之后%1占上风").arg(SideName(playerAhead[cell], match));
        if (!ratings[cell].isEmpty())
            words = ratings[cell] + QStringLiteral("，") + words;
        tip += QStringLiteral("，") + words;
        tips.push_back(tip);
        standings.push_back(words);
    }
    // Said in words too: where the game turned, from the position it started from.
    for (std::size_t cell = 0; cell < playerAhead.size(); ++cell) {
        const bool before
            = cell == 0 ? !standing.empty() && standing.front() : playerAhead[cell - 1];
        if (playerAhead[cell] != before)
            turns << QString::number(cell + 1);
    }
    setAccessibleDescription(
        playerAhead.empty() ? QStringLiteral("还没有走棋")
            : turns.isEmpty()
            ? QStringLiteral("局势没有变过")
            : QStringLiteral("局势在第 %1 步转变").arg(turns.join(QStringLiteral("、"))));
    update();
}

void GameFlowStrip::SetCardColor(const QColor& color)
{
    cardColor = color;
    update();
}

void GameFlowStrip::SetShownStep(int step)
{
    if (step == shownStep)
        return;
    shownStep = step;
    update();
}

QString GameFlowStrip::CellTip(int step) const
{
    return step >= 1 && step <= static_cast<int>(tips.size())
        ? tips[static_cast<std::size_t>(step) - 1]
        : QString();
}

bool GameFlowStrip::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    for (int step = 1; step <= static_cast<int>(tips.size()); ++step) {
        if (CellRect(step).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), CellTip(step), this, CellRect(step));
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

int GameFlowStrip::CellWidth() const
{
    const int cells = static_cast<int>(playerAhead.size());
    if (cells == 0)
        return kMaxCell;
    return std::clamp((width() + kGap) / cells - kGap, kMinCell, kMaxCell);
}

QRect GameFlowStrip::CellRect(int step) const
{
    const int cell = CellWidth();
    return QRect((step - 1) * (cell + kGap), 0, cell, kHeight);
}

QSize GameFlowStrip::sizeHint() const
{
    return QSize(static_cast<int>(playerAhead.size()) * (kMaxCell + kGap),
                 kHeight + kMarkGap + kMarkHeight);
}

QSize GameFlowStrip::minimumSizeHint() const
{
    return QSize(0, kHeight + kMarkGap + kMarkHeight);
}

void GameFlowStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor computer = ComputerColor(cardColor);
    for (std::size_t i = 0; i < playerAhead.size(); ++i) {
        const QRect cell = CellRect(static_cast<int>(i) + 1);
        painter.fillRect(cell, playerAhead[i] ? cardColor : computer);
        if (mistakes[i]) {
            painter.setPen(QPen(QColor(30, 30, 30), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
            const int dot = std::max(2, cell.width() / 3);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 30, 30));
            painter.drawEllipse(cell.center(), dot / 2, dot / 2);
        }
    }
    if (shownStep >= 1 && shownStep <= static_cast<int>(playerAhead.size())) {
        const QRect cell = CellRect(shownStep);
        painter.fillRect(
            QRect(cell.left(), cell.bottom() + 1 + kMarkGap, cell.width(), kMarkHeight),
            QColor(30, 30, 30));
        // With the keys here, the shown step's cell is framed.
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

void GameFlowStrip::keyPressEvent(QKeyEvent* event)
{
    const int last = static_cast<int>(playerAhead.size());
    int step = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        step = std::max(1, shownStep - 1);
        break;
    case Qt::Key_Right:
        step = std::min(last, shownStep + 1);
        break;
    case Qt::Key_Home:
        step = 1;
        break;
    case Qt::Key_End:
        step = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (last > 0 && step != shownStep) {
        emit stepChosen(step);
        // The cell's rating and who stands to win, after what the step did.
        emit cellSaid(standings[static_cast<std::size_t>(step) - 1]);
    }
    event->accept();
}

void GameFlowStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (std::size_t i = 0; i < playerAhead.size(); ++i) {
        if (CellRect(static_cast<int>(i) + 1).contains(at)) {
            emit stepChosen(static_cast<int>(i) + 1);
            return;
        }
    }
}

} // namespace pellix
