/*
 * Builds the main window's menus as data: a flat list of rows, each holding a name, a caption and
 * closures that run later. The window asks for the list while its own members are still being
 * initialised, hands it to the menu bar and afterwards finds the items by name. Choosing an item
 * comes back through its closure to the window, its controls or its session, while other closures
 * answer why an item cannot be used or whether it is checked. The closures hold references to the
 * window and its session, so they may run only while both exist.
 */
#include "WindowActions.h"

#include "CoachAndPractice.h"
#include "Unit1.h"
#include "a11y/ScreenReader.h"
#include "language/Language.h"
#include "session/BoardAnimation.h"
#include "widgets/SiteSettings.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

namespace pellix {

// Rows only describes: while it runs, the window's buttons, board and menu bar pointer are not set
// yet. Anything a row needs from them must therefore be read inside its closure through w, as
// w.btn1 is, and not copied into a local here. Captions under QT_TR_NOOP are merely marked for
// translation and stay source text in the row.
std::vector<ActionRow> WindowActions::Rows(TForm1& w)
{
    using K = ActionKind;
    // The session can be bound this early because TForm1 declares it before mm1, whose initialiser
    // leads here. The reference is const, so closures that use it can ask but not act; commands go
    // through w.
    const GameSession& session = w.Session();
    // Turns a const GameSession method into a closure without arguments, so that one line ties a
    // row to its reason: why(&GameSession::WhyNoHint) calls WhyNoHint afresh at each asking and
    // keeps no earlier answer.
    const auto why = [&session](QString (GameSession::*reason)() const) {
        // The member pointer is copied because the parameter is gone once why returns; the session
        // is held by reference, so the answer follows the game as it stands.
        return [&session, reason] { return (session.*reason)(); };
    };
    // One row of the card colour group. The name does double duty, as the row's own name and as
    // the key its closure looks the item up by, so the two cannot drift apart.
    const auto color = [&w](const char* name, const char* caption, TColor value) {
        // The starting mark comes from the same constant that initialises the window's cardColor,
        // so menu and board agree at the start: with 16737380 only mniN4 is checked. Changing
        // kStartColor to a value that no row has would leave the whole group unmarked.
        return ActionRow{.kind = K::Choice,
                         .in = "mniN1",
                         .name = name,
                         .caption = caption,
                         .checked = value == TForm1::kStartColor,
                         .act = [&w, name, value](bool on) {
                             // Only the item being switched on may set the colour. Going from
                             // mniN4 to mniN2, a call for mniN4 with false is dropped, and mniN2
                             // passes 6579455 to ColorItemClick; without the test the colour being
                             // left could be applied again.
                             if (on)
                                 w.ColorItemClick(w.mm1->Item(name), value);
                         }};
    };
    // One row of the language group. Unlike a colour it carries no starting mark: checkedWhile
    // compares with the language in use, so the mark is right even when the language was set
    // elsewhere.
    const auto language = [&w](const char* name, const char* caption, Language spoken) {
        // The caption is passed without QT_TR_NOOP and flagged asWritten, since a language's own
        // name must read the same in either language.
        return ActionRow{.kind = K::Choice,
                         .in = "languageMenu",
                         .name = name,
                         .caption = caption,
                         .asWritten = true,
                         .act =
                             [spoken](bool on) {
                                 // Being switched off asks for nothing, as the language switched
                                 // on makes its own call.
                                 if (on)
                                     UseLanguage(spoken);
                             },
                         .checkedWhile = [spoken] { return CurrentLanguage() == spoken; }};
    };
    using Strength = ComputerStrength;
    // A menu's row stands before the rows that name it in their "in" field, and the order within a
    // menu is the order written here. Names are keys: TForm1 looks up "mniN2", "reviewItem",
    // "strategyItem" and others as plain strings, so a renamed row still compiles but is no longer
    // found. Designated initialisers must keep the order in which ActionRow declares its fields,
    // and a field left out takes its default. New rows should reuse the window's handlers, as
    // newGameItem clicks btn1, so that menu, key and button take one path.
    return {
        // Alt and the first letter open each menu; the captions read as before.
        {.kind = K::Menu, .name = "mniFile1", .caption = QT_TR_NOOP("&File")},
        {.in = "mniFile1",
         .name = "newGameItem",
         .caption = QT_TR_NOOP("新游戏"),
         .keys = {Qt::CTRL | Qt::Key_N},
         .act = [&w](bool) { w.btn1->click(); }},
        // Puzzles in place of the game.
        {.kind = K::Check,
         .in = "mniFile1",
         .name = "practiceItem",
         .caption = QT_TR_NOOP("练习"),
         .act = [&w](bool on) { w.CoachAndPractice()->Practise(on); },
         .checkedWhile = [&session] { return session.Practising(); }},
        {.in = "mniFile1",
         .name = "mniExit1",
         .caption = QT_TR_NOOP("退出"),
         .keys = {Qt::CTRL | Qt::Key_Q},
         .act = [&w](bool) { w.close(); }},

        {.kind = K::Menu, .name = "mniEdit1", .caption = QT_TR_NOOP("&Edit")},
        {.kind = K::Menu, .in = "mniEdit1", .name = "mniN1", .caption = QT_TR_NOOP("牌色")},
        color("mniN2", QT_TR_NOOP("红"), 6579455),
        color("mniN3", QT_TR_NOOP("绿"), 6618980),
        color("mniN4", QT_TR_NOOP("蓝"), 16737380),
        color("mniN5", QT_TR_NOOP("黄"), 6619135),
        color("mniN6", QT_TR_NOOP("粉"), 12500735),
        color("mniN7", QT_TR_NOOP("紫"), 15736992),
        color("mniN8", QT_TR_NOOP("灰"), 11842740),
        // Who the player plays against, by which rule and how well the computer
        // plays: settings of the next game.
        {.kind = K::Menu, .in = "mniEdit1", .name = "opponentMenu", .caption = QT_TR_NOOP("对手")},
        {.kind = K::Choice,
         .in = "opponentMenu",
         .name = "computerOpponentItem",
         .caption = QT_TR_NOOP("电脑"),
         .checked = true,
         .setting = Sets(&GameSettings::twoPlayers, false)},
        // Between two people no computer moves, so nobody chooses whether it opens.
        {.kind = K::Choice,
         .in = "opponentMenu",
         .name = "friendOpponentItem",
         .caption = QT_TR_NOOP("朋友（两人轮流）"),
         .act = [&w](bool friendly) { w.grp2->setEnabled(!friendly); },
         .setting = Sets(&GameSettings::twoPlayers, true)},
        {.kind = K::Menu, .in = "mniEdit1", .name = "ruleMenu", .caption = QT_TR_NOOP("规则")},
        {.kind = K::Choice,
         .in = "ruleMenu",
         .name = "lastCardLosesItem",
         .caption = QT_TR_NOOP("拿走最后一张牌的输"),
         .checked = true,
         .setting = Sets(&GameSettings::rule, Rule::LastCardLoses)},
        {.kind = K::Choice,
         .in = "ruleMenu",
         .name = "lastCardWinsItem",
         .caption = QT_TR_NOOP("拿走最后一张牌的赢"),
         .setting = Sets(&GameSettings::rule, Rule::LastCardWins)},
        // Between two people there is no computer to set; greyed, it says why.
        {.kind = K::Menu,
         .in = "mniEdit1",
         .name = "strengthMenu",
         .caption = QT_TR_NOOP("电脑水平"),
         .whyNot =
             [&w] {
                 // This reads the menu's mark, not the session, so the answer follows the opponent
                 // chosen for the next game even while the present one is against the computer.
                 // The text is translated at each call and thus comes in the current language;
                 // with the computer chosen the string is empty.
                 return w.mm1->Item("friendOpponentItem")->isChecked()
                     ? tr("两人轮流时没有电脑，电脑水平用不上")
                     : QString();
             }},
        {.kind = K::Choice,
         .in = "strengthMenu",
         .name = "beginnerItem",
         .caption = QT_TR_NOOP("入门"),
         .setting = Sets(&GameSettings::strength, Strength::Beginner)},
        {.kind = K::Choice,
         .in = "strengthMenu",
         .name = "intermediateItem",
         .caption = QT_TR_NOOP("中等"),
         .setting = Sets(&GameSettings::strength, Strength::Intermediate)},
        {.kind = K::Choice,
         .in = "strengthMenu",
         .name = "expertItem",
         .caption = QT_TR_NOOP("高手"),
         .checked = true,
         .setting = Sets(&GameSettings::strength, Strength::Expert)},
        {.kind = K::Choice,
         .in = "strengthMenu",
         .name = "adaptiveItem",
         .caption = QT_TR_NOOP("自动调整"),
         .setting = Sets(&GameSettings::strength, Strength::Adaptive)},
        {.kind = K::Separator, .in = "mniEdit1"},
        {.kind = K::Toggle,
         .in = "mniEdit1",
         .name = "animationItem",
         .caption = QT_TR_NOOP("动画"),
         .checked = true,
         .act = [&w](bool on) { w.Animation()->SetEnabled(on); },
         .setting = AtOnce()},
        {.kind = K::Separator, .in = "mniEdit1"},
        {.in = "mniEdit1",
         .name = "takeBackItem",
         .caption = QT_TR_NOOP("悔棋"),
         .keys = {Qt::CTRL | Qt::Key_Z},
         .anywhere = true,
         .act = [&w](bool) { w.TakeBackClick(); },
         .whyNot = why(&GameSession::WhyNoTakeBack)},
        {.in = "mniEdit1",
         .name = "redoItem",
         .caption = QT_TR_NOOP("重做"),
         .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         .anywhere = true,
         .act = [&w](bool) { w.RedoClick(); },
         .whyNot = why(&GameSession::WhyNoRedo)},
        {.in = "mniEdit1",
         .name = "continueItem",
         .caption = QT_TR_NOOP("从此步继续"),
         .anywhere = true,
         .act = [&w](bool) { w.ContinueFromStepClick(); },
         .whyNot = why(&GameSession::WhyNoContinue)},
        {.in = "mniEdit1",
         .name = "hintItem",
         .caption = QT_TR_NOOP("提示"),
         .keys = {Qt::CTRL | Qt::Key_H},
         .anywhere = true,
         .act = [&w](bool) { w.HintClick(); },
         .whyNot = why(&GameSession::WhyNoHint)},
        {.kind = K::Toggle,
         .in = "mniEdit1",
         .name = "moveValuesItem",
         .caption = QT_TR_NOOP("显示胜负"),
         .act = [&w](bool on) { w.img1->ShowMoveValues(on); },
         .setting = AtOnce()},
        // The coach stops a mistake before it is played.
        {.kind = K::Toggle,
         .in = "mniEdit1",
         .name = "coachItem",
         .caption = QT_TR_NOOP("教练"),
         .act = [&w](bool on) { w.CoachClick(on); }},
        {.kind = K::Check,
         .in = "mniEdit1",
         .name = "reviewItem",
         .caption = QT_TR_NOOP("复盘"),
         .keys = {Qt::CTRL | Qt::Key_R},
         .anywhere = true,
         .act = [&w](bool open) { w.ReviewClick(open); }},
        {.kind = K::Separator, .in = "mniEdit1"},
        // Where the game stands, said to a screen reader; and the last sentence again.
        {.in = "mniEdit1",
         .name = "stateItem",
         .caption = QT_TR_NOOP("说出局面"),
         .keys = {Qt::CTRL | Qt::Key_I},
         .anywhere = true,
         .act = [&w](bool) { w.Reader()->SayState(); }},
        {.in = "mniEdit1",
         .name = "repeatItem",
         .caption = QT_TR_NOOP("再说一遍"),
         .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_I},
         .anywhere = true,
         .act = [&w](bool) { w.Reader()->SayAgain(); }},

        {.kind = K::Menu, .name = "mniAbout1", .caption = QT_TR_NOOP("&Help")},
        {.in = "mniAbout1",
         .name = "mniAbout2",
         .caption = QT_TR_NOOP("About"),
         .act = [&w](bool) { w.mniAbout2Click(); }},
        {.in = "mniAbout1",
         .name = "mniDonationvelmorcom1",
         //: The Help menu's item that opens the page for gifts; %1 is the site's domain.
         .caption = QT_TR_NOOP("Donation(捐助 %1)"),
         .argument = site::kDomain,
         .act = [&w](bool) { w.mniDonationvelmorcom1Click(); }},
        {.in = "mniAbout1",
         .name = "mniHowtouse1",
         .caption = QT_TR_NOOP("How to play?"),
         .act = [&w](bool) { w.mniHowtouse1Click(); }},
        {.in = "mniAbout1",
         .name = "mniwwwvelmorcom1",
         //: The Help menu's item that opens the game's web site; %1 is its host name.
         .caption = QT_TR_NOOP("访问 %1"),
         .argument = site::kHost,
         .act = [&w](bool) { w.mniwwwvelmorcom1Click(); }},
        {.kind = K::Separator, .in = "mniAbout1"},
        {.kind = K::Check,
         .in = "mniAbout1",
         .name = "strategyItem",
         .caption = QT_TR_NOOP("玩法与策略"),
         .keys = {Qt::Key_F1},
         .anywhere = true,
         .act = [&w](bool open) { w.StrategyClick(open); }},
        // Named in both languages, and each language in its own: whoever
        // cannot read the one in use still finds the way back.
        {.kind = K::Menu,
         .in = "mniAbout1",
         .name = "languageMenu",
         .caption = "语言 / Language",
         .asWritten = true},
        language("chineseItem", "中文", Language::Chinese),
        language("englishItem", "English", Language::English),
    };
}

} // namespace pellix

// Called from the default initialiser of mm1, before the constructor's body and BuildLayout.
// Members declared after mm1, such as mniN2, depend on the menu bar made from this list, so their
// order in the class matters.
std::vector<pellix::ActionRow> TForm1::ActionTable()
{
    // The window is passed while only partly built, which works because Rows takes no more from it
    // now than a reference to the session.
    return pellix::WindowActions::Rows(*this);
}
