#include "a11y/GameNarrator.h"

#include "a11y/Announcer.h"
#include "session/CoachTexts.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardView.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace pellix {

QString GameNarrator::RuleSentence(const Match& match)
{
    // The caption names the other rule at every step; the usual one is said here.
    if (match.rule == Rule::LastCardWins)
        return {};
    //: The rule said at a new game; %1: its name ("the last card loses").
    return tr("规则：%1").arg(RuleName(match.rule));
}

GameNarrator::GameNarrator(const GameSession* followed, BoardView* told, Announcer* voice)
    : QObject(told)
    , session(followed)
    , board(told)
    , boardWidget(told)
    , announcer(voice)
{
    connect(session, &GameSession::stepShown, this, &GameNarrator::Tell);
    connect(session, &GameSession::hintChanged, this, &GameNarrator::Tell);
    connect(session, &GameSession::stepShown, this, &GameNarrator::TellNews);
    connect(session, &GameSession::hintChanged, this, &GameNarrator::TellHint);
    if (board) {
        connect(board, &BoardView::promptChanged, this, &GameNarrator::Tell);
        board->installEventFilter(this);
        // The description is read in the language in use (the board's
        // promptChanged after a change of language); what was said stays said.
        // Come from a control on the board (the result panel's) with the keys
        // on a row, a screen reader reads that row, not the board: the news of
        // the turn is said first, as the row follows from it. Told just after
        // the board's focus event.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now && now == boardWidget && old && now->isAncestorOf(old) && board
                && board->Choice()) {
                readOnFocus = {};
                SayNews();
                if (announcer)
                    announcer->SayNow();
            }
        });
    }
    Tell();
}

bool GameNarrator::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as a plain widget: the board sends focus events while it is
    // being destroyed too, when it is no board any more.
    if (event->type() == QEvent::FocusIn && watched == boardWidget && session->Game().HasGame()) {
        const int game = session->GamesStarted();
        int told = game == toldGame ? toldStep : -1;
        // News kept for the end of the turn is not told yet.
        for (const News& part : std::as_const(news)) {
            if (part.step >= 0)
                told = std::min(told, part.step - 1);
        }
        readOnFocus = {game, session->ShownStep(), told, true};
        // Whether the news of the turn was told before the focus or comes after it.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] { readOnFocus.thisTurn = false; });
        });
    }
    return QObject::eventFilter(watched, event);
}

QString GameNarrator::Description() const
{
    const GameState& game = session->Game();
    if (!game.HasGame())
        return board ? board->Prompt() : QString();
    const int step = session->ShownStep();
    const Match match = game.CurrentMatch();
    const QString aside = session->Aside();
    if (session->Practising()) {
        return JoinSentences(JoinSentences(session->PracticeCaption(), RowsText(game.Latest())),
                             aside);
    }
    // The board's words, told the way back by the step list.
    const StepWords words = session->ShownStepWords();
    QString said = JoinSentences(words.story + words.lookBack, words.caption.trimmed());
    // A new game is read out with the board as the keys come to it, with its
    // rule; where the computer opened, its start (and its level) before its move.
    const bool computerOpened = step == 1 && !match.twoPlayers && match.firstMover == 0;
    if ((step == 0 || (computerOpened && game.history.size() == 2)) && !session->LookingBack()) {
        const QString rule = RuleSentence(match);
        if (step == 1) {
            QString start = CaptionText(session->Seen(), 0, match).trimmed();
            if (match.NamesLevel())
                start = JoinSentences(start, LevelText(match.level));
            if (!rule.isEmpty())
                start = JoinSentences(start, rule);
            said = JoinSentences(start, said);
        } else if (!rule.isEmpty()) {
            said = JoinSentences(said, rule);
        }
        //: The board's description at the start of a game; %1 is the rest of it.
        said = tr("新的一局。%1").arg(said);
    }
    if (const auto& hint = session->CurrentHint())
        said = JoinSentences(said, hint->text);
    if (session->EndShown())
        said = JoinSentences(said, ResultSentence(session->Game()));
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
    // The practice says its own puzzles and answers.
    if (!announcer || !game.HasGame() || session->IsShowing() || session->Practising())
        return;
    QList<News> parts;
    bool backAtTheEnd = false;
    if (session->GamesStarted() != toldGame) {
        toldGame = session->GamesStarted();
        toldStep = -1;
        saidStep = -1;
        // A game left for this one before its end counts as unfinished: said so.
        const ScoreTally score = session->Score();
        if (score.unfinished > toldUnfinished && game.twoPlayers == toldTwoPlayers)
            //: Said as a new game starts after one left before its end; %1: the score.
            parts << News{-1, tr("上一局未完：%1").arg(ScoreText(score, game.twoPlayers))};
    }
    toldUnfinished = session->Score().unfinished;
    toldTwoPlayers = game.twoPlayers;
    const PositionList& seen = session->Seen();
    const Match match = game.CurrentMatch();
    const int shown = session->ShownStep();
    const auto stepLine = [&](int step) { return StepText(seen, step, match).trimmed(); };
    if (session->LookingBack()) {
        parts << News{shown, StoryText(seen, shown, match, true)} << News{shown, stepLine(shown)};
    } else if (shown > toldStep) {
        for (int step = toldStep + 1; step <= shown; ++step) {
            if (step == 0)
                parts << News{0, tr("新的一局")} << News{0, CaptionText(seen, 0, match).trimmed()}
                      << News{0, RuleSentence(match)};
            else
                parts << News{step, StoryText(seen, step, match, false)};
        }
        parts << News{shown, shown == 0 ? StoryText(seen, 0, match, false) : stepLine(shown)};
    } else if (shown < toldStep || shown != saidStep) {
        // Taken back to an earlier step, or back at the newest after looking at one.
        if (shown < toldStep)
            //: Said after a take-back; %1 is the step the game is back at.
            parts << News{-1, tr("回到第 %1 步").arg(shown)};
        parts << News{shown, StoryText(seen, shown, match, false)} << News{shown, stepLine(shown)};
        // Back at the end from an earlier step: the result too, as the result
        // panel shows again without taking the keys, and so is not read.
        backAtTheEnd = shown == toldStep && session->EndShown();
        if (backAtTheEnd)
            parts << News{shown, ResultSentence(game)};
    }
    // The coach's sentence at its stop, after the move it speaks of.
    if (const QString aside = session->Aside(); !aside.isEmpty() && !parts.isEmpty())
        parts << News{-1, aside};
    if (!session->LookingBack())
        toldStep = shown;
    if (parts.isEmpty())
        return;
    saidStep = shown;
    news << parts;
    // At the end the moves are said before the result panel shows: it is an
    // alert, and says the result itself, once. Back at the end, it says nothing.
    if (session->EndShown() && !backAtTheEnd) {
        SayNews();
        announcer->SayNow();
        return;
    }
    // Said at the end of the turn: the keys may yet come to the board in it,
    // and a screen reader then reads the step with the board.
    if (news.size() == parts.size())
        QTimer::singleShot(0, this, &GameNarrator::SayNews);
}

void GameNarrator::SayNews()
{
    const QList<News> said = std::exchange(news, {});
    if (!announcer || said.isEmpty())
        return;
    const Read read = readOnFocus;
    const bool readThisGame = read.game == session->GamesStarted();
    for (const News& part : said) {
        // Taken back or continued from an earlier step, the keys come to the
        // board in the same turn, and its description says that step.
        const bool wasRead = readThisGame
            && ((part.step > read.told && part.step <= read.step)
                || (read.thisTurn && part.step >= 0 && part.step == read.step));
        if (!wasRead)
            announcer->Say(part.text);
    }
    // Once the news has gone past it, the reading covers nothing further.
    if (!readThisGame || said.back().step >= read.step)
        readOnFocus = {};
}

void GameNarrator::TellHint()
{
    if (const auto& hint = session->CurrentHint(); hint && announcer)
        announcer->Say(hint->text);
}

} // namespace pellix
