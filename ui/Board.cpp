#include "Board.h"

#include "Unit1.h"

#include <QApplication>
#include <QFontMetrics>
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
    painter.strokePath(path,
                       QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, cardColor);
    painter.restore();
}

} // namespace

void PaintBoard(QImage& picture, const Position* initial, const Position* shown,
                const QColor& cardColor, const QString& caption, const QString& banner)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!initial || !shown)
        return;

    const BoardGeometry g = BoardGeometry::For(*initial, size);
    const QColor outline = Qt::black;
    // A slot is two pixels larger than its card on every side; its outline is
    // those two pixels, so a card of zero size still leaves the outline.
    for (int r = 0; r < static_cast<int>(initial->size()); ++r) {
        for (int c = 0; c < (*initial)[r]; ++c) {
            const QPoint at = g.CardTopLeft(r, c);
            const QRect box(at.x() - kOutline, at.y() - kOutline, g.cardWidth + 2 * kOutline,
                            g.cardHeight + 2 * kOutline);
            painter.fillRect(box, outline);
            painter.fillRect(box.adjusted(kOutline, kOutline, -kOutline, -kOutline), Qt::white);
        }
    }
    for (int r = 0; r < static_cast<int>(shown->size()); ++r) {
        for (int c = 0; c < (*shown)[r]; ++c)
            painter.fillRect(QRect(g.CardTopLeft(r, c), QSize(g.cardWidth, g.cardHeight)),
                             cardColor);
    }

    QFont font = QApplication::font();
    font.setPointSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font, &picture);
    const QRect band(10, 10, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(band, cardColor);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, caption);

    if (!banner.isEmpty())
        PaintBanner(painter, size, band.bottom() + 8, cardColor, banner);
}

QString StepText(const PositionList& history, int step, int firstMover)
{
    QString side;
    if (step == 0)
        side = QStringLiteral(" 初始 : ");
    else if ((step % 2 == 1) == (firstMover == 1))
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
}

} // namespace pellix

void TForm1::DrawBoard()
{
    QImage& picture = img1->Bitmap();
    if (picture.isNull())
        return;
    const pellix::PositionList& history = game.history;
    if (history.empty()) {
        pellix::PaintBoard(picture, nullptr, nullptr, pellix::ToQColor(cardColor), QString());
    } else {
        const int step = std::clamp(game.viewStep, 0, static_cast<int>(history.size()) - 1);
        // The end of the game is announced on its last picture too.
        const bool end = game.IsGameOver() && step == static_cast<int>(history.size()) - 1;
        pellix::PaintBoard(
            picture, history.front().get(), history[static_cast<std::size_t>(step)].get(),
            pellix::ToQColor(cardColor), StepText(step), end ? WinnerLine() : QString());
    }
    img1->update();
}

QString TForm1::StepText(int step) const
{
    return pellix::StepText(game.history, step, game.firstMover);
}
