#pragma once

#include "actions/ActionRow.h"

#include <QCoreApplication>

#include <vector>

class TForm1;

namespace pellix {

// The main window's action table: every menu, menu item and menu setting, one
// row each, in the order the menus show them. Adding an item is a row here and
// its handler. The captions are the menu bar's words.
class WindowActions
{
    Q_DECLARE_TR_FUNCTIONS(pellix::MainMenuBar)

public:
    static std::vector<ActionRow> Rows(TForm1& window);
};

} // namespace pellix
