#include "a11y/BoardSpeech.h"

#include "a11y/Announcer.h"
#include "a11y/BoardAccessible.h"
#include "a11y/RowNames.h"
#include "views/BoardView.h"

#include <QAccessible>
#include <QTimer>

namespace pellix {

BoardSpeech::BoardSpeech(BoardView* told, Announcer* voice)
    : QObject(told)
    , board(told)
    , announcer(voice)
{
    connect(board, &BoardView::shownRowsChanged, this, &BoardSpeech::ShownRowsChanged);
    connect(board, &BoardView::choiceChanged, this, &BoardSpeech::ChoiceChanged);
    connect(board, &BoardView::keysArrived, this, &BoardSpeech::KeysArrived);
    connect(board, &BoardView::keysLeft, this, [this] { focusedRow = -1; });
    connect(board, &BoardView::choiceStayed, this, &BoardSpeech::ChoiceStayed);
    connect(board, &BoardView::keysChoseTheirRow, this, &BoardSpeech::FocusChoiceRow);
    connect(board, &BoardView::keptCountChosen, this, &BoardSpeech::KeptCountChosen);
    connect(board, &BoardView::moveValuesShownChanged, this, &BoardSpeech::MoveValuesShown);
    connect(board, &BoardView::keyDidNothing, this, &BoardSpeech::KeyDidNothing);
}

void BoardSpeech::KeyDidNothing(int key)
{
    if (!announcer)
        return;
    const Position& rows = board->ShownRows();
    if (rows.empty())
        announcer->Say(tr("还没有开始游戏"));
    else if (IsBoardEmpty(rows))
        announcer->Say(tr("这局已经结束"));
    else if (!board->IsInPlay())
        announcer->Say(tr("正在回看，按回车回到对局"));
    else if (!board->IsPlayable())
        announcer->Say(tr("现在不能走棋"));
    else if (key == Qt::Key_Up || key == Qt::Key_Home)
        announcer->Say(tr("已是第一行"));
    else if (key == Qt::Key_Down || key == Qt::Key_End)
        announcer->Say(tr("已是最后一行"));
}

void BoardSpeech::RowNameChanged(int row)
{
    QAccessibleEvent event(board, QAccessible::NameChanged);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void BoardSpeech::ShownRowsChanged(const Position& before)
{
    const Position& now = board->ShownRows();
    if (before.size() != now.size()) {
        if (auto* rows
            = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board)))
            rows->RowCountChanged(static_cast<int>(before.size()), static_cast<int>(now.size()));
        return;
    }
    // Where winning rows are named, any row's name may change with a move.
    const bool marked = board->ShowsMoveValues();
    for (std::size_t row = 0; row < now.size(); ++row) {
        if (marked || before[row] != now[row])
            RowNameChanged(static_cast<int>(row));
    }
}

// The row the choice is in has the focus and says it (the name first, so the
// focus reads it new). A choice that goes leaves the focus where it was:
// handing it back to the board would have the whole board read out again,
// where what happens next is said anyway.
void BoardSpeech::ChoiceChanged(std::optional<Move> was)
{
    const std::optional<Move> choice = board->Choice();
    if (was && (!choice || was->row != choice->row))
        RowNameChanged(was->row);
    if (!board->hasFocus() || !choice)
        return;
    RowNameChanged(choice->row);
    if (!was || was->row != choice->row)
        FocusChoiceRow();
}

// Come by Tab, the keys stand on a row: it is said after the board itself,
// whose focus is told once the focus event is done.
void BoardSpeech::KeysArrived()
{
    if (const std::optional<Move> choice = board->Choice())
        RowNameChanged(choice->row);
    // The board's own focus comes between: the row is new to a screen reader.
    focusedRow = -1;
    QTimer::singleShot(0, this, [this] {
        if (board && board->hasFocus() && board->Choice())
            FocusChoiceRow();
    });
}

// After the other side's move the keys stand on their row again. Where that
// row kept the focus its new name is told, not said: the move is being said.
// Where it was emptied, the row the keys moved to takes the focus.
void BoardSpeech::ChoiceStayed()
{
    const std::optional<Move> choice = board->Choice();
    if (!choice || !board->hasFocus())
        return;
    RowNameChanged(choice->row);
    if (choice->row == focusedRow)
        return;
    // The move that emptied the row is said first, at the end of the turn
    // that showed it (GameNarrator): the row the keys moved to follows it.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (announcer)
                announcer->SayNow();
            // Unless the keys moved on meanwhile (the hint chose a move).
            if (board && board->hasFocus() && board->Choice() && board->Choice()->row != focusedRow)
                FocusChoiceRow();
        });
    });
}

void BoardSpeech::FocusChoiceRow()
{
    const Move choice = *board->Choice();
    if (choice.row == focusedRow) {
        if (announcer)
            announcer->Say(ChosenRowName(*board, choice));
        return;
    }
    focusedRow = choice.row;
    QAccessibleEvent event(board, QAccessible::Focus);
    event.setChild(choice.row);
    QAccessible::updateAccessibility(&event);
}

// The row keeps the focus, so its new name is not read again: the count is said.
void BoardSpeech::KeptCountChosen(Move choice)
{
    if (!announcer)
        return;
    //: Said as the keys choose how many cards to leave in their row.
    QString said = tr("留 %n 张", nullptr, choice.keep);
    if (const QString value = board->MoveValueLine(choice); !value.isEmpty())
        //: The count left (%1) followed by what that move is worth (%2).
        said = tr("%1，%2").arg(said, value);
    announcer->Say(said);
}

void BoardSpeech::MoveValuesShown()
{
    for (int row = 0; row < static_cast<int>(board->ShownRows().size()); ++row)
        RowNameChanged(row);
    if (announcer)
        announcer->Say(board->ShowsMoveValues() ? tr("已打开显示胜负") : tr("已关闭显示胜负"));
}

} // namespace pellix
