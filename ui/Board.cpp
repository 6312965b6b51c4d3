/*
 * Lays out and paints the board of card rows and turns mouse and key input into moves. One
 * geometry, computed from the first position and the picture size, serves both painting and hit
 * testing, so places stay fixed as cards go. DrawBoard drives a redraw: it tells the view whether
 * moves are accepted, reads back the surviving preview, paints the off-screen picture and asks for
 * an update; paintEvent then copies that picture to the screen. Input only changes the view's
 * hover or choice and emits previewChanged or movePicked; the view's copy of the position changes
 * in SetPlayable alone.
 */
#include "Board.h"

#include "BoardColors.h"
#include "Unit1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pellix {

namespace {

constexpr int kOutline = 2;
constexpr int kMarkWidth = 3;

// Truncated toward zero, as every board measure is.
int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace

// Sizes cards so that the longest row, with gaps of half a card, fills 80% of the width, and
// likewise the rows in height. With a picture 1000 wide and a longest row of 5, the divisor is 5 +
// 2 = 7, the card width 114 and the margin 100; the last card then ends at 898, inside the right
// margin.
BoardGeometry BoardGeometry::For(const Position& initial, QSize picture)
{
    const int rows = static_cast<int>(initial.size());
    int longest = 0;
    for (std::int32_t count : initial)
        longest = std::max(longest, static_cast<int>(count));

    BoardGeometry g;
    // Without a row or a card the divisor would be 0 - 0.5 and the size negative.
    if (rows > 0 && longest > 0) {
        g.cardWidth = Trunc(0.8 * picture.width() / (longest + 0.5 * (longest - 1)));
        g.cardHeight = Trunc(0.8 * picture.height() / (rows + 0.5 * (rows - 1)));
    }
    g.marginX = Trunc(0.1 * picture.width());
    g.marginY = Trunc(0.1 * picture.height());
    return g;
}

QPoint BoardGeometry::CardTopLeft(int row, int card) const
{
    // Each card starts one and a half card sizes after the one before. Truncation comes after the
    // sum, so rounding does not build up but gaps can differ by a pixel: with width 15 and margin
    // 10, cards start at 10, 32 and 55.
    return QPoint(Trunc((card + 0.5 * card) * cardWidth + marginX),
                  Trunc((row + 0.5 * row) * cardHeight + marginY));
}

namespace {

// The banner in the card colour with a dark rim, so pale colours still read on white.
void PaintBanner(QPainter& painter, QSize size, int top, const QColor& cardColor,
                 const QString& banner)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(12, size.height() / 12));
    const int room = size.width() * 9 / 10;
    const int wide = QFontMetrics(font).horizontalAdvance(banner);
    // Shrinks the font in proportion to the excess: 40 pixels with a banner 600 wide and room for
    // 360 gives 24. At the floor of 8 the banner may still be wider than the room.
    if (wide > room)
        font.setPixelSize(std::max(8, font.pixelSize() * room / wide));
    const QFontMetrics metrics(font);
    // y is the text's baseline. The banner is centred in the height unless that would lift its top
    // above the given limit, where the caption ends.
    const int y = std::max(top + metrics.ascent(), (size.height() + metrics.ascent()) / 2);
    const int x = (size.width() - metrics.horizontalAdvance(banner)) / 2;
    QPainterPath path;
    path.addText(x, y, font, banner);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A white plate keeps the slot outlines from running through the letters.
    const int pad = metrics.height() / 4;
    const QRect plate(x - 2 * pad, y - metrics.ascent() - pad,
                      metrics.horizontalAdvance(banner) + 4 * pad, metrics.height() + 2 * pad);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(plate, pad, pad);
    // The pen is centred on the letters' edge, so the fill has to come second: it covers the inner
    // half of the stroke and leaves the rim outside.
    painter.strokePath(path,
                       QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, cardColor);
    painter.restore();
}

} // namespace

void PaintBoard(QImage& picture, const BoardPicture& board)
{
    // The painter works in device-independent units because the image carries a pixel ratio; its
    // raw pixel size would make the layout too large on a scaled screen.
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!board.initial || !board.shown)
        return;
    const Position& initial = *board.initial;
    const Position& shown = *board.shown;
    const QColor& cardColor = board.cardColor;

    // A slot emptied by the step shown stands out: a wider outline in the card
    // colour, darkened where needed to show on white.
    auto emptiedNow = [&](int r, int c) {
        // Slots from the shown count up to the previous one were just emptied: going from 5 cards
        // to 2 marks slots 2, 3 and 4.
        return board.previous && r < static_cast<int>(board.previous->size())
            && r < static_cast<int>(shown.size()) && c >= shown[r] && c < (*board.previous)[r];
    };
    const BoardGeometry g = BoardGeometry::For(initial, size);
    const QColor mark = LastMoveMarkColor(cardColor);
    // A slot is two pixels larger than its card on every side; its outline is
    // those two pixels, so a card of zero size still leaves the outline.
    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
        for (int c = 0; c < initial[r]; ++c) {
            const QRect card(g.CardTopLeft(r, c), QSize(g.cardWidth, g.cardHeight));
            const bool emptied = emptiedNow(r, c);
            const int width = emptied ? kMarkWidth : kOutline;
            painter.fillRect(card.adjusted(-width, -width, width, width),
                             emptied ? mark : QColor(Qt::black));
            painter.fillRect(card, Qt::white);
        }
    }
    const QColor tint = PreviewTint(cardColor);
    for (int r = 0; r < static_cast<int>(shown.size()); ++r) {
        // A preview that keeps 2 of 5 cards leaves cards 0 and 1 in the card colour and tints 2 to
        // 4. In other rows the limit is the row's count, so nothing is tinted.
        const int firstTaken
            = board.preview && board.preview->row == r ? board.preview->keep : shown[r];
        for (int c = 0; c < shown[r]; ++c)
            painter.fillRect(QRect(g.CardTopLeft(r, c), QSize(g.cardWidth, g.cardHeight)),
                             c < firstTaken ? cardColor : tint);
    }
    const QString& caption = board.caption;

    QFont font = QApplication::font();
    font.setPointSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font, &picture);
    const QRect band(10, 10, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(band, cardColor);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, caption);

    if (!board.banner.isEmpty())
        PaintBanner(painter, size, band.bottom() + 8, cardColor, board.banner);
}

// Gives for example "Step 1 玩家: 3 5 6 ", with a space after each count. The step must be a valid
// index into the history, as it is not checked here.
QString StepText(const PositionList& history, int step, int firstMover)
{
    QString side;
    if (step == 0)
        side = QStringLiteral(" 初始 : ");
    else if (IsPlayerStep(step, firstMover))
        side = QStringLiteral(" 玩家: ");
    else
        side = QStringLiteral(" 电脑: ");

    QString text = QStringLiteral("Step ") + QString::number(step) + side;
    for (std::int32_t count : *history[static_cast<std::size_t>(step)])
        text += QString::number(count) + QLatin1Char(' ');
    return text;
}

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would come only while a button is held and the hover preview
    // would not follow the mouse.
    setMouseTracking(true);
    // A Tab stop to begin with, so the window can link it into its tab order;
    // the first drawing takes it out of play until a game begins.
    setFocusPolicy(Qt::TabFocus);
}

// Both positions are needed; if either is null the view turns unplayable and holds empty ones.
// They are copied, so the view does not depend on the caller's pointers afterwards.
void BoardView::SetPlayable(const Position* first, const Position* latest)
{
    playable = first && latest;
    initial = playable ? *first : Position();
    current = playable ? *latest : Position();
    // A preview survives a redraw only while its cards are still there.
    const auto stillThere = [this](const std::optional<Move>& move) {
        // The move must still take something: keeping 2 in a row that now has 2 cards is dropped.
        // Dropping emits no signal, since DrawBoard reads the preview after this call and paints
        // without it.
        return playable && move && move->row < static_cast<int>(current.size())
            && move->keep < current[static_cast<std::size_t>(move->row)];
    };
    if (!stillThere(hover))
        hover.reset();
    if (!stillThere(choice))
        choice.reset();
    if (!playable)
        unsetCursor();
}

// Being in play is wider than being playable: DrawBoard keeps it true while the computer is to
// move, so the board holds the keyboard focus between the player's turns.
void BoardView::SetInPlay(bool nowInPlay)
{
    if (nowInPlay == inPlay)
        return;
    inPlay = nowInPlay;
    setFocusPolicy(inPlay ? Qt::TabFocus : Qt::NoFocus);
    // The keys that chose here take nothing any more: the focus goes on, as Tab would.
    if (!inPlay && hasFocus())
        focusNextChild();
    update();
}

void BoardView::SetPreview(std::optional<Move> move)
{
    // No previewChanged is emitted here, so the caller has to redraw. Clearing the flag lets this
    // choice outlast a loss of focus.
    choice = move;
    choiceByKeys = false;
}

// The card under the point and those to its right are taken, so its index is the count kept: card
// 2 in a row of 5 keeps 2 and takes 3. Emptied slots give no move, because only current cards are
// searched.
std::optional<Move> BoardView::MoveAt(QPoint point) const
{
    const int r = RowAt(point);
    if (r < 0 || r >= static_cast<int>(current.size()))
        return std::nullopt;
    const BoardGeometry g = BoardGeometry::For(initial, size());
    for (int c = 0; c < current[static_cast<std::size_t>(r)]; ++c) {
        const int left = g.CardTopLeft(r, c).x();
        if (point.x() >= left && point.x() < left + g.cardWidth)
            return Move{r, c};
    }
    return std::nullopt;
}

bool BoardView::InGapOfRow(QPoint point, int row) const
{
    if (RowAt(point) != row || row >= static_cast<int>(current.size()))
        return false;
    const BoardGeometry g = BoardGeometry::For(initial, size());
    // Only gaps between two remaining cards count; the space after the last card does not.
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
    // Comparing Preview() rather than the hover itself avoids a signal when the visible result is
    // the same.
    if (Preview() != before)
        emit previewChanged();
}

void BoardView::ChangeChoice(std::optional<Move> move, bool byKeys)
{
    // Set before the early return, so a key press that lands on the hint's own move still makes it
    // a choice of the keys, which goes with the focus.
    choiceByKeys = move && byKeys;
    if (move == choice)
        return;
    const std::optional<Move> before = Preview();
    choice = move;
    if (Preview() != before)
        emit previewChanged();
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

// Looks at the height only; the horizontal position is left to the callers. It gives -1 between
// rows and whenever the board is not playable, which also stops MoveAt and thus clicks.
int BoardView::RowAt(QPoint point) const
{
    if (!playable)
        return -1;
    const BoardGeometry g = BoardGeometry::For(initial, size());
    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
        const int top = g.CardTopLeft(r, 0).y();
        if (point.y() >= top && point.y() < top + g.cardHeight)
            return r;
    }
    return -1;
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<Move> move = MoveAt(event->position().toPoint())) {
        // Both previews go before the signal, so a redraw made by its receiver does not show the
        // old one.
        hover.reset();
        choice.reset();
        emit movePicked(*move);
    }
}

void BoardView::leaveEvent(QEvent*)
{
    unsetCursor();
    ChangeHover(std::nullopt);
}

// Searches from the row next to the given one and does not wrap. With counts 3, 0, 2, going down
// from row 0 gives row 2, and going up from it gives -1.
int BoardView::NextRowWithCards(int row, int direction) const
{
    for (int r = row + direction; r >= 0 && r < static_cast<int>(current.size()); r += direction) {
        if (current[static_cast<std::size_t>(r)] > 0)
            return r;
    }
    return -1;
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl, Shift or Alt are passed on; the keypad flag is allowed so that the keypad's
    // arrows and Enter work too.
    if (!playable || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Changing rows starts by taking one card: the gentlest move in that row.
    auto takeOne = [this](int r) { return Move{r, current[static_cast<std::size_t>(r)] - 1}; };
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = event->key() == Qt::Key_Down ? 1 : -1;
        // Without a choice the search starts just outside the board, so Down finds the first row
        // with cards and Up the last.
        const int from = choice ? choice->row : direction > 0 ? -1 : int(current.size());
        if (const int row = NextRowWithCards(from, direction); row >= 0)
            ChangeChoice(takeOne(row), true);
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!choice) {
            if (const int row = NextRowWithCards(-1, 1); row >= 0)
                ChangeChoice(takeOne(row), true);
        } else {
            const int keep = choice->keep + (event->key() == Qt::Key_Right ? 1 : -1);
            const int count = current[static_cast<std::size_t>(choice->row)];
            // The clamp keeps at least one card taken: in a row of 4, Right at 3 kept stays at 3,
            // and Left stops at 0, which takes the whole row.
            ChangeChoice(Move{choice->row, std::clamp(keep, 0, count - 1)}, true);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (choice) {
            // Copied first, because choice is emptied before the move is sent.
            const Move move = *choice;
            hover.reset();
            choice.reset();
            emit movePicked(move);
        }
        break;
    case Qt::Key_Escape:
        ChangeChoice(std::nullopt, true);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Handled keys are accepted even when they changed nothing, such as Enter without a choice, so
    // they do not travel on to the parent.
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A choice made with the keys goes with the focus; the hint's stays.
    if (choiceByKeys)
        ChangeChoice(std::nullopt, true);
    update();
}

void BoardView::ResizeBitmap()
{
    const qreal ratio = devicePixelRatioF();
    // The picture is sized in device pixels: a view of 400 by 300 at ratio 1.5 gets 600 by 450.
    // Its pixels are undefined until the board is painted again, so a redraw has to follow.
    bitmap = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), bitmap);
    // The focus mark lies over the picture, not in it, and only while keys act here.
    if (hasFocus() && inPlay) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        // The inset keeps the two-pixel pen wholly inside the widget's edge.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace pellix

void TForm1::DrawBoard()
{
    QImage& picture = img1->Bitmap();
    // A view without area has a null picture, which cannot be painted on.
    if (picture.isNull())
        return;
    const pellix::PositionList& history = game.history;
    pellix::BoardPicture board;
    board.cardColor = pellix::ToQColor(cardColor);
    if (history.empty()) {
        img1->SetPlayable(nullptr, nullptr);
        img1->SetInPlay(false);
    } else {
        const int last = static_cast<int>(history.size()) - 1;
        // The viewed step may lie outside the history; the nearest existing step is shown instead.
        const int step = std::clamp(game.viewStep, 0, last);
        board.initial = history.front().get();
        board.shown = history[static_cast<std::size_t>(step)].get();
        if (step > 0)
            board.previous = history[static_cast<std::size_t>(step) - 1].get();
        board.caption = StepText(step);
        // The end of the game is announced on its last picture too.
        if (game.IsGameOver() && step == last)
            board.banner = WinnerLine();
        // Moves are accepted only on the latest step of an unfinished game with the player to
        // move; earlier steps are for viewing.
        const bool playable = step == last && !game.IsGameOver() && game.IsPlayerToMoveAfter(step);
        img1->SetPlayable(playable ? board.initial : nullptr, playable ? board.shown : nullptr);
        img1->SetInPlay(step == last && !game.IsGameOver());
        // Read after SetPlayable, which has by now dropped any preview that no longer fits the
        // position.
        board.preview = img1->Preview();
    }
    pellix::PaintBoard(picture, board);
    img1->update();
}

QString TForm1::StepText(int step) const
{
    return pellix::StepText(game.history, step, game.firstMover);
}
