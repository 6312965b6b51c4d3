#pragma once

#include "actions/ActionRow.h"

#include <QMenuBar>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace pellix {

class GameSession;

// The main window's menus ("mm1"), placed from the window's action table:
// each row becomes a menu, an item, a group of exclusive items or a line,
// under its layout name, with its keys and its handler. Greyed items carry
// their reasons in their tooltips and status tips.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MainMenuBar(std::vector<ActionRow> rows, QWidget* parent);

    // The item (or the item that opens the menu) of that name; null for none.
    QAction* Item(const char* name) const;
    QMenu* Menu(const char* name) const;
    const std::vector<ActionRow>& Rows() const { return rows; }
    // The items of the choices that wait for the next game: 对手, 规则, 电脑水平.
    std::vector<QAction*> NextGameItems() const;
    // Why the item of that name cannot act now; empty while it can.
    QString WhyNot(const char* name) const;

    // Offers what the session's game allows, with the reasons for the rest.
    void Follow(const GameSession* session);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Makes the row's item (null for a line) in its menu.
    QAction* Place(const ActionRow& row);
    // Greys what cannot act and keeps the marks that follow a state.
    void Offer();
    // Every caption in the language in use.
    void Retranslate();

    std::vector<ActionRow> rows;
    std::vector<QAction*> items; // each row's item, by the row's index
    bool following = false;
};

} // namespace pellix
