/*
 * Composes one spoken description from the session's step, hint and result, and stores it as the
 * board's accessible description. Two session signals trigger a rebuild from scratch, so no
 * earlier text has to be kept in step.
 */
#include "GameNarrator.h"

#include "GameSession.h"
#include "GameTexts.h"

namespace pellix {

GameNarrator::GameNarrator(const GameSession* followed, QWidget* told)
    : QObject(told)
    , session(followed)
    , board(told)
{
    connect(session, &GameSession::stepShown, this, &GameNarrator::Tell);
    connect(session, &GameSession::hintChanged, this, &GameNarrator::Tell);
    // Sets the first description at once, before any signal arrives.
    Tell();
}

QString GameNarrator::Description() const
{
    const GameState& game = session->Game();
    if (!game.HasGame())
        return QStringLiteral("点「游戏初始化」开始新的一局");
    const int step = session->ShownStep();
    const Match match = game.CurrentMatch();
    QString said = StoryText(session->Seen(), step, match, session->LookingBack())
        + QStringLiteral("。") + CaptionText(session->Seen(), step, match).trimmed();
    if (const auto& hint = session->CurrentHint())
        said += QStringLiteral("。") + hint->text;
    if (session->EndShown()) {
        const QString title = ResultTitle(!game.PlayerLost(), game.twoPlayers);
        // A title ending in "！" already closes its sentence; "你输了" gets a "。" before the winner
        // line.
        said += QStringLiteral("。") + title
            + (title.endsWith(QStringLiteral("！")) ? QString() : QStringLiteral("。"))
            + WinnerLine(game);
    }
    return said;
}

void GameNarrator::Tell()
{
    const QString said = Description();
    // The QPointer turns null if the board is destroyed first. Comparing before setting avoids
    // announcing an unchanged text again.
    if (board && board->accessibleDescription() != said)
        board->setAccessibleDescription(said);
}

} // namespace pellix
