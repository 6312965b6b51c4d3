#pragma once

#include "widgets/CopyableTableView.h"

namespace pellix {

// The table view, with the headings in header views that stay in view.
class WinTableView : public CopyableTableView
{
    Q_OBJECT

public:
    explicit WinTableView(QWidget* parent = nullptr);
    // The text of a cell as the grid addresses it: row 0 and column 0 are the headings.
    QString Cell(int row, int column) const;
};

} // namespace pellix
