#include "views/BoardView.h"

#include "session/BoardAnimation.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardColors.h"
#include "views/BoardGeometry.h"
#include "views/BoardPainter.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace pellix {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A Tab stop to begin with, so the window can link it into its tab order;
    // following a session takes it out of play until a game begins.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("牌桌"));
}

void BoardView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("牌桌"));
        if (session && session->Game().HasGame())
            TellStep();
        Redraw();
        emit promptChanged();
    }
    QWidget::changeEvent(event);
}

void BoardView::Follow(const GameSession* followed, const BoardAnimation* stepPace)
{
    session = followed;
    pace = stepPace;
    connect(session, &GameSession::stepShown, this, &BoardView::ShowSession);
    connect(session, &GameSession::hintChanged, this, &BoardView::ShowHint);
    connect(pace, &BoardAnimation::frameDue, this, &BoardView::Redraw);
    ShowSession();
}

void BoardView::SetCardColor(const QColor& color)
{
    cardColor = color;
    Redraw();
}

void BoardView::ShowSession()
{
    const GameState& game = session->Game();
    if (session->GamesStarted() != shownGame) {
        shownGame = session->GamesStarted();
        keysRow = -1; // another game: the keys start from the top again
        keysPlayedLast = false;
    }
    const bool wasPlayable = playable;
    const Position wasCurrent = current;
    if (!game.HasGame()) {
        SetShown(nullptr, nullptr);
        SetPlayable(nullptr, nullptr);
        SetInPlay(false, false);
    } else {
        const Position* initial = game.history.front().get();
        SetShown(initial, session->Seen()[static_cast<std::size_t>(session->ShownStep())].get());
        const bool playable = session->PlayerMayMove();
        SetPlayable(playable ? initial : nullptr, playable ? game.history.back().get() : nullptr);
        // In play at the last step, also while the computer's answer is being shown.
        SetInPlay(!session->LookingBack() && (!game.IsGameOver() || session->IsShowing()), true);
        TellStep();
    }
    // A new position to move on (the other side answered, or a move was taken
    // back): keys that played the last move stand on their row again.
    if (playable && (!wasPlayable || current != wasCurrent))
        StandKeysOnTheirRow();
    if (keysWanted && !session->IsShowing())
        TakeKeysInPlay();
    Redraw();
}

void BoardView::StandKeysOnTheirRow()
{
    if (choice || !hasFocus() || !keysPlayedLast || keysRow < 0)
        return;
    // The row played in, else the next with cards below it, else above.
    int row = KeysRowHasCards() ? keysRow : NextRowWithCards(keysRow, 1);
    if (row < 0)
        row = NextRowWithCards(keysRow, -1);
    if (row < 0)
        return;
    choice = Move{row, current[static_cast<std::size_t>(row)] - 1};
    choiceByKeys = true;
    keysRow = row;
    keysStayed = true;
    emit choiceStayed();
}

void BoardView::TakeKeysOnPlayersTurn()
{
    const GameState& game = session->Game();
    if (game.HasGame() && !game.IsGameOver() && game.IsPlayerToMoveAfter(session->LastStep())
        && inPlay)
        TakeKeysInPlay();
}

void BoardView::TakeKeysInPlay()
{
    // Steps still being shown (the computer's opening) come first: the keys
    // then find the board as it stands, and a screen reader reads it so.
    keysWanted = session && session->IsShowing();
    if (inPlay && !keysWanted)
        setFocus(Qt::OtherFocusReason);
}

void BoardView::ShowHint()
{
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    SetPreview(hint ? std::optional<Move>(hint->move) : std::nullopt);
    Redraw();
}

void BoardView::Redraw()
{
    update();
    // The verdict is told apart from the line, which keeps the story.
    if (QString value = session ? ValueLine() : QString(); value != moveValue) {
        moveValue = std::move(value);
        emit moveValueChanged(moveValue);
    }
    if (bitmap.isNull())
        return;
    BoardPicture board;
    board.cardColor = cardColor;
    if (!session || !session->Game().HasGame()) {
        board.prompt = Prompt();
        PaintBoard(bitmap, board);
        return;
    }
    const PositionList& seen = session->Seen();
    const int step = session->ShownStep();
    board.initial = seen.front().get();
    board.shown = seen[static_cast<std::size_t>(step)].get();
    if (step > 0)
        board.previous = seen[static_cast<std::size_t>(step) - 1].get();
    board.fade = pace && pace->IsRunning() ? pace->Progress() : 1.0;
    board.caption = caption;
    // On a board too small for the whole line, the hint's sentence (shown in
    // the status bar too) gives way with the look-back, before the story.
    const QString line = StoryWithHint();
    board.story = story;
    board.lookBack = line.mid(story.size()) + lookBack;
    board.preview = hover;
    if (const std::optional<bool> wins = MoveWins(hover))
        board.previewLoses = !*wins;
    // The keys' outline only while the keys act here.
    if (hasFocus())
        board.choice = choice;
    board.choiceColor = ChoiceOutlineColor(palette().color(QPalette::Highlight));
    if (playable && session->CurrentHint())
        board.hints = {session->CurrentHint()->move};
    else
        board.hints = session->WinsShown();
    board.winningRows = WinningRows();
    board.footRoom = footRoom;
    PaintBoard(bitmap, board);
}

void BoardView::KeepFootFree(int pixels)
{
    if (pixels == footRoom)
        return;
    footRoom = pixels;
    Redraw();
}

void BoardView::TellStep()
{
    const GameState& game = session->Game();
    const int step = session->ShownStep();
    caption = CaptionText(session->Seen(), step, game.CurrentMatch());
    story = StoryText(session->Seen(), step, game.CurrentMatch(), false, session->ResultKept());
    lookBack
        = session->LookingBack() ? LookBackText(step, game.IsGameOver(), stepListShown) : QString();
    // The coach's word at its stop, and the puzzle's while practising.
    if (session->Practising())
        caption = session->PracticeCaption();
    if (const QString aside = session->Aside(); !aside.isEmpty())
        story = aside;
}

QString BoardView::ValueLine() const
{
    // The hint's own sentence says more of its move than its value does.
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    if (hint && !hover && choice == hint->move)
        return QString();
    const std::optional<bool> wins = MoveWins(Preview());
    return wins ? MoveValueText(*wins) : QString();
}

QString BoardView::StoryWithHint() const
{
    const std::optional<GameSession::Hint>& hint = session->CurrentHint();
    //: The board's line with a hint. %1: what the step did; %2: the hint.
    return hint ? tr("%1。%2").arg(story, hint->text) : story;
}

void BoardView::SetStepListShown(bool shown)
{
    stepListShown = shown;
    if (session && session->Game().HasGame()) {
        TellStep();
        Redraw();
    }
}

void BoardView::SetRuleToCome(Rule rule)
{
    if (rule == ruleToCome)
        return;
    ruleToCome = rule;
    Redraw();
    emit promptChanged();
}

QString BoardView::Prompt() const
{
    return BlankBoardText(ruleToCome);
}

QString BoardView::LineUnderCaption() const
{
    if (!session || !session->Game().HasGame())
        return story + lookBack;
    return StoryWithHint() + lookBack;
}

void BoardView::ShowMoveValues(bool show)
{
    if (show == showMoveValues)
        return;
    showMoveValues = show;
    Redraw();
    emit moveValuesShownChanged(show);
}

std::optional<bool> BoardView::MoveWins(std::optional<Move> move) const
{
    if (!showMoveValues || !playable || !move || !session)
        return std::nullopt;
    return IsWonForLeaver(Apply(current, *move), session->Game().rule);
}

QString BoardView::MoveValueLine(std::optional<Move> move) const
{
    const std::optional<bool> wins = MoveWins(move);
    return wins ? MoveValueText(*wins, true) : QString();
}

std::vector<int> BoardView::WinningRows() const
{
    std::vector<int> rows;
    if (!showMoveValues || !playable || !session)
        return rows;
    // A row holds at most one winning move.
    for (const Move& move : WinningMoves(current, session->Game().rule))
        rows.push_back(move.row);
    return rows;
}

bool BoardView::PressUsedUp()
{
    return pace && !pace->IsSettled();
}

void BoardView::SetShown(const Position* first, const Position* shown)
{
    const Position before = shownRows;
    firstRows = first ? *first : Position();
    shownRows = shown ? *shown : Position();
    if (before != shownRows)
        emit shownRowsChanged(before);
}

void BoardView::SetPlayable(const Position* first, const Position* latest)
{
    playable = first && latest;
    initial = playable ? *first : Position();
    current = playable ? *latest : Position();
    // A preview survives a redraw only while its cards are still there.
    const auto stillThere = [this](const std::optional<Move>& move) {
        return playable && move && move->row < static_cast<int>(current.size())
            && move->keep < current[static_cast<std::size_t>(move->row)];
    };
    if (!stillThere(hover))
        hover.reset();
    if (!stillThere(choice))
        choice.reset();
    if (!playable)
        unsetCursor();
}

void BoardView::SetInPlay(bool nowInPlay, bool reachable)
{
    // A click on the board gives it the keys too, so they act where the player
    // looks. Out of play (looking back, or after the end) it stays a Tab stop,
    // so what is said of it can be reached.
    setFocusPolicy(nowInPlay ? Qt::StrongFocus : reachable ? Qt::TabFocus : Qt::NoFocus);
    if (nowInPlay == inPlay)
        return;
    inPlay = nowInPlay;
    update();
}

void BoardView::SetPreview(std::optional<Move> move)
{
    const std::optional<Move> was = choice;
    choice = move;
    choiceByKeys = false;
    keysStayed = false;
    if (move)
        keysRow = move->row;
    emit choiceChanged(was);
}

std::optional<Move> BoardView::MoveAt(QPoint point) const
{
    const int r = RowAt(point);
    if (r < 0 || r >= static_cast<int>(current.size()))
        return std::nullopt;
    const BoardGeometry g = BoardGeometry::For(initial, PictureSize());
    for (int c = 0; c < current[static_cast<std::size_t>(r)]; ++c) {
        const int left = g.CardTopLeft(r, c).x();
        if (point.x() >= left && point.x() < left + g.cardWidth)
            return Move{r, c};
    }
    return std::nullopt;
}

bool BoardView::InGapOfRow(QPoint point, int row) const
{
    if (RowAt(point) != row || row >= static_cast<int>(current.size()))
        return false;
    const BoardGeometry g = BoardGeometry::For(initial, PictureSize());
    for (int c = 0; c + 1 < current[static_cast<std::size_t>(row)]; ++c) {
        const int right = g.CardTopLeft(row, c).x() + g.cardWidth;
        if (point.x() >= right && point.x() < g.CardTopLeft(row, c + 1).x())
            return true;
    }
    return false;
}

void BoardView::ChangeHover(std::optional<Move> move)
{
    if (move == hover)
        return;
    const std::optional<Move> before = Preview();
    hover = move;
    if (Preview() != before)
        Redraw();
}

void BoardView::ChangeChoice(std::optional<Move> move, bool byKeys)
{
    keysStayed = false;
    choiceByKeys = move && byKeys;
    if (move)
        keysRow = move->row;
    if (move == choice)
        return;
    const std::optional<Move> before = Preview();
    const std::optional<Move> was = choice;
    choice = move;
    if (Preview() != before)
        Redraw();
    emit choiceChanged(was);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const std::optional<Move> move = MoveAt(at);
    if (move)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Between two cards of the previewed row the preview stays; past them it goes.
    if (!move && hover && InGapOfRow(at, hover->row))
        return;
    ChangeHover(move);
}

int BoardView::RowAt(QPoint point) const
{
    if (!playable)
        return -1;
    const BoardGeometry g = BoardGeometry::For(initial, PictureSize());
    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
        const int top = g.CardTopLeft(r, 0).y();
        if (point.y() >= top && point.y() < top + g.cardHeight)
            return r;
    }
    return -1;
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || PressUsedUp())
        return;
    if (session && session->LookingBack()) {
        emit lookBackClicked();
        return;
    }
    if (const std::optional<Move> move = MoveAt(event->position().toPoint())) {
        hover.reset();
        choice.reset();
        keysPlayedLast = false;
        emit movePicked(*move);
    }
}

void BoardView::leaveEvent(QEvent*)
{
    unsetCursor();
    ChangeHover(std::nullopt);
}

bool BoardView::KeysRowHasCards() const
{
    return keysRow >= 0 && keysRow < static_cast<int>(current.size())
        && current[static_cast<std::size_t>(keysRow)] > 0;
}

int BoardView::NextRowWithCards(int row, int direction) const
{
    for (int r = row + direction; r >= 0 && r < static_cast<int>(current.size()); r += direction) {
        if (current[static_cast<std::size_t>(r)] > 0)
            return r;
    }
    return -1;
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    static constexpr int kBoardKeys[]
        = {Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right, Qt::Key_Return,
           Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Home,  Qt::Key_End};
    const bool boardKey = plain
        && std::find(std::begin(kBoardKeys), std::end(kBoardKeys), event->key())
            != std::end(kBoardKeys);
    // A key that would choose or play on a step not yet seen (or only just)
    // is used up, so a burst typed during the showing plays nothing.
    if (boardKey && inPlay && PressUsedUp()) {
        event->accept();
        return;
    }
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space;
    if (plain && press && session && session->LookingBack()) {
        emit lookBackClicked();
        event->accept();
        return;
    }
    if (!playable || !plain) {
        if (boardKey && event->key() != Qt::Key_Escape && (!inPlay || !session->IsShowing())) {
            emit keyDidNothing(event->key());
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    // Changing rows starts by taking one card: the gentlest move in that row.
    auto takeOne = [this](int r) { return Move{r, current[static_cast<std::size_t>(r)] - 1}; };
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = event->key() == Qt::Key_Down ? 1 : -1;
        // From the row the keys stood on last, which a screen reader said.
        const int from = choice ? choice->row
            : KeysRowHasCards() ? keysRow
            : direction > 0     ? -1
                                : int(current.size());
        int row = NextRowWithCards(from, direction);
        // Past the first or last row, the keys stand on the row they were on:
        // chosen again where they only stayed there after the other side's move.
        if (row < 0 && choice && keysStayed) {
            keysStayed = false;
            emit keysChoseTheirRow();
            break;
        }
        if (row < 0 && !choice && KeysRowHasCards())
            row = keysRow;
        if (row >= 0)
            ChangeChoice(takeOne(row), true);
        else
            emit keyDidNothing(event->key());
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        // The first or the last row with cards.
        const bool home = event->key() == Qt::Key_Home;
        const int row = NextRowWithCards(home ? -1 : int(current.size()), home ? 1 : -1);
        if (row >= 0 && (!choice || choice->row != row))
            ChangeChoice(takeOne(row), true);
        else
            emit keyDidNothing(event->key());
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!choice) {
            if (const int row = KeysRowHasCards() ? keysRow : NextRowWithCards(-1, 1); row >= 0)
                ChangeChoice(takeOne(row), true);
        } else {
            const int keep = choice->keep + (event->key() == Qt::Key_Right ? 1 : -1);
            const int count = current[static_cast<std::size_t>(choice->row)];
            ChangeChoice(Move{choice->row, std::clamp(keep, 0, count - 1)}, true);
            // The row keeps the focus, so its new name is not read again: say the count.
            emit keptCountChosen(*choice);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (choice) {
            const Move move = *choice;
            hover.reset();
            choice.reset();
            keysPlayedLast = true;
            emit choiceChanged(move);
            emit movePicked(move);
        }
        break;
    case Qt::Key_Escape:
        ChangeChoice(std::nullopt, true);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    // A click needs no mark; the keys do, to show where they act.
    markFocus = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
    Redraw(); // the keys' outline shows with the keys
    // Come by Tab, the keys stand on the first row with cards.
    const bool tabbed
        = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && playable && !choice && !PressUsedUp()) {
        if (const int row = KeysRowHasCards() ? keysRow : NextRowWithCards(-1, 1); row >= 0) {
            choice = Move{row, current[static_cast<std::size_t>(row)] - 1};
            choiceByKeys = true;
            keysRow = row;
            Redraw();
            emit keysArrived();
        }
    }
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit keysLeft();
    // A choice made with the keys goes with the focus; the hint's stays, and
    // so does the keys' while a menu is open, as the keys come back from it.
    const bool toMenu
        = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    if (choiceByKeys && !toMenu)
        ChangeChoice(std::nullopt, true);
    Redraw();
}

void BoardView::ResizeBitmap()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // A bitmap of the right size is kept: the next drawing covers all of it, and
    // a new one costs fresh memory (the first showing asks again at the same size).
    if (bitmap.size() == pixels && bitmap.devicePixelRatio() == ratio)
        return;
    bitmap = QImage(pixels, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
}

bool BoardView::event(QEvent* event)
{
    // Where the pointer rests on a row marked as holding a winning move (its
    // bar or its cards), the mark says what it means.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::vector<int> rows = WinningRows();
        if (std::find(rows.begin(), rows.end(), RowAt(help->pos())) != rows.end())
            QToolTip::showText(help->globalPos(), WinningRowMarkText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only what the bitmap leaves uncovered gets the window's colour: painting
    // the whole board twice would double the cost of every hover.
    const QRegion uncovered
        = QRegion(event->rect()) - QRect(QPoint(0, 0), bitmap.deviceIndependentSize().toSize());
    for (const QRect& part : uncovered)
        painter.fillRect(part, palette().color(QPalette::Window));
    painter.drawImage(event->rect(), bitmap,
                      QRectF(QPointF(event->rect().topLeft()) * bitmap.devicePixelRatio(),
                             QSizeF(event->rect().size()) * bitmap.devicePixelRatio()));
    // The focus mark lies over the picture, not in it, and only while keys act here.
    if (hasFocus() && inPlay && markFocus) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace pellix
