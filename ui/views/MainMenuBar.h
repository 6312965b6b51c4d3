#pragma once

#include "views/Colors.h"

#include <QMenuBar>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace pellix {

class GameSession;

// The main window's menus ("mm1"): File, Edit with the card colours and the
// play aids, and Help, every item under its layout name. It only makes them;
// the window connects them to its handlers. A colour item raises colorChosen.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenuBar(QWidget* parent);

    // The play aids are offered while they can act on the session's game.
    void Follow(const GameSession* session);
    // The items of the choices that wait for the next game: 对手, 规则, 电脑水平.
    const std::vector<QAction*>& NextGameItems() const { return nextGameItems; }
    // Why 电脑水平 is greyed; empty while it can be chosen.
    QString WhyNoStrength() const;

    QAction* newGameItem = nullptr;
    // Puzzles in place of the game, and the coach that stops a mistake.
    QAction* practiceItem = nullptr;
    QAction* coachItem = nullptr;
    QAction* mniExit1 = nullptr;
    QActionGroup* colorGroup = nullptr;
    QAction* mniN2 = nullptr;
    QAction* mniN3 = nullptr;
    QAction* mniN4 = nullptr;
    QAction* mniN5 = nullptr;
    QAction* mniN6 = nullptr;
    QAction* mniN7 = nullptr;
    QAction* mniN8 = nullptr;
    QAction* animationItem = nullptr;
    // Who the player plays against and by which rule, for the next game.
    QAction* computerOpponentItem = nullptr;
    QAction* friendOpponentItem = nullptr;
    QAction* lastCardLosesItem = nullptr;
    QAction* lastCardWinsItem = nullptr;
    // How well the computer plays, for the next game: greyed between two people.
    QMenu* strengthMenu = nullptr;
    QAction* beginnerItem = nullptr;
    QAction* intermediateItem = nullptr;
    QAction* expertItem = nullptr;
    QAction* adaptiveItem = nullptr;
    QAction* takeBackItem = nullptr;
    QAction* redoItem = nullptr;
    QAction* moveValuesItem = nullptr;
    QAction* continueItem = nullptr;
    QAction* hintItem = nullptr;
    QAction* reviewItem = nullptr;
    // Where the game stands, said to a screen reader; and the last sentence again.
    QAction* stateItem = nullptr;
    QAction* repeatItem = nullptr;
    QAction* strategyItem = nullptr;
    QAction* mniAbout2 = nullptr;
    QAction* mniDonationvelmorcom1 = nullptr;
    QAction* mniHowtouse1 = nullptr;
    QAction* mniwwwvelmorcom1 = nullptr;

    // Help's "语言 / Language": the language of every window, for this run.
    QAction* chineseItem = nullptr;
    QAction* englishItem = nullptr;

Q_SIGNALS:
    void colorChosen(QAction* item, pellix::TColor color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLanguageMenu(QMenu* help);
    // The greyed 电脑水平's tooltip and status tip say why.
    void TellWhyNoStrength();
    // Every caption in the language in use.
    void Retranslate();

    // The items whose captions are source texts of their own, as written.
    std::vector<std::pair<QAction*, const char*>> captions;
    std::vector<QAction*> nextGameItems;
    // Offers the play aids the session's game allows, with their reasons.
    std::function<void()> offer;
};

} // namespace pellix
