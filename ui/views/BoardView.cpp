#include "views/BoardView.h"

#include "session/BoardAnimation.h"
#include "session/GameSession.h"
#include "views/BoardColors.h"
#include "views/BoardGeometry.h"
#include "views/BoardPainter.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace pellix {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
    , keys(new BoardKeys(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A Tab stop to begin with, so the window can link it into its tab order;
    // following a session takes it out of play until a game begins.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("牌桌"));
}

void BoardView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("牌桌"));
        if (session && session->Game().HasGame())
            TellStep();
        Redraw();
        emit promptChanged();
    }
    QWidget::changeEvent(event);
}

void BoardView::Follow(const GameSession* followed)
{
    session = followed;
    // The keys first: the board shows what they chose, and a screen reader
    // hears of it after the board.
    keys->Follow(session);
    connect(session, &GameSession::stepShown, this, &BoardView::ShowSession);
    connect(session, &GameSession::hintChanged, this, &BoardView::Redraw);
    connect(&session->Pace(), &BoardAnimation::frameDue, this, &BoardView::Redraw);
    connect(keys, &BoardKeys::choiceMoved, this, [this] {
        if (!hover) // else the pointer's preview stays what the board shows
            Redraw();
    });
    connect(keys, &BoardKeys::keysArrived, this, &BoardView::Redraw);
    connect(keys, &BoardKeys::moveValuesShownChanged, this, &BoardView::Redraw);
    connect(keys, &BoardKeys::movePicked, this, [this] { hover.reset(); });
    ShowSession();
}

void BoardView::SetCardColor(const QColor& color)
{
    cardColor = color;
    Redraw();
}

// The keys have followed the session already (Follow connects them first).
void BoardView::ShowSession()
{
    // A preview survives only while its cards are still there.
    if (!keys->CanTake(hover))
        hover.reset();
    if (!keys->IsPlayable())
        unsetCursor();
    // A click on the board gives it the keys too, so they act where the player
    // looks. Out of play (looking back, or after the end) it stays a Tab stop,
    // so what is said of it can be reached.
    const bool reachable = session->Game().HasGame();
    setFocusPolicy(keys->IsInPlay() ? Qt::StrongFocus : reachable ? Qt::TabFocus : Qt::NoFocus);
    if (reachable)
        TellStep();
    if (keysWanted && !session->IsShowing())
        TakeKeysInPlay();
    Redraw();
}

void BoardView::TakeKeysOnPlayersTurn()
{
    const GameState& game = session->Game();
    if (game.HasGame() && !game.IsGameOver() && game.IsPlayerToMoveAfter(session->LastStep())
        && keys->IsInPlay())
        TakeKeysInPlay();
}

void BoardView::TakeKeysInPlay()
{
    // Steps still being shown (the computer's opening) come first: the keys
    // then find the board as it stands, and a screen reader reads it so.
    keysWanted = session && session->IsShowing();
    if (keys->IsInPlay() && !keysWanted)
        setFocus(Qt::OtherFocusReason);
}

void BoardView::Redraw()
{
    update();
    // The verdict is told apart from the line, which keeps the story.
    if (QString value = session ? ValueLine() : QString(); value != moveValue) {
        moveValue = std::move(value);
        emit moveValueChanged(moveValue);
    }
    if (bitmap.isNull())
        return;
    BoardPicture board;
    board.cardColor = cardColor;
    if (!session || !session->Game().HasGame()) {
        board.prompt = Prompt();
        PaintBoard(bitmap, board);
        return;
    }
    const PositionList& seen = session->Seen();
    const int step = session->ShownStep();
    board.initial = seen.front().get();
    board.shown = seen[static_cast<std::size_t>(step)].get();
    if (step > 0)
        board.previous = seen[static_cast<std::size_t>(step) - 1].get();
    const BoardAnimation& pace = session->Pace();
    board.fade = pace.IsRunning() ? pace.Progress() : 1.0;
    board.caption = words.caption;
    // On a board too small for the whole line, the hint's sentence (shown in
    // the status bar too) gives way with the look-back, before the story.
    const QString line = StoryWithHint();
    board.story = words.story;
    board.lookBack = line.mid(words.story.size()) + words.lookBack;
    board.preview = hover;
    if (const std::optional<bool> wins = keys->MoveWins(hover))
        board.previewLoses = !*wins;
    // The keys' outline only while the keys act here.
    if (hasFocus())
        board.choice = keys->Choice();
    board.choiceColor = ChoiceOutlineColor(palette().color(QPalette::Highlight));
    if (keys->IsPlayable() && session->CurrentHint())
        board.hints = {session->CurrentHint()->move};
    else
        board.hints = session->WinsShown();
    board.winningRows = keys->WinningRows();
    board.footRoom = footRoom;
    PaintBoard(bitmap, board);
}

void BoardView::KeepFootFree(int pixels)
{
    if (pixels == footRoom)
        return;
    footRoom = pixels;
    Redraw();
}

void BoardView::TellStep()
{
    words = session->ShownStepWords(stepListShown);
}

QString BoardView::ValueLine() const
{
    // The hint's own sentence says more of its move than its value does.
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    if (hint && !hover && keys->Choice() == hint->move)
        return QString();
    const std::optional<bool> wins = keys->MoveWins(Preview());
    return wins ? MoveValueText(*wins) : QString();
}

QString BoardView::StoryWithHint() const
{
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    //: The board's line with a hint. %1: what the step did; %2: the hint.
    return hint ? tr("%1。%2").arg(words.story, hint->text) : words.story;
}

void BoardView::SetStepListShown(bool shown)
{
    stepListShown = shown;
    if (session && session->Game().HasGame()) {
        TellStep();
        Redraw();
    }
}

void BoardView::SetRuleToCome(Rule rule)
{
    if (rule == ruleToCome)
        return;
    ruleToCome = rule;
    Redraw();
    emit promptChanged();
}

QString BoardView::Prompt() const
{
    return BlankBoardText(ruleToCome);
}

QString BoardView::LineUnderCaption() const
{
    if (!session || !session->Game().HasGame())
        return words.story + words.lookBack;
    return StoryWithHint() + words.lookBack;
}

std::optional<Move> BoardView::MoveAt(QPoint point) const
{
    const Position& current = keys->Current();
    const int r = RowAt(point);
    if (r < 0 || r >= static_cast<int>(current.size()))
        return std::nullopt;
    const BoardGeometry g = BoardGeometry::For(keys->FirstRows(), PictureSize());
    for (int c = 0; c < current[static_cast<std::size_t>(r)]; ++c) {
        const int left = g.CardTopLeft(r, c).x();
        if (point.x() >= left && point.x() < left + g.cardWidth)
            return Move{r, c};
    }
    return std::nullopt;
}

bool BoardView::InGapOfRow(QPoint point, int row) const
{
    const Position& current = keys->Current();
    if (RowAt(point) != row || row >= static_cast<int>(current.size()))
        return false;
    const BoardGeometry g = BoardGeometry::For(keys->FirstRows(), PictureSize());
    for (int c = 0; c + 1 < current[static_cast<std::size_t>(row)]; ++c) {
        const int right = g.CardTopLeft(row, c).x() + g.cardWidth;
        if (point.x() >= right && point.x() < g.CardTopLeft(row, c + 1).x())
            return true;
    }
    return false;
}

void BoardView::ChangeHover(std::optional<Move> move)
{
    if (move == hover)
        return;
    const std::optional<Move> before = Preview();
    hover = move;
    if (Preview() != before)
        Redraw();
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const std::optional<Move> move = MoveAt(at);
    if (move)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Between two cards of the previewed row the preview stays; past them it goes.
    if (!move && hover && InGapOfRow(at, hover->row))
        return;
    ChangeHover(move);
}

int BoardView::RowAt(QPoint point) const
{
    if (!keys->IsPlayable())
        return -1;
    const Position& first = keys->FirstRows();
    const BoardGeometry g = BoardGeometry::For(first, PictureSize());
    for (int r = 0; r < static_cast<int>(first.size()); ++r) {
        const int top = g.CardTopLeft(r, 0).y();
        if (point.y() >= top && point.y() < top + g.cardHeight)
            return r;
    }
    return -1;
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !session || !session->Settled())
        return;
    if (session->LookingBack()) {
        keys->WantGameBack();
        return;
    }
    if (const std::optional<Move> move = MoveAt(event->position().toPoint())) {
        hover.reset();
        keys->Pick(*move);
    }
}

void BoardView::leaveEvent(QEvent*)
{
    unsetCursor();
    ChangeHover(std::nullopt);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // A key with a modifier (Ctrl+Z, Shift+Tab) is the window's.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && keys->Press(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    // A click needs no mark; the keys do, to show where they act.
    markFocus = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
    Redraw(); // the keys' outline shows with the keys
    keys->KeysCame(event->reason());
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Under a popup the board keeps the focus, told only that the keys went.
    keys->KeysWent(event->reason(), hasFocus());
    Redraw();
}

void BoardView::ResizeBitmap()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // A bitmap of the right size is kept: the next drawing covers all of it, and
    // a new one costs fresh memory (the first showing asks again at the same size).
    if (bitmap.size() == pixels && bitmap.devicePixelRatio() == ratio)
        return;
    bitmap = QImage(pixels, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
}

bool BoardView::event(QEvent* event)
{
    // Where the pointer rests on a row marked as holding a winning move (its
    // bar or its cards), the mark says what it means.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::vector<int> rows = keys->WinningRows();
        if (std::find(rows.begin(), rows.end(), RowAt(help->pos())) != rows.end())
            QToolTip::showText(help->globalPos(), WinningRowMarkText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only what the bitmap leaves uncovered gets the window's colour: painting
    // the whole board twice would double the cost of every hover.
    const QRegion uncovered
        = QRegion(event->rect()) - QRect(QPoint(0, 0), bitmap.deviceIndependentSize().toSize());
    for (const QRect& part : uncovered)
        painter.fillRect(part, palette().color(QPalette::Window));
    painter.drawImage(event->rect(), bitmap,
                      QRectF(QPointF(event->rect().topLeft()) * bitmap.devicePixelRatio(),
                             QSizeF(event->rect().size()) * bitmap.devicePixelRatio()));
    // The focus mark lies over the picture, not in it, and only while keys act here.
    if (hasFocus() && keys->IsInPlay() && markFocus) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace pellix
