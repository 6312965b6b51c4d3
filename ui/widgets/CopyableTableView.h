#pragma once

#include <QTableView>

namespace pellix {

// A table view whose Ctrl+C copies the selected range as tab-separated text,
// one line per table row, ready to paste into a spreadsheet. Tab leaves it for
// the next control, as in any window, instead of walking its cells. A current
// cell set by the program is no focus for a screen reader.
class CopyableTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CopyableTableView(QWidget* parent = nullptr);

    // The cells of the range the selection spans, whatever is selected inside it.
    QString SelectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // QTableView tells a screen reader the new current cell has the focus even
    // while the view is hidden or the keys are elsewhere, and Orca follows it
    // there; only a view that has the keys tells it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

} // namespace pellix
