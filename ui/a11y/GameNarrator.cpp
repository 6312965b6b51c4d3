#include "a11y/GameNarrator.h"

#include "a11y/Announcer.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardView.h"

namespace pellix {

GameNarrator::GameNarrator(const GameSession* followed, BoardView* told, Announcer* voice)
    : QObject(told)
    , session(followed)
    , board(told)
    , announcer(voice)
{
    connect(session, &GameSession::stepShown, this, &GameNarrator::Tell);
    connect(session, &GameSession::hintChanged, this, &GameNarrator::Tell);
    connect(session, &GameSession::stepShown, this, &GameNarrator::TellNews);
    connect(session, &GameSession::hintChanged, this, &GameNarrator::TellHint);
    if (board)
        connect(board, &BoardView::promptChanged, this, &GameNarrator::Tell);
    Tell();
}

QString GameNarrator::Description() const
{
    const GameState& game = session->Game();
    if (!game.HasGame())
        return board ? board->Prompt() : QString();
    const int step = session->ShownStep();
    const Match match = game.CurrentMatch();
    QString said
        = StoryText(session->Seen(), step, match, session->LookingBack(), session->ResultKept())
        + QStringLiteral("。") + CaptionText(session->Seen(), step, match).trimmed();
    if (const auto& hint = session->CurrentHint())
        said += QStringLiteral("。") + hint->text;
    if (session->EndShown())
        said += QStringLiteral("。") + ResultSentence(session->Game());
    return said;
}

void GameNarrator::SayState()
{
    if (announcer)
        announcer->Say(StateSentence(session->Game(), session->Seen(), session->Score()));
}

void GameNarrator::Tell()
{
    const QString said = Description();
    if (board && board->accessibleDescription() != said)
        board->setAccessibleDescription(said);
}

void GameNarrator::TellNews()
{
    const GameState& game = session->Game();
    // New steps are said together once the board has shown the last of them.
    if (!announcer || !game.HasGame() || session->IsShowing())
        return;
    if (session->GamesStarted() != toldGame) {
        toldGame = session->GamesStarted();
        toldStep = -1;
        saidStep = -1;
    }
    const PositionList& seen = session->Seen();
    const Match match = game.CurrentMatch();
    const int shown = session->ShownStep();
    const auto stepLine = [&](int step) { return StepText(seen, step, match).trimmed(); };
    QStringList parts;
    if (session->LookingBack()) {
        parts << StoryText(seen, shown, match, true) << stepLine(shown);
    } else if (shown > toldStep) {
        for (int step = toldStep + 1; step <= shown; ++step) {
            if (step == 0)
                parts << QStringLiteral("新的一局") << CaptionText(seen, 0, match).trimmed();
            else
                parts << StoryText(seen, step, match, false);
        }
        parts << (shown == 0 ? StoryText(seen, 0, match, false) : stepLine(shown));
    } else if (shown < toldStep || shown != saidStep) {
        // Taken back to an earlier step, or back at the newest after looking at one.
        if (shown < toldStep)
            parts << QStringLiteral("回到第 %1 步").arg(shown);
        parts << StoryText(seen, shown, match, false) << stepLine(shown);
    }
    if (!session->LookingBack())
        toldStep = shown;
    if (parts.isEmpty())
        return;
    saidStep = shown;
    for (const QString& part : std::as_const(parts))
        announcer->Say(part);
    // At the end the moves are said before the result panel shows: it is an
    // alert, and says the result itself, once.
    if (session->EndShown())
        announcer->SayNow();
}

void GameNarrator::TellHint()
{
    if (const auto& hint = session->CurrentHint(); hint && announcer)
        announcer->Say(hint->text);
}

} // namespace pellix
