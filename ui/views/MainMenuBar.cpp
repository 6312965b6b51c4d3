#include "views/MainMenuBar.h"

#include "language/Language.h"
#include "session/GameSession.h"
#include "widgets/SiteSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace pellix {

MainMenuBar::MainMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mm1"));
    // A menu and the item that opens it carry the same name; its caption is
    // set with the others, in the language in use.
    auto named = [this](QMenu* menu, const char* name, const char* caption) {
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        captions.push_back({menu->menuAction(), caption});
        return menu;
    };
    auto item
        = [this](QMenu* menu, const char* caption, const char* name, QKeyCombination keys = {}) {
              QAction* action = menu->addAction(QString());
              action->setObjectName(QLatin1String(name));
              if (keys != QKeyCombination())
                  action->setShortcut(QKeySequence(keys));
              if (caption)
                  captions.push_back({action, caption});
              return action;
          };
    // Alt and the first letter open each menu; the captions read as before.
    QMenu* mniFile1 = named(addMenu(QString()), "mniFile1", QT_TR_NOOP("&File"));
    newGameItem = item(mniFile1, QT_TR_NOOP("新游戏"), "newGameItem", Qt::CTRL | Qt::Key_N);
    practiceItem = item(mniFile1, QT_TR_NOOP("练习"), "practiceItem");
    practiceItem->setCheckable(true);
    mniExit1 = item(mniFile1, QT_TR_NOOP("退出"), "mniExit1", Qt::CTRL | Qt::Key_Q);

    QMenu* mniEdit1 = named(addMenu(QString()), "mniEdit1", QT_TR_NOOP("&Edit"));
    mniEdit1->setToolTipsVisible(true);
    QMenu* mniN1 = named(mniEdit1->addMenu(QString()), "mniN1", QT_TR_NOOP("牌色"));
    struct ColorItem
    {
        QAction** item;
        const char* name;
        const char* caption;
        TColor color;
    };
    const ColorItem colors[] = {
        {&mniN2, "mniN2", QT_TR_NOOP("红"), 6579455},
        {&mniN3, "mniN3", QT_TR_NOOP("绿"), 6618980},
        {&mniN4, "mniN4", QT_TR_NOOP("蓝"), 16737380},
        {&mniN5, "mniN5", QT_TR_NOOP("黄"), 6619135},
        {&mniN6, "mniN6", QT_TR_NOOP("粉"), 12500735},
        {&mniN7, "mniN7", QT_TR_NOOP("紫"), 15736992},
        {&mniN8, "mniN8", QT_TR_NOOP("灰"), 11842740},
    };
    // The group keeps one mark however an item gets checked; the handler does as well.
    colorGroup = new QActionGroup(this);
    colorGroup->setExclusive(true);
    for (const ColorItem& entry : colors) {
        QAction* action = item(mniN1, entry.caption, entry.name);
        colorGroup->addAction(action);
        action->setCheckable(true);
        const TColor color = entry.color;
        connect(action, &QAction::triggered, this,
                [this, action, color] { emit colorChosen(action, color); });
        *entry.item = action;
    }
    mniN4->setChecked(true);

    // Exclusive items under a submenu; the settings check one.
    struct Choice
    {
        QAction** item;
        const char* caption;
        const char* name;
    };
    const auto choiceMenu
        = [this, &named, &item](QMenu* parentMenu, const char* caption, const char* name,
                                std::initializer_list<Choice> choices) {
              QMenu* menu = named(parentMenu->addMenu(QString()), name, caption);
              // A choice changed during a game says so, as the window's controls do.
              menu->setToolTipsVisible(true);
              auto* group = new QActionGroup(this);
              for (const Choice& choice : choices) {
                  *choice.item = item(menu, choice.caption, choice.name);
                  (*choice.item)->setCheckable(true);
                  group->addAction(*choice.item);
                  nextGameItems.push_back(*choice.item);
              }
              return menu;
          };
    choiceMenu(mniEdit1, QT_TR_NOOP("对手"), "opponentMenu",
               {{&computerOpponentItem, QT_TR_NOOP("电脑"), "computerOpponentItem"},
                {&friendOpponentItem, QT_TR_NOOP("朋友（两人轮流）"), "friendOpponentItem"}});
    choiceMenu(mniEdit1, QT_TR_NOOP("规则"), "ruleMenu",
               {{&lastCardLosesItem, QT_TR_NOOP("拿走最后一张牌的输"), "lastCardLosesItem"},
                {&lastCardWinsItem, QT_TR_NOOP("拿走最后一张牌的赢"), "lastCardWinsItem"}});
    strengthMenu = choiceMenu(mniEdit1, QT_TR_NOOP("电脑水平"), "strengthMenu",
                              {{&beginnerItem, QT_TR_NOOP("入门"), "beginnerItem"},
                               {&intermediateItem, QT_TR_NOOP("中等"), "intermediateItem"},
                               {&expertItem, QT_TR_NOOP("高手"), "expertItem"},
                               {&adaptiveItem, QT_TR_NOOP("自动调整"), "adaptiveItem"}});
    // Between two people there is no computer to set; greyed, it says why.
    connect(friendOpponentItem, &QAction::toggled, this, [this](bool friendly) {
        strengthMenu->menuAction()->setEnabled(!friendly);
        TellWhyNoStrength();
    });

    mniEdit1->addSeparator();
    animationItem = item(mniEdit1, QT_TR_NOOP("动画"), "animationItem");
    mniEdit1->addSeparator();
    takeBackItem = item(mniEdit1, QT_TR_NOOP("悔棋"), "takeBackItem", Qt::CTRL | Qt::Key_Z);
    redoItem = item(mniEdit1, QT_TR_NOOP("重做"), "redoItem", Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    continueItem = item(mniEdit1, QT_TR_NOOP("从此步继续"), "continueItem");
    hintItem = item(mniEdit1, QT_TR_NOOP("提示"), "hintItem", Qt::CTRL | Qt::Key_H);
    moveValuesItem = item(mniEdit1, QT_TR_NOOP("显示胜负"), "moveValuesItem");
    coachItem = item(mniEdit1, QT_TR_NOOP("教练"), "coachItem");
    coachItem->setCheckable(true);
    reviewItem = item(mniEdit1, QT_TR_NOOP("复盘"), "reviewItem", Qt::CTRL | Qt::Key_R);
    reviewItem->setCheckable(true);
    mniEdit1->addSeparator();
    stateItem = item(mniEdit1, QT_TR_NOOP("说出局面"), "stateItem", Qt::CTRL | Qt::Key_I);
    repeatItem
        = item(mniEdit1, QT_TR_NOOP("再说一遍"), "repeatItem", Qt::CTRL | Qt::SHIFT | Qt::Key_I);

    QMenu* mniAbout1 = named(addMenu(QString()), "mniAbout1", QT_TR_NOOP("&Help"));
    mniAbout2 = item(mniAbout1, QT_TR_NOOP("About"), "mniAbout2");
    // These two name the site: their captions are made in Retranslate.
    mniDonationvelmorcom1 = item(mniAbout1, nullptr, "mniDonationvelmorcom1");
    mniHowtouse1 = item(mniAbout1, QT_TR_NOOP("How to play?"), "mniHowtouse1");
    mniwwwvelmorcom1 = item(mniAbout1, nullptr, "mniwwwvelmorcom1");
    mniAbout1->addSeparator();
    strategyItem = item(mniAbout1, QT_TR_NOOP("玩法与策略"), "strategyItem", Qt::Key_F1);
    strategyItem->setCheckable(true);
    BuildLanguageMenu(mniAbout1);

    // The play aids answer also from the panels; a modal box still blocks them.
    for (QAction* aid : {takeBackItem, redoItem, continueItem, hintItem, reviewItem, strategyItem,
                         stateItem, repeatItem})
        aid->setShortcutContext(Qt::ApplicationShortcut);
    Retranslate();
}

void MainMenuBar::BuildLanguageMenu(QMenu* help)
{
    // Named in both languages, and each language in its own: whoever cannot
    // read the one in use still finds the way back.
    QMenu* menu = help->addMenu(QStringLiteral("语言 / Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(this);
    const auto choice
        = [this, menu, group](const QString& caption, const char* name, Language language) {
              QAction* action = menu->addAction(caption);
              action->setObjectName(QLatin1String(name));
              action->setCheckable(true);
              action->setChecked(CurrentLanguage() == language);
              group->addAction(action);
              connect(action, &QAction::triggered, this, [language] { UseLanguage(language); });
              return action;
          };
    chineseItem = choice(QStringLiteral("中文"), "chineseItem", Language::Chinese);
    englishItem = choice(QStringLiteral("English"), "englishItem", Language::English);
}

void MainMenuBar::Retranslate()
{
    for (const auto& [action, caption] : captions)
        action->setText(tr(caption));
    //: The Help menu's item that opens the page for gifts; %1 is the site's domain.
    mniDonationvelmorcom1->setText(tr("Donation(捐助 %1)").arg(site::kDomain));
    //: The Help menu's item that opens the game's web site; %1 is its host name.
    mniwwwvelmorcom1->setText(tr("访问 %1").arg(site::kHost));
    TellWhyNoStrength();
    chineseItem->setChecked(CurrentLanguage() == Language::Chinese);
    englishItem->setChecked(CurrentLanguage() == Language::English);
    if (offer)
        offer();
}

QString MainMenuBar::WhyNoStrength() const
{
    if (strengthMenu->menuAction()->isEnabled())
        return {};
    return tr("两人轮流时没有电脑，电脑水平用不上");
}

void MainMenuBar::TellWhyNoStrength()
{
    QAction* opener = strengthMenu->menuAction();
    const QString why = WhyNoStrength();
    opener->setToolTip(why.isEmpty() ? opener->text() : why);
    opener->setStatusTip(why);
}

void MainMenuBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMenuBar::changeEvent(event);
}

void MainMenuBar::Follow(const GameSession* session)
{
    offer = [this, session] {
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
    connect(session, &GameSession::practiceChanged, this,
            [this, session] { practiceItem->setChecked(session->Practising()); });
    offer();
}

} // namespace pellix
