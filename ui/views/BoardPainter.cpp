#include "views/BoardPainter.h"

#include "views/BoardColors.h"
#include "views/BoardGeometry.h"
#include "widgets/Placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pellix {

namespace {

constexpr int kOutline = 2;
constexpr int kMarkWidth = 3;
constexpr int kValueMarkWidth = 5;

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// The line that tells the story, in the caption's font and size: under the
// caption, above the first row. On a board too short for that it goes beside
// the caption where there is room, else under the last row; it never covers a
// card or a slot's outline. Only on a board too small for any of these does
// it take smaller type, down to 8 pixels, under the last row.
void PaintStory(QPainter& painter, const QString& story, QFont font, const QRect& caption,
                int roomBottom, int belowCards, QSize size)
{
    QPaintDevice* device = painter.device();
    QFontMetrics metrics(font, device);
    QRect line(10, caption.bottom() + 3, metrics.horizontalAdvance(story), metrics.height());
    if (line.bottom() >= roomBottom) {
        if (caption.right() + 16 + line.width() < size.width()) {
            line.moveTopLeft(QPoint(caption.right() + 16, caption.top()));
        } else {
            line.moveTopLeft(QPoint(10, belowCards));
            const int start = qRound(font.pointSizeF() * device->logicalDpiY() / 72.0);
            for (int pixels = start - 1; pixels >= 8 && line.bottom() >= size.height(); --pixels) {
                font.setPixelSize(pixels);
                metrics = QFontMetrics(font, device);
                line.setSize(QSize(metrics.horizontalAdvance(story), metrics.height()));
            }
            painter.setFont(font);
        }
    }
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, story);
}

// In the status bar's font: its faces are loaded already, Chinese included, so
// the first picture costs no font of its own.
void PaintPrompt(QPainter& painter, QSize size, const QString& prompt)
{
    painter.setFont(LayoutFont(QStringLiteral("Tahoma"), 11, true));
    painter.setPen(kQuietGrey);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, prompt);
}

} // namespace

void PaintBoard(QImage& picture, const BoardPicture& board)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!board.initial || !board.shown) {
        if (!board.prompt.isEmpty())
            PaintPrompt(painter, size, board.prompt);
        return;
    }
    const Position& initial = *board.initial;
    const Position& shown = *board.shown;
    const QColor& cardColor = board.cardColor;
    const double fade = std::clamp(board.fade, 0.0, 1.0);

    // A slot emptied by the step shown stands out: a wider outline in the card
    // colour, darkened where needed to show on white. It comes as the card goes.
    auto emptiedNow = [&](int r, int c) {
        return board.previous && r < static_cast<int>(board.previous->size())
            && r < static_cast<int>(shown.size()) && c >= shown[r] && c < (*board.previous)[r];
    };
    const BoardGeometry g = BoardGeometry::For(initial, size);
    const QColor mark = Blend(Qt::black, LastMoveMarkColor(cardColor), fade);
    const QColor leaving = Blend(cardColor, Qt::white, fade);
    const QColor tint = board.previewLoses ? LosingMoveGrey(cardColor) : PreviewTint(cardColor);

    // A slot is two pixels larger than its card on every side; its outline is
    // those two pixels, so a card of zero size still leaves the outline.
    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
        for (int c = 0; c < initial[r]; ++c) {
            const QRect card(g.CardTopLeft(r, c), QSize(g.cardWidth, g.cardHeight));
            const bool emptied = emptiedNow(r, c);
            // The outline as four strips: the white inside is there already.
            // Every pixel is painted once or twice, as on every hover.
            const int width = emptied ? kMarkWidth : kOutline;
            const QColor outline = emptied ? mark : QColor(Qt::black);
            const QRect box = card.adjusted(-width, -width, width, width);
            painter.fillRect(QRect(box.left(), box.top(), box.width(), width), outline);
            painter.fillRect(QRect(box.left(), card.bottom() + 1, box.width(), width), outline);
            painter.fillRect(QRect(box.left(), card.top(), width, card.height()), outline);
            painter.fillRect(QRect(card.right() + 1, card.top(), width, card.height()), outline);
            // Inside: a card on the table, one fading out, or the white of an empty slot.
            const bool onTable = r < static_cast<int>(shown.size()) && c < shown[r];
            if (onTable) {
                const bool previewed
                    = board.preview && board.preview->row == r && c >= board.preview->keep;
                painter.fillRect(card, previewed ? tint : cardColor);
            } else if (emptied && fade < 1.0) {
                painter.fillRect(card, leaving);
            }
        }
    }
    // A bar before the first slot of each row that holds a winning move.
    for (int r : board.winningRows) {
        const QPoint first = g.CardTopLeft(r, 0);
        painter.fillRect(QRect(first.x() - kOutline - 4 - kValueMarkWidth, first.y(),
                               kValueMarkWidth, g.cardHeight),
                         LastMoveMarkColor(cardColor));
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

    if (!board.story.isEmpty()) {
        const int rows = static_cast<int>(initial.size());
        const int belowCards = g.CardTopLeft(rows - 1, 0).y() + g.cardHeight + kMarkWidth + 3;
        PaintStory(painter, board.story, font, band, g.marginY - kMarkWidth - 2, belowCards, size);
    }
}

} // namespace pellix
