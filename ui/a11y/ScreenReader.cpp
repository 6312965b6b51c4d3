#include "a11y/ScreenReader.h"

#include "a11y/Announcer.h"
#include "a11y/BoardSpeech.h"
#include "a11y/GameNarrator.h"
#include "a11y/GridSpeech.h"
#include "a11y/SettingsSpeech.h"

#include "a11y/UnavailableKeys.h"
#include "session/GameSession.h"
#include "views/BoardView.h"
#include "views/GameStatusBar.h"
#include "views/MainMenuBar.h"
#include "widgets/RadioGroupKeys.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <memory>
#include <utility>

namespace pellix {

ScreenReader::ScreenReader(const GameSession* session, BoardView* board, QStatusBar* statusBar,
                           QComboBox* rows, QComboBox* depth, QAbstractButton* standardMode)
    : QObject(statusBar)
    , session(session)
    , announcer(new Announcer(statusBar))
    , settings(new SettingsSpeech(rows, depth, standardMode, announcer))
    , narrator(new GameNarrator(session, board, announcer))
{
    new BoardSpeech(board, board->Keys(), announcer);
    // An arrow past either end of a row of radio buttons says so.
    for (auto* group : statusBar->window()->findChildren<RadioGroupKeys*>()) {
        connect(group, &RadioGroupKeys::endReached, announcer, [this](bool first) {
            announcer->Say(first ? tr("已是第一项") : tr("已是最后一项"));
        });
    }
    // Said again after a change of language, the news is the board's, anew.
    announcer->SetRetelling([this] { return narrator->Description(); });
}

void ScreenReader::Follow(const MainMenuBar* menu)
{
    connect(menu->stateItem, &QAction::triggered, narrator, &GameNarrator::SayState);
    connect(menu->repeatItem, &QAction::triggered, announcer, &Announcer::SayAgain);
    // What the two items say shows in the status bar too, or a sighted
    // player would see them do nothing: the sentence said in this turn.
    if (auto* bar = qobject_cast<GameStatusBar*>(parent())) {
        auto showNext = std::make_shared<bool>(false);
        for (QAction* item : {menu->stateItem, menu->repeatItem}) {
            connect(item, &QAction::triggered, this, [this, showNext] {
                *showNext = true;
                QTimer::singleShot(0, this, [showNext] { *showNext = false; });
            });
        }
        connect(announcer, &Announcer::said, bar, [bar, showNext](const QString& sentence) {
            if (std::exchange(*showNext, false))
                bar->ShowSaid(sentence);
        });
    }
    auto* unavailable = new UnavailableKeys(announcer);
    unavailable->Watch(menu->takeBackItem, [this] { return session->WhyNoTakeBack(); });
    unavailable->Watch(menu->redoItem, [this] { return session->WhyNoRedo(); });
    unavailable->Watch(menu->hintItem, [this] { return session->WhyNoHint(); });
    unavailable->Watch(menu->continueItem, [this] { return session->WhyNoContinue(); });
    unavailable->Watch(menu->strengthMenu->menuAction(), [menu] { return menu->WhyNoStrength(); });
}

void ScreenReader::Follow(MoveGridView* grid)
{
    new GridSpeech(grid, announcer);
}

} // namespace pellix
