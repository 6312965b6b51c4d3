#include "widgets/LayoutGroups.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>

namespace pellix {

namespace {

constexpr int kFrameTop = 6; // the caption's upper half stands above the frame
constexpr int kCaptionLeft = 7;
// The frame breaks this far either side of the caption's text, which is
// centred in the break less the padding on each side.
constexpr int kCaptionGap = 4;
constexpr int kCaptionPadding = 2;
constexpr qreal kRadius = 2;
constexpr qreal kFrameWidth = 1;
const QColor kFrameGrey(0xb4, 0xb4, 0xb4);

// Paints the box in place of its style: the frame, broken where the caption
// stands on it, and the caption. Painting it here rather than by a style sheet
// keeps the box and everything in it out of the slower sheet style.
class LayoutGroupPainter : public QObject
{
public:
    explicit LayoutGroupPainter(QGroupBox* box)
        : QObject(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* box = static_cast<QGroupBox*>(watched);
        QPainter painter(box);
        const QRect caption = CaptionRect(*box);
        painter.save();
        painter.setClipRegion(QRegion(box->rect()) - caption);
        PaintFrame(painter, box->rect().adjusted(0, kFrameTop, 0, 0));
        painter.restore();
        box->style()->drawItemText(&painter,
                                   caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                                   Qt::AlignCenter | Qt::TextShowMnemonic, box->palette(),
                                   box->isEnabled(), box->title(), QPalette::WindowText);
        return true;
    }

private:
    static QRect CaptionRect(const QGroupBox& box)
    {
        const QFontMetrics metrics = box.fontMetrics();
        const int width = metrics.horizontalAdvance(box.title(), Qt::TextShowMnemonic);
        return QRect(kCaptionLeft, 0, width + 2 * kCaptionGap, metrics.height());
    }

    // One pixel wide, each corner a quarter circle: side by side, the bottom,
    // the right, the left and the top, each with the halves of its two corners
    // beside it, as the platform draws its frames (anti-aliased, square pen
    // ends), so that the corners come out as there.
    static void PaintFrame(QPainter& painter, const QRect& frame)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kFrameGrey, kFrameWidth));
        const qreal w = kFrameWidth;
        const qreal r = kRadius;
        const qreal left = frame.x();
        const qreal top = frame.y();
        const qreal right = left + frame.width();
        const qreal bottom = top + frame.height();
        const QSizeF corner(2 * r - w, 2 * r - w);
        const QRectF topLeft(QPointF(left + w / 2, top + w / 2), corner);
        const QRectF topRight(QPointF(right - 2 * r + w / 2, top + w / 2), corner);
        const QRectF bottomRight(QPointF(right - 2 * r + w / 2, bottom - 2 * r + w / 2), corner);
        const QRectF bottomLeft(QPointF(left + w / 2, bottom - 2 * r + w / 2), corner);
        constexpr int eighth = 45 * 16; // of a turn, in the sixteenths of a degree arcs take

        painter.fillRect(QRectF(left + r, bottom - w, right - left - 2 * r, w), kFrameGrey);
        painter.drawArc(bottomLeft, -2 * eighth, -eighth);
        painter.drawArc(bottomRight, -2 * eighth, eighth);
        painter.fillRect(QRectF(right - w, top + r, w, bottom - top - 2 * r), kFrameGrey);
        painter.drawArc(topRight, eighth, -eighth);
        painter.drawArc(bottomRight, 0, -eighth);
        painter.fillRect(QRectF(left, top + r, w, bottom - top - 2 * r), kFrameGrey);
        painter.drawArc(topLeft, 3 * eighth, eighth);
        painter.drawArc(bottomLeft, 4 * eighth, eighth);
        painter.fillRect(QRectF(left + r, top, right - left - 2 * r, w), kFrameGrey);
        painter.drawArc(topLeft, 3 * eighth, -eighth);
        painter.drawArc(topRight, eighth, eighth);
    }
};

} // namespace

void StyleAsLayoutGroups(std::initializer_list<QGroupBox*> boxes)
{
    for (QGroupBox* box : boxes)
        new LayoutGroupPainter(box);
}

} // namespace pellix
