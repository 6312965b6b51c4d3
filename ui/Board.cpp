#include "Board.h"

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

// Truncated toward zero, as every board measure is.
int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace

BoardGeometry BoardGeometry::For(const Position& initial, QSize picture)
{
    const int rows = static_cast<int>(initial.size());
    int longest = 0;
    for (std::int32_t count : initial)
        longest = std::max(longest, static_cast<int>(count));

    BoardGeometry g;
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
    if (wide > room)
        font.setPixelSize(std::max(8, font.pixelSize() * room / wide));
    const QFontMetrics metrics(font);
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
    painter.strokePath(path,
                       QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, cardColor);
    painter.restore();
}

} // namespace

QColor PreviewTint(const QColor& cardColor)
{
    return QColor((cardColor.red() + 255) / 2, (cardColor.green() + 255) / 2,
                  (cardColor.blue() + 255) / 2);
}

void PaintBoard(QImage& picture, const BoardPicture& board)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!board.initial || !board.shown)
        return;
    const Position& initial = *board.initial;
    const Position& shown = *board.shown;
    const QColor& cardColor = board.cardColor;

    // A slot emptied by the step shown is outlined in the card colour.
    auto emptiedNow = [&](int r, int c) {
        return board.previous && r < static_cast<int>(board.previous->size())
            && r < static_cast<int>(shown.size()) && c >= shown[r] && c < (*board.previous)[r];
    };
    const BoardGeometry g = BoardGeometry::For(initial, size);
    // A slot is two pixels larger than its card on every side; its outline is
    // those two pixels, so a card of zero size still leaves the outline.
    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
        for (int c = 0; c < initial[r]; ++c) {
            const QPoint at = g.CardTopLeft(r, c);
            const QRect box(at.x() - kOutline, at.y() - kOutline, g.cardWidth + 2 * kOutline,
                            g.cardHeight + 2 * kOutline);
            painter.fillRect(box, emptiedNow(r, c) ? cardColor : QColor(Qt::black));
            painter.fillRect(box.adjusted(kOutline, kOutline, -kOutline, -kOutline), Qt::white);
        }
    }
    const QColor tint = PreviewTint(cardColor);
    for (int r = 0; r < static_cast<int>(shown.size()); ++r) {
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus); // the keys are for keyboard players; a click needs no mark
}

void BoardView::SetPlayable(const Position* first, const Position* latest)
{
    playable = first && latest;
    initial = playable ? *first : Position();
    current = playable ? *latest : Position();
    // A preview survives a redraw only while its cards are still there.
    if (preview
        && (!playable || preview->row >= static_cast<int>(current.size())
            || preview->keep >= current[static_cast<std::size_t>(preview->row)]))
        preview.reset();
    if (!playable)
        unsetCursor();
    // A Tab stop only while there is something to choose on it.
    setFocusPolicy(playable ? Qt::TabFocus : Qt::NoFocus);
}

void BoardView::SetPreview(std::optional<Move> move)
{
    preview = move;
}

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

void BoardView::ChangePreview(std::optional<Move> move)
{
    if (move == preview)
        return;
    preview = move;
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
    // Between two cards of the previewed row the preview stays; it goes with the row.
    if (!move && preview && RowAt(at) == preview->row)
        return;
    ChangePreview(move);
}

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
        preview.reset();
        emit movePicked(*move);
    }
}

void BoardView::leaveEvent(QEvent*)
{
    unsetCursor();
    ChangePreview(std::nullopt);
}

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
        const int from = preview ? preview->row : direction > 0 ? -1 : int(current.size());
        if (const int row = NextRowWithCards(from, direction); row >= 0)
            ChangePreview(takeOne(row));
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!preview) {
            if (const int row = NextRowWithCards(-1, 1); row >= 0)
                ChangePreview(takeOne(row));
        } else {
            const int keep = preview->keep + (event->key() == Qt::Key_Right ? 1 : -1);
            const int count = current[static_cast<std::size_t>(preview->row)];
            ChangePreview(Move{preview->row, std::clamp(keep, 0, count - 1)});
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (preview) {
            const Move move = *preview;
            preview.reset();
            emit movePicked(move);
        }
        break;
    case Qt::Key_Escape:
        ChangePreview(std::nullopt);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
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
    // A choice made with the keys goes with the focus; the pointer's comes back on its own.
    if (!underMouse())
        ChangePreview(std::nullopt);
    update();
}

void BoardView::ResizeBitmap()
{
    const qreal ratio = devicePixelRatioF();
    bitmap = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), bitmap);
    // The focus mark lies over the picture, not in it.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace pellix

void TForm1::DrawBoard()
{
    QImage& picture = img1->Bitmap();
    if (picture.isNull())
        return;
    const pellix::PositionList& history = game.history;
    pellix::BoardPicture board;
    board.cardColor = pellix::ToQColor(cardColor);
    if (history.empty()) {
        img1->SetPlayable(nullptr, nullptr);
    } else {
        const int last = static_cast<int>(history.size()) - 1;
        const int step = std::clamp(game.viewStep, 0, last);
        board.initial = history.front().get();
        board.shown = history[static_cast<std::size_t>(step)].get();
        if (step > 0)
            board.previous = history[static_cast<std::size_t>(step) - 1].get();
        board.caption = StepText(step);
        // The end of the game is announced on its last picture too.
        if (game.IsGameOver() && step == last)
            board.banner = WinnerLine();
        const bool playable = step == last && !game.IsGameOver() && game.IsPlayerToMoveAfter(step);
        img1->SetPlayable(playable ? board.initial : nullptr, playable ? board.shown : nullptr);
        board.preview = img1->Preview();
    }
    pellix::PaintBoard(picture, board);
    img1->update();
}

QString TForm1::StepText(int step) const
{
    return pellix::StepText(game.history, step, game.firstMover);
}
