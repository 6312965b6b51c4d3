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
    auto* unavailable = new UnavailableKeys(announcer);
    for (const ActionRow& row : menu->Rows()) {
        if (row.whyNot)
            unavailable->Watch(menu->Item(row.name), row.whyNot);
    }
    if (auto* bar = qobject_cast<GameStatusBar*>(parent())) {
        connect(announcer, &Announcer::said, bar, [this, bar](const QString& sentence) {
            if (std::exchange(showNext, false))
                bar->ShowSaid(sentence);
        });
    }
}

void ScreenReader::SayState()
{
    narrator->SayState();
    ShowNextSentence();
}

void ScreenReader::SayAgain()
{
    announcer->SayAgain();
    ShowNextSentence();
}

void ScreenReader::ShowNextSentence()
{
    // The turn's sentences are joined and said as it ends: the sentence said
    // then, not a later one.
    showNext = true;
    QTimer::singleShot(0, this, [this] { showNext = false; });
}

void ScreenReader::Follow(MoveGridView* grid)
{
    new GridSpeech(grid, announcer);
}

} // namespace pellix
