/*
 * Draws a table's column headings, row headings and corner as matching gradient cells.
 * UseHeadingHeaders puts a HeadingHeader on both sides and a CornerPainter on the corner button;
 * both paint through PaintHeadingCell, which takes its fill from HeadingBrush, so a change of look
 * there reaches all three.
 */
#include "widgets/HeadingHeader.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTableView>

namespace pellix {

// The gradient runs from y = 0 to height in brush coordinates, so whoever paints with it must
// first move the brush origin to the cell's top.
QBrush HeadingBrush(const QPalette& palette, int height)
{
    const QColor face = palette.color(QPalette::Button);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, face.lighter(112));
    gradient.setColorAt(1, face.darker(106));
    return QBrush(gradient);
}

void PaintHeadingCell(QPainter& painter, const QRect& cell, const QString& text,
                      const QPalette& palette)
{
    painter.save();
    // Without this, a 20-pixel cell at y = 40 would lie wholly past the gradient's end and be
    // filled with its last colour alone.
    painter.setBrushOrigin(cell.topLeft());
    painter.fillRect(cell, HeadingBrush(palette, cell.height()));
    painter.setPen(palette.color(QPalette::Mid));
    // Only the right and bottom edges are drawn, so neighbouring cells share a single line between
    // them.
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter, text);
    painter.restore();
}

HeadingHeader::HeadingHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignCenter);
}

QSize HeadingHeader::sizeHint() const
{
    // Equal limits mean the height was fixed from outside, and the hint then follows it: fixed at
    // 24 with three 50-pixel sections, it is 150 by 24. With differing limits QHeaderView measures
    // the contents.
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
        return QSize(length(), maximumHeight());
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
        return QSize(maximumWidth(), length());
    return QHeaderView::sizeHint();
}

void HeadingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;
    // A model may give no font for a section; the header's own is used then.
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    painter->save();
    painter->setFont(font.isValid() ? qvariant_cast<QFont>(font) : this->font());
    PaintHeadingCell(*painter, rect,
                     model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                     palette());
    painter->restore();
}

namespace {

// Paints the corner button of a table view as one more heading cell.
class CornerPainter : public QObject
{
public:
    // The button becomes the filter's parent and deletes it, so nobody else has to keep or free
    // it.
    CornerPainter(QAbstractButton* corner, const QString& text)
        : QObject(corner)
        , text(text)
    {
        corner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        // The corner button is disabled so that a click selects nothing; its
        // text takes the headings' palette, not the greyed one of a disabled button.
        const QWidget* headings = corner;
        if (const auto* view = qobject_cast<QTableView*>(corner->parentWidget()))
            headings = view->horizontalHeader();
        painter.setFont(headings->font());
        PaintHeadingCell(painter, corner->rect(), text, headings->palette());
        // Returning true keeps the button from painting itself over the cell just drawn.
        return true;
    }

private:
    QString text;
};

} // namespace

void UseHeadingHeaders(QTableView* view, const QString& cornerText)
{
    // The view deletes the headers it had, so settings made on those are lost; configure headers
    // after this call.
    view->setHorizontalHeader(new HeadingHeader(Qt::Horizontal, view));
    view->setVerticalHeader(new HeadingHeader(Qt::Vertical, view));
    view->setCornerButtonEnabled(false);
    // The corner has no public accessor and is found by type, so this should run before other
    // buttons are placed in the view.
    if (auto* corner = view->findChild<QAbstractButton*>())
        new CornerPainter(corner, cornerText);
}

} // namespace pellix
