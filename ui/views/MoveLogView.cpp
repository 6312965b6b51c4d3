#include "views/MoveLogView.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

namespace pellix {

void MoveLogView::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::gameShown, this, &MoveLogView::ShowGame);
}

int MoveLogView::HeightForLines(int lines) const
{
    // Asked on every resize of the window: laid out once per font and count.
    if (lines == measuredLines && font().key() == measuredFont)
        return measuredHeight;
    measuredLines = lines;
    measuredFont = font().key();
    measuredHeight = MeasureLines(lines);
    return measuredHeight;
}

int MoveLogView::MeasureLines(int lines) const
{
    // Laid out as the log lays out its own lines, Chinese and all: a face that
    // stands in for the Chinese characters can be taller than the log's own.
    QTextDocument sample;
    sample.setDefaultFont(font());
    sample.setDocumentMargin(document()->documentMargin());
    QStringList text;
    for (int line = 0; line < lines; ++line)
        text << QStringLiteral("Step %1 电脑: 15 15").arg(line);
    sample.setPlainText(text.join(QLatin1Char('\n')));
    return qCeil(sample.size().height()) + 2 * frameWidth()
        + horizontalScrollBar()->sizeHint().height();
}

void MoveLogView::ShowGame()
{
    // A puzzle is no game: the log keeps the game's steps.
    if (session->Practising())
        return;
    const GameState& game = session->Game();
    const PositionList& seen = session->Seen();
    QStringList lines;
    for (int step = 0; step < static_cast<int>(seen.size()); ++step)
        lines << StepText(seen, step, game.CurrentMatch());
    if (game.IsGameOver() && !session->IsShowing()) {
        lines << tr("游戏结束!!");
        lines << WinnerLine(game);
    }
    setPlainText(lines.join(QLatin1Char('\n')));
    ShowNewestLine();
}

MoveLogView::MoveLogView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read line by line with the arrow keys, as a screen reader follows the caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAccessibleName(tr("对局记录"));
    // A smaller box has more to scroll: the range grows under the value, which
    // is moved along while the newest line was in view.
    QScrollBar* lines = verticalScrollBar();
    connect(lines, &QScrollBar::valueChanged, this,
            [this, lines](int value) { followNewest = value == lines->maximum(); });
    connect(lines, &QScrollBar::rangeChanged, this, [this, lines](int, int maximum) {
        if (followNewest)
            lines->setValue(maximum);
    });
}

void MoveLogView::changeEvent(QEvent* event)
{
    // The lines are the game's own, told again in the language now in use.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("对局记录"));
        if (session)
            ShowGame();
    }
    QPlainTextEdit::changeEvent(event);
}

void MoveLogView::ShowNewestLine()
{
    setTextCursor(QTextCursor(document()->lastBlock()));
    ensureCursorVisible();
    followNewest = true;
}

} // namespace pellix
