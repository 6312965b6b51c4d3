#include "views/BoardPainter.h"

#include "views/BoardColors.h"
#include "views/BoardGeometry.h"
#include "widgets/Placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace pellix {

namespace {

constexpr int kOutline = 2;
constexpr int kMarkWidth = 3;
constexpr int kValueMarkWidth = 5;
// The keys' outline keeps a white pixel from the slots' outlines and from the
// winning row's bar, so it reads as a mark of its own.
constexpr int kChoiceGap = 1;
constexpr int kChoiceWidth = 3;
constexpr int kValueMarkGap = 6; // from the slot's outline
constexpr int kStripeWidth = 2;
constexpr int kStripeSpacing = 7;

// The cards move would take: card c of row r and every card right of it.
bool Takes(const std::optional<Move>& move, int r, int c)
{
    return move && move->row == r && c >= move->keep;
}

// Diagonal stripes over a card, clipped to it.
void PaintStripes(QPainter& painter, const QRect& card, const QColor& color)
{
    painter.save();
    painter.setClipRect(card);
    painter.setPen(QPen(color, kStripeWidth));
    for (int x = card.left() - card.height(); x <= card.right(); x += kStripeSpacing)
        painter.drawLine(x, card.bottom(), x + card.height(), card.top());
    painter.restore();
}

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

constexpr int kTextMargin = 10;
constexpr int kSmallestType = 8; // pixels

// Where a line of the board's words may break: after each "，" and before each
// "（" (the story's phrases), and at the caption's blanks; in English, at the
// blank after ",", ";" or "." and before "(". A piece ends with the blank it
// breaks at, which a line's end leaves out.
QStringList Pieces(const QString& text, bool atBlanks)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        const bool opening = c == QChar(0xFF08) // "（"
            || (c == QLatin1Char('(') && piece.endsWith(QLatin1Char(' ')));
        if (opening && !piece.isEmpty())
            pieces << std::exchange(piece, QString());
        const bool phraseEnds = c == QLatin1Char(' ') && !piece.isEmpty()
            && QStringLiteral(",;.").contains(piece.back());
        piece += c;
        if (c == QChar(0xFF0C) || phraseEnds || (atBlanks && c == QLatin1Char(' ')))
            pieces << std::exchange(piece, QString());
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// The pieces laid into lines no wider than width, broken only between
// pieces; none where one piece alone is wider.
QStringList Lines(const QStringList& pieces, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        if (!line.isEmpty() && metrics.horizontalAdvance((line + piece).trimmed()) > width)
            lines << std::exchange(line, QString()).trimmed();
        if (metrics.horizontalAdvance(piece.trimmed()) > width)
            return {};
        line += piece;
    }
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

int PixelSize(const QFont& font, const QPaintDevice* device)
{
    return font.pixelSize() > 0 ? font.pixelSize()
                                : qRound(font.pointSizeF() * device->logicalDpiY() / 72.0);
}

// The lines one below the other from topLeft.
std::vector<BoardWords::Line> Placed(const QStringList& lines, const QFont& font,
                                     const QPaintDevice* device, QPoint topLeft)
{
    const QFontMetrics metrics(font, device);
    std::vector<BoardWords::Line> placed;
    for (const QString& line : lines) {
        placed.push_back(
            {line, QRect(topLeft, QSize(metrics.horizontalAdvance(line), metrics.height())), font});
        topLeft.ry() += metrics.height();
    }
    return placed;
}

// The caption at the top left: on one line, in smaller type on a narrow
// board, down to 8 pixels, and only where even that is too wide broken at its
// blanks.
std::vector<BoardWords::Line> CaptionLines(const QString& caption, const QFont& font,
                                           const QPaintDevice* device, QSize size)
{
    const int width = size.width() - 2 * kTextMargin;
    QFont shown = font;
    QStringList lines{caption};
    for (int pixels = PixelSize(font, device) - 1;
         QFontMetrics(shown, device).horizontalAdvance(caption) > width; --pixels) {
        if (pixels < kSmallestType) {
            shown = font;
            lines = Lines(Pieces(caption, true), QFontMetrics(font, device), width);
            if (lines.isEmpty())
                lines = QStringList{caption};
            break;
        }
        shown = WithPixelSize(font, pixels);
    }
    return Placed(lines, shown, device, QPoint(kTextMargin, kTextMargin));
}

// The line that tells the story, in the caption's font and size: under the
// caption, above the first row. On a board too short for that it goes beside
// the caption where there is room, else under the last row; it never covers a
// card or a slot's outline. Where one line is too narrow it breaks between its
// phrases onto more. Only on a board too small for any of these does it take
// smaller type, down to 8 pixels, under the last row; and where even that
// leaves too little, the look-back gives way before the story itself.
std::vector<BoardWords::Line> StoryLines(const QString& story, const QString& lookBack,
                                         const QFont& font, const QPaintDevice* device,
                                         const QRect& caption, int roomBottom, int belowCards,
                                         QSize size)
{
    const int right = size.width() - kTextMargin;
    const QRect underCaption(kTextMargin, caption.bottom() + 3, right - kTextMargin,
                             roomBottom - caption.bottom() - 3);
    const QRect besideCaption(caption.right() + 16, caption.top(), right - caption.right() - 16,
                              std::max(roomBottom, caption.bottom() + 1) - caption.top());
    const QRect underCards(kTextMargin, belowCards, right - kTextMargin,
                           size.height() - belowCards);
    // The lines of pieces in type where they fit in room, whole.
    const auto fits = [&](const QStringList& pieces, const QFont& type, const QRect& room) {
        const QFontMetrics metrics(type, device);
        const QStringList lines = Lines(pieces, metrics, room.width());
        return !lines.isEmpty() && lines.size() * metrics.height() <= room.height() ? lines
                                                                                    : QStringList();
    };
    for (const QString& text : {story + lookBack, story}) {
        const QStringList pieces = Pieces(text, false);
        for (const QRect& room : {underCaption, besideCaption, underCards}) {
            if (const QStringList lines = fits(pieces, font, room); !lines.isEmpty())
                return Placed(lines, font, device, room.topLeft());
        }
        for (int pixels = PixelSize(font, device) - 1; pixels >= kSmallestType; --pixels) {
            const QFont smaller = WithPixelSize(font, pixels);
            if (const QStringList lines = fits(pieces, smaller, underCards); !lines.isEmpty())
                return Placed(lines, smaller, device, underCards.topLeft());
        }
        if (lookBack.isEmpty())
            break;
    }
    // A board smaller than any screen it is shown on: the story as far as it goes.
    return Placed({story}, WithPixelSize(font, kSmallestType), device, underCards.topLeft());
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
    const QSize room = size - QSize(0, board.footRoom);
    const BoardGeometry g = BoardGeometry::For(initial, room);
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
                const QColor fill = Takes(board.preview, r, c) ? tint : cardColor;
                painter.fillRect(card, fill);
                if (std::any_of(board.hints.begin(), board.hints.end(),
                                [r, c](const Move& hint) { return Takes(hint, r, c); }))
                    PaintStripes(painter, card, TextColorOn(fill));
            } else if (emptied && fade < 1.0) {
                painter.fillRect(card, leaving);
            }
        }
    }
    // A bar before the first slot of each row that holds a winning move.
    for (int r : board.winningRows) {
        const QPoint first = g.CardTopLeft(r, 0);
        painter.fillRect(QRect(first.x() - kOutline - kValueMarkGap - kValueMarkWidth, first.y(),
                               kValueMarkWidth, g.cardHeight),
                         LastMoveMarkColor(cardColor));
    }
    // The keys' choice: one outline around the cards it would take.
    if (const std::optional<Move>& choice = board.choice; choice
        && choice->row < static_cast<int>(shown.size()) && choice->keep < shown[choice->row]) {
        const QRect first(g.CardTopLeft(choice->row, choice->keep),
                          QSize(g.cardWidth, g.cardHeight));
        const QRect last(g.CardTopLeft(choice->row, shown[choice->row] - 1),
                         QSize(g.cardWidth, g.cardHeight));
        const int away = kOutline + kChoiceGap + kChoiceWidth;
        const QRect box = (first | last).adjusted(-away, -away, away, away);
        const QColor& color = board.choiceColor;
        painter.fillRect(QRect(box.left(), box.top(), box.width(), kChoiceWidth), color);
        painter.fillRect(
            QRect(box.left(), box.bottom() + 1 - kChoiceWidth, box.width(), kChoiceWidth), color);
        painter.fillRect(QRect(box.left(), box.top(), kChoiceWidth, box.height()), color);
        painter.fillRect(
            QRect(box.right() + 1 - kChoiceWidth, box.top(), kChoiceWidth, box.height()), color);
    }
    // The caption on bands of the card colour, in black or white as reads on
    // it; the story under it on the white of the board.
    const BoardWords words = LayOutWords(board, room, &picture);
    for (const BoardWords::Line& line : words.caption)
        painter.fillRect(line.place, cardColor);
    const QColor captionText = TextColorOn(cardColor);
    const QColor storyText = QApplication::palette().color(QPalette::WindowText);
    for (const auto* lines : {&words.caption, &words.story}) {
        painter.setPen(lines == &words.caption ? captionText : storyText);
        for (const BoardWords::Line& line : *lines) {
            painter.setFont(line.font);
            painter.drawText(line.place, Qt::AlignLeft | Qt::AlignTop, line.text);
        }
    }
}

BoardWords LayOutWords(const BoardPicture& board, QSize size, const QPaintDevice* device)
{
    BoardWords words;
    if (!board.initial || board.initial->empty())
        return words;
    QFont font = QApplication::font();
    font.setPointSize(11);
    words.caption = CaptionLines(board.caption, font, device, size);
    QRect caption;
    for (const BoardWords::Line& line : words.caption)
        caption |= line.place;
    if (!board.story.isEmpty()) {
        const BoardGeometry g = BoardGeometry::For(*board.initial, size);
        const int rows = static_cast<int>(board.initial->size());
        const int belowCards = g.CardTopLeft(rows - 1, 0).y() + g.cardHeight + kMarkWidth + 3;
        words.story = StoryLines(board.story, board.lookBack, font, device, caption,
                                 g.marginY - kMarkWidth - 2, belowCards, size);
    }
    return words;
}

QImage MakeLogo(QSize size)
{
    QImage logo(size, QImage::Format_RGB32);
    const Position initial{3, 5, 7};
    const Position shown{2, 5, 4};
    BoardPicture board;
    board.initial = &initial;
    board.shown = &shown;
    board.cardColor = QColor(100, 100, 255);
    PaintBoard(logo, board);
    return logo;
}

} // namespace pellix
