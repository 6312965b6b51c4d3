#include "panels/ResultPanel.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardColors.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellix {

ResultPanel::ResultPanel(QWidget* board)
    : QFrame(board)
{
    setObjectName(QStringLiteral("resultPanel"));
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    title = new QLabel(this);
    title->setObjectName(QStringLiteral("resultTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont large = title->font();
    large.setPixelSize(32);
    large.setBold(true);
    title->setFont(large);

    winnerLine = new QLabel(this);
    winnerLine->setObjectName(QStringLiteral("resultLine"));
    winnerLine->setAlignment(Qt::AlignCenter);
    QFont small = winnerLine->font();
    small.setPixelSize(13);
    winnerLine->setFont(small);

    playAgainButton = new QPushButton(this);
    playAgainButton->setObjectName(QStringLiteral("playAgainButton"));
    reviewButton = new QPushButton(this);
    reviewButton->setObjectName(QStringLiteral("reviewButton"));
    takeBackButton = new QPushButton(this);
    takeBackButton->setObjectName(QStringLiteral("takeBackButton"));
    // Not the default look of a dialog: Return is handled here.
    for (QPushButton* button : {playAgainButton, reviewButton, takeBackButton})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(playAgainButton);
    buttons->addWidget(reviewButton);
    buttons->addWidget(takeBackButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(winnerLine);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    board->installEventFilter(this);
    Retranslate();
    hide();
}

void ResultPanel::Retranslate()
{
    playAgainButton->setText(tr("再来一局"));
    reviewButton->setText(tr("复盘"));
    takeBackButton->setText(tr("悔棋"));
}

void ResultPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    // The result in the new language; a line given from outside stays as given.
    if (session)
        ShowFor(*session, cardColor);
    else if (isVisible())
        ShowResult(shownWon, winnerLine->text(), plate, shownTwoPlayers);
}

void ResultPanel::ShowFor(const GameSession& session, const QColor& cardColor)
{
    const GameState& game = session.Game();
    if (!game.IsGameOver())
        focusTaken = false;
    if (!session.EndShown()) {
        // A new game the computer opens: the keys wait for its move to be
        // seen (the board takes them then), rather than come to the board
        // as the panel goes and hear it change under them.
        if (session.IsShowing() && isAncestorOf(QApplication::focusWidget()))
            QApplication::focusWidget()->clearFocus();
        hide();
        return;
    }
    // The score, as counted with this result, is said with it.
    scoreLine = ScoreText(session.Score(), game.twoPlayers);
    ShowResult(!game.PlayerLost(), ResultLine(game), cardColor, game.twoPlayers);
    // A game the computer won without a move of the player's has nothing to take back.
    takeBackButton->setEnabled(game.TakeBackStep() >= 0);
    if (!focusTaken) {
        focusTaken = true;
        playAgainButton->setFocus(Qt::OtherFocusReason);
    }
}

void ResultPanel::ShowResult(bool playerWon, const QString& line, const QColor& cardColor,
                             bool twoPlayers)
{
    shownWon = playerWon;
    shownTwoPlayers = twoPlayers;
    // Between two people either winner gets the card colour.
    plate = playerWon || twoPlayers ? cardColor : kQuietGrey; // white reads on grey at 5.9:1
    title->setText(ResultTitle(playerWon, twoPlayers));
    winnerLine->setText(line);
    // A screen reader reads an alert by its labels, not its description: the
    // score is read with the line.
    const QString lineRead = scoreLine.isEmpty() ? QString() : JoinSentences(line, scoreLine);
    if (winnerLine->accessibleName() != lineRead)
        winnerLine->setAccessibleName(lineRead);
    QPalette palette = this->palette();
    const QColor text = TextColorOn(plate);
    palette.setColor(QPalette::WindowText, text);
    title->setPalette(palette);
    winnerLine->setPalette(palette);
    // Told once: a new colour repaints the plate but says nothing new.
    if (accessibleName() != title->text())
        setAccessibleName(title->text());
    // A line that ends with the title ("…，你赢了！") is told without it; in
    // a sentence the title may not start with a capital.
    QString told = line;
    if (told.endsWith(title->text(), Qt::CaseInsensitive) && told != title->text())
        told = told.chopped(title->text().size());
    while (told.endsWith(QStringLiteral("，")) || told.endsWith(QLatin1Char(','))
           || (told.size() > 1 && told.endsWith(QLatin1Char(' '))))
        told.chop(1);
    if (!scoreLine.isEmpty())
        told = JoinSentences(told, scoreLine);
    if (accessibleDescription() != told)
        setAccessibleDescription(told);
    FitOnBoard();
    show();
    raise();
    update();
}

void ResultPanel::Follow(const GameSession* followed, const QColor& color)
{
    session = followed;
    cardColor = color;
    connect(session, &GameSession::stepShown, this, [this] { ShowFor(*session, cardColor); });
    ShowFor(*session, cardColor);
}

void ResultPanel::SetCardColor(const QColor& color)
{
    cardColor = color;
    if (session)
        ShowFor(*session, cardColor);
}

void ResultPanel::JoinTabOrderAfter(QWidget* widget)
{
    QWidget::setTabOrder(widget, playAgainButton);
    QWidget::setTabOrder(playAgainButton, reviewButton);
    QWidget::setTabOrder(reviewButton, takeBackButton);
}

void ResultPanel::FitOnBoard()
{
    const QWidget* board = parentWidget();
    if (!board)
        return;
    const QSize room = board->size() - QSize(8, 8);
    // Roomy where the board allows; on a small board the spacing and the texts
    // give way, and the winner's line wraps, so the buttons stay whole.
    struct Look
    {
        int marginX, marginY, spacing, titlePixels, linePixels;
    };
    static constexpr Look kLooks[] = {{24, 16, 8, 32, 13}, {12, 8, 4, 24, 12}, {6, 4, 2, 18, 11}};
    for (const Look& look : kLooks) {
        layout()->setContentsMargins(look.marginX, look.marginY, look.marginX, look.marginY);
        layout()->setSpacing(look.spacing);
        QFont large = title->font();
        large.setPixelSize(look.titlePixels);
        title->setFont(large);
        QFont small = winnerLine->font();
        small.setPixelSize(look.linePixels);
        winnerLine->setFont(small);
        const bool roomy = &look == &kLooks[0];
        winnerLine->setWordWrap(!roomy);
        winnerLine->setMaximumWidth(roomy ? QWIDGETSIZE_MAX
                                          : std::max(0, room.width() - 2 * look.marginX));
        winnerLine->setMinimumHeight(0);
        layout()->activate();
        adjustSize();
        // A wrapped line gets the height of all its lines at the width it was
        // given: the panel's first guess is for a wider one, which cuts a long
        // (English) line at its top and bottom.
        if (!roomy) {
            winnerLine->setMinimumHeight(winnerLine->heightForWidth(winnerLine->width()));
            layout()->activate();
            adjustSize();
        }
        if (width() <= room.width() && height() <= room.height())
            break;
    }
    Centre();
}

void ResultPanel::Centre()
{
    if (const QWidget* board = parentWidget())
        move((board->width() - width()) / 2, (board->height() - height()) / 2);
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        FitOnBoard();
    return QFrame::eventFilter(watched, event);
}

void ResultPanel::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    QWidget* focus = focusWidget();
    auto* focused = qobject_cast<QPushButton*>(focus);
    (focused && focused->parentWidget() == this ? focused : playAgainButton)->click();
    event->accept();
}

void ResultPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}

} // namespace pellix
