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

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// Gives a table view heading headers on both sides and writes cornerText in the
// corner where they meet.
void UseHeadingHeaders(QTableView* view, const QString& cornerText = QString());

} // namespace pellix
