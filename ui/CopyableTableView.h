#pragma once

#include <QTableView>

namespace pellix {

// A table view whose Ctrl+C copies the selected range as tab-separated text,
// one line per table row, ready to paste into a spreadsheet. Tab leaves it for
// the next control, as in any window, instead of walking its cells.
class CopyableTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CopyableTableView(QWidget* parent = nullptr);

    // The cells of the range the selection spans, whatever is selected inside it.
    QString SelectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pellix
