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
    Retell();
    setFocusPolicy(Qt::StrongFocus);
}

QColor GameFlowStrip::ComputerColor(const QColor& cardColor)
{
    return LosingMoveGrey(cardColor);
}

void GameFlowStrip::SetGame(const PositionList& history, const Match& game,
                            const std::vector<StepReview>& reviews)
{
    match = game;
    const int firstMover = match.firstMover;
    const std::vector<bool> standing = PlayerStandsToWin(history, firstMover, match.rule);
    // The cells follow the review's lines: step 1 on.
    playerAhead.assign(standing.size() > 1 ? standing.begin() + 1 : standing.end(), standing.end());
    mistakes.assign(playerAhead.size(), false);
    ratings.assign(playerAhead.size(), std::nullopt);
    betterMoves.assign(playerAhead.size(), std::nullopt);
    for (const StepReview& review : reviews) {
        const auto cell = static_cast<std::size_t>(review.step) - 1;
        if (cell < mistakes.size()) {
            mistakes[cell] = review.verdict == StepVerdict::Mistake;
            ratings[cell] = review.verdict;
            betterMoves[cell] = review.better;
        }
    }
    stories.clear();
    for (std::size_t cell = 0; cell < playerAhead.size(); ++cell)
        stories.push_back(DescribeStep(history, static_cast<int>(cell) + 1, firstMover));
    // Where the game turned, from the position it started from.
    turns.clear();
    for (std::size_t cell = 0; cell < playerAhead.size(); ++cell) {
        const bool before
            = cell == 0 ? !standing.empty() && standing.front() : playerAhead[cell - 1];
        if (playerAhead[cell] != before)
            turns << QString::number(cell + 1);
    }
    Retell();
    update();
}

void GameFlowStrip::Retell()
{
    setAccessibleName(tr("局势"));
    tips.clear();
    standings.clear();
    for (std::size_t cell = 0; cell < playerAhead.size(); ++cell) {
        const int step = static_cast<int>(cell) + 1;
        const StepStory& story = stories[cell];
        const QString side = SideName(story.byPlayer, match);
        QString move;
        if (story.kind == StepKind::ForcedLastCard) {
            //: %1: who moved, as a sentence names them (you, the computer, Player A or B).
            move = tr("%1拿走最后一张牌").arg(side);
        } else {
            //: %1: who moved, as a sentence names them; %2: the row, from 1; %n: the cards taken.
            move = tr("%1第 %2 行拿走 %n 张", nullptr, story.taken)
                       .arg(side, QString::number(story.row + 1));
        }
        // The rating, then who stands to win: what the cell's colour and mark say.
        //: Who stands to win after a step; %1: that side, as a sentence names them.
        const QString standing = tr("之后%1占上风").arg(SideName(playerAhead[cell], match));
        QString words = standing;
        QString said = standing;
        if (ratings[cell]) {
            const QString rating = VerdictText(*ratings[cell]);
            // The step's rating before who stands to win after it.
            words = JoinClauses(rating, standing);
            // Said, a mistake comes with the move that would have won, as the
            // review's table gives it beside the strip.
            if (betterMoves[cell]) {
                //: A mistake's rating (%1, "失误") and the move that would have won (%2).
                const QString better
                    = tr("%1，更好的走法：%2").arg(rating, MoveText(*betterMoves[cell]));
                said = JoinClauses(better, standing);
            } else {
                said = words;
            }
        }
        //: A cell's tooltip; %1: the step; %2: what it took; %3: its rating and who stands to win.
        tips.push_back(tr("第 %1 步，%2，%3").arg(QString::number(step), move, words));
        standings.push_back(said);
    }
    // Said in words too: where the game turned.
    if (playerAhead.empty()) {
        setAccessibleDescription(tr("还没有走棋"));
    } else if (turns.isEmpty()) {
        setAccessibleDescription(tr("局势没有变过"));
    } else {
        //: Between the steps where the game turned, in a list of them.
        const QString separator = tr("、");
        //: %1: the steps where the game turned, as a list; %n: how many there are.
        setAccessibleDescription(tr("局势在第 %1 步转变", nullptr, static_cast<int>(turns.size()))
                                     .arg(turns.join(separator)));
    }
}

void GameFlowStrip::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retell();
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
    } else if (last == 0) {
        emit cellSaid(tr("还没有走棋"));
    } else if (step <= 1 && event->key() != Qt::Key_End) {
        emit cellSaid(tr("已是第一步"));
    } else {
        emit cellSaid(tr("已是最后一步"));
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
