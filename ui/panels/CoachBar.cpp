/*
 * Draws a strip over the foot of the board and keeps it in step with the session. The session's
 * signals lead to Show, which reads the state afresh, then hides the strip or sets its texts,
 * buttons and keyboard focus. FitOnBoard places it and tells the board how much of its foot to
 * keep free. A resize of the board or a change of language runs these steps again while the strip
 * is visible.
 */
#include "panels/CoachBar.h"

#include "session/CoachTexts.h"
#include "session/GameSession.h"
#include "views/BoardView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pellix {

CoachBar::CoachBar(BoardView* shownOver)
    : QFrame(shownOver)
    , board(shownOver)
{
    setObjectName(QStringLiteral("coachBar"));
    setFocusPolicy(Qt::NoFocus);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("coachTitle"));
    retryButton = new QPushButton(this);
    retryButton->setObjectName(QStringLiteral("retryButton"));
    goOnButton = new QPushButton(this);
    goOnButton->setObjectName(QStringLiteral("goOnButton"));
    nextButton = new QPushButton(this);
    nextButton->setObjectName(QStringLiteral("nextPuzzleButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(title, 1);
    for (QPushButton* button : {retryButton, goOnButton, nextButton}) {
        button->setAutoDefault(false); // Return is handled here
        layout->addWidget(button);
    }
    // The bar paints its own pale ground in paintEvent, so the title's text is fixed dark; a dark
    // theme's light text would be hard to read on it.
    QPalette dark = title->palette();
    dark.setColor(QPalette::WindowText, QColor(30, 30, 30));
    title->setPalette(dark);
    // A child is not told when its parent is resized, so the bar listens to the board's events.
    board->installEventFilter(this);
    hide();
}

void CoachBar::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::stepShown, this, &CoachBar::Show);
    connect(session, &GameSession::practiceChanged, this, &CoachBar::Show);
    Show();
}

void CoachBar::Show()
{
    const bool practising = session->Practising();
    const auto& stop = session->CoachStopped();
    // Practice takes precedence over a stop, and a stop counts only while its own step is on the
    // board: stopped at step 7, looking at step 5 hides the bar.
    const bool stopped
        = !practising && stop && !session->IsShowing() && session->ShownStep() == stop->step;
    if (!practising && !stopped) {
        // Forgotten on hiding, so coming back to the same stop gives the bar the keys again.
        keysGivenFor.clear();
        hide();
        board->KeepFootFree(0);
        return;
    }
    retryButton->setText(tr("重走这步"));
    // Between two people nobody answers for the other side: it moves on.
    goOnButton->setText(session->Game().twoPlayers ? tr("继续") : tr("让电脑走"));
    nextButton->setText(tr("下一题"));
    retryButton->setVisible(stopped);
    goOnButton->setVisible(stopped);
    nextButton->setVisible(practising);
    const bool answered = practising && session->Practice().answer && !session->IsShowing();
    nextButton->setEnabled(answered);
    title->setText(practising
                       ? PracticeTallyText(session->Practice().right, session->Practice().asked)
                       : tr("教练"));
    setAccessibleName(practising ? tr("练习") : tr("教练"));
    setAccessibleDescription(session->Aside());
    // Comes after the texts and the buttons' visibility, since the size hint depends on both.
    FitOnBoard();
    show();
    raise();
    // The keys come here once per stop and per answer, so Return acts at once.
    const QString now = stopped ? QStringLiteral("stop %1").arg(stop->step)
        : answered              ? QStringLiteral("answer %1").arg(session->Practice().asked)
                                : QString();
    if (!now.isEmpty() && now != keysGivenFor) {
        keysGivenFor = now;
        (stopped ? goOnButton : nextButton)->setFocus(Qt::OtherFocusReason);
    }
}

void CoachBar::FitOnBoard()
{
    adjustSize();
    // A board 400 wide gives a bar 384 wide with 8 left at each side. A bar 40 high starts 48
    // above the board's bottom edge, and 52 are kept free.
    const int width = std::max(0, board->width() - 16);
    resize(width, sizeHint().height());
    move(8, board->height() - height() - 8);
    // The cards and the board's line stay clear of it.
    board->KeepFootFree(height() + 12);
}

void CoachBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A hidden bar can wait, as Show sets every text before it appears; before Follow there is no
    // session to read.
    if (event->type() == QEvent::LanguageChange && session && isVisible())
        Show();
}

bool CoachBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        FitOnBoard();
    return QFrame::eventFilter(watched, event);
}

void CoachBar::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is let through; Shift+Return, for
    // example, goes to the base class.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (!focused || focused->parentWidget() != this)
        focused = goOnButton->isVisible() ? goOnButton : nextButton;
    // With the button disabled the key is still accepted, so it does nothing here and does not
    // travel on to the board.
    if (focused->isEnabled())
        focused->click();
    event->accept();
}

void CoachBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(255, 248, 220));
    // The half-pixel inset keeps the one-pixel outline inside the widget and sharp.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace pellix
