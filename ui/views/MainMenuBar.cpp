#include "views/MainMenuBar.h"

#include "session/GameSession.h"
#include "widgets/SiteSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace pellix {

MainMenuBar::MainMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mm1"));
    // A menu and the item that opens it carry the same name.
    auto named = [](QMenu* menu, const char* name) {
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    auto item
        = [](QMenu* menu, const QString& caption, const char* name, QKeyCombination keys = {}) {
              QAction* action = menu->addAction(caption);
              action->setObjectName(QLatin1String(name));
              if (keys != QKeyCombination())
                  action->setShortcut(QKeySequence(keys));
              return action;
          };
    // Alt and the first letter open each menu; the captions read as before.
    QMenu* mniFile1 = named(addMenu(QStringLiteral("&File")), "mniFile1");
    newGameItem = item(mniFile1, QStringLiteral("新游戏"), "newGameItem", Qt::CTRL | Qt::Key_N);
    mniExit1 = item(mniFile1, QStringLiteral("退出"), "mniExit1", Qt::CTRL | Qt::Key_Q);

    QMenu* mniEdit1 = named(addMenu(QStringLiteral("&Edit")), "mniEdit1");
    mniEdit1->setToolTipsVisible(true);
    QMenu* mniN1 = named(mniEdit1->addMenu(QStringLiteral("牌色")), "mniN1");
    struct ColorItem
    {
        QAction** item;
        const char* name;
        const char* caption;
        TColor color;
    };
    const ColorItem colors[] = {
        {&mniN2, "mniN2", "红", 6579455},  {&mniN3, "mniN3", "绿", 6618980},
        {&mniN4, "mniN4", "蓝", 16737380}, {&mniN5, "mniN5", "黄", 6619135},
        {&mniN6, "mniN6", "粉", 12500735}, {&mniN7, "mniN7", "紫", 15736992},
        {&mniN8, "mniN8", "灰", 11842740},
    };
    // The group keeps one mark however an item gets checked; the handler does as well.
    colorGroup = new QActionGroup(this);
    colorGroup->setExclusive(true);
    for (const ColorItem& entry : colors) {
        QAction* action = item(mniN1, QString::fromUtf8(entry.caption), entry.name);
        colorGroup->addAction(action);
        action->setCheckable(true);
        const TColor color = entry.color;
        connect(action, &QAction::triggered, this,
                [this, action, color] { emit colorChosen(action, color); });
        *entry.item = action;
    }
    mniN4->setChecked(true);

    // Two exclusive items under a submenu; the settings check one.
    const auto twoWayChoice
        = [this, &named, &item](QMenu* parentMenu, const QString& caption, const char* name,
                                QAction** first, const QString& firstCaption, const char* firstName,
                                QAction** second, const QString& secondCaption,
                                const char* secondName) {
              QMenu* menu = named(parentMenu->addMenu(caption), name);
              // A choice changed during a game says so, as the window's controls do.
              menu->setToolTipsVisible(true);
              auto* group = new QActionGroup(this);
              *first = item(menu, firstCaption, firstName);
              *second = item(menu, secondCaption, secondName);
              for (QAction* action : {*first, *second}) {
                  action->setCheckable(true);
                  group->addAction(action);
              }
          };
    twoWayChoice(mniEdit1, QStringLiteral("对手"), "opponentMenu", &computerOpponentItem,
                 QStringLiteral("电脑"), "computerOpponentItem", &friendOpponentItem,
                 QStringLiteral("朋友（两人轮流）"), "friendOpponentItem");
    twoWayChoice(mniEdit1, QStringLiteral("规则"), "ruleMenu", &lastCardLosesItem,
                 QStringLiteral("拿走最后一张牌的输"), "lastCardLosesItem", &lastCardWinsItem,
                 QStringLiteral("拿走最后一张牌的赢"), "lastCardWinsItem");

    mniEdit1->addSeparator();
    animationItem = item(mniEdit1, QStringLiteral("动画"), "animationItem");
    mniEdit1->addSeparator();
    takeBackItem = item(mniEdit1, QStringLiteral("悔棋"), "takeBackItem", Qt::CTRL | Qt::Key_Z);
    redoItem = item(mniEdit1, QStringLiteral("重做"), "redoItem", Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    continueItem = item(mniEdit1, QStringLiteral("从此步继续"), "continueItem");
    hintItem = item(mniEdit1, QStringLiteral("提示"), "hintItem", Qt::CTRL | Qt::Key_H);
    moveValuesItem = item(mniEdit1, QStringLiteral("显示胜负"), "moveValuesItem");
    reviewItem = item(mniEdit1, QStringLiteral("复盘"), "reviewItem", Qt::CTRL | Qt::Key_R);
    reviewItem->setCheckable(true);
    mniEdit1->addSeparator();
    stateItem = item(mniEdit1, QStringLiteral("说出局面"), "stateItem", Qt::CTRL | Qt::Key_I);
    repeatItem = item(mniEdit1, QStringLiteral("再说一遍"), "repeatItem",
                      Qt::CTRL | Qt::SHIFT | Qt::Key_I);

    QMenu* mniAbout1 = named(addMenu(QStringLiteral("&Help")), "mniAbout1");
    mniAbout2 = item(mniAbout1, QStringLiteral("About"), "mniAbout2");
    mniDonationvelmorcom1
        = item(mniAbout1, QStringLiteral("Donation(捐助 ") + site::kDomain + QLatin1Char(')'),
               "mniDonationvelmorcom1");
    mniHowtouse1 = item(mniAbout1, QStringLiteral("How to play?"), "mniHowtouse1");
    mniwwwvelmorcom1 = item(mniAbout1, QStringLiteral("访问 ") + site::kHost, "mniwwwvelmorcom1");
    mniAbout1->addSeparator();
    strategyItem = item(mniAbout1, QStringLiteral("玩法与策略"), "strategyItem", Qt::Key_F1);
    strategyItem->setCheckable(true);

    // The play aids answer also from the panels; a modal box still blocks them.
    for (QAction* aid : {takeBackItem, redoItem, continueItem, hintItem, reviewItem, strategyItem,
                         stateItem, repeatItem})
        aid->setShortcutContext(Qt::ApplicationShortcut);
}

void MainMenuBar::Follow(const GameSession* session)
{
    const auto offer = [this, session] {
        takeBackItem->setEnabled(session->WhyNoTakeBack().isEmpty());
        redoItem->setEnabled(session->WhyNoRedo().isEmpty());
        hintItem->setEnabled(session->WhyNoHint().isEmpty());
        // Disabled, it stays in the menu and says why.
        const QString noContinue = session->WhyNoContinue();
        continueItem->setEnabled(noContinue.isEmpty());
        continueItem->setToolTip(noContinue.isEmpty() ? continueItem->text() : noContinue);
        continueItem->setStatusTip(noContinue);
    };
    connect(session, &GameSession::stepShown, this, offer);
    offer();
}

} // namespace pellix
