#pragma once

#include <QHeaderView>
#include <QString>

class QAbstractButton;
class QPainter;
class QTableView;

namespace pellix {

// The look of a grid's fixed cells: a soft vertical gradient of the button face
// over a cell's height, to be painted with the brush origin at the cell's top
// left (as item views paint a background brush).
QBrush HeadingBrush(const QPalette& palette, int height);

// Paints one fixed cell: the gradient, a darker line right and below, the text centred.
void PaintHeadingCell(QPainter& painter, const QRect& cell, const QString& text,
                      const QPalette& palette);

// A header in the heading look, for rows and columns that never scroll out of view.
class HeadingHeader : public QHeaderView
{
    Q_OBJECT

public:
    HeadingHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    // A header of fixed thickness is not measured: a table view asks its size
    // hint only for the thickness, and measuring every caption (in a bold face
    // that may have to be loaded) is wasted on it, above all in a hidden view.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// Gives a table view heading headers on both sides and writes cornerText in the
// corner where they meet.
void UseHeadingHeaders(QTableView* view, const QString& cornerText = QString());

} // namespace pellix
