#include "a11y/BoardSpeech.h"

#include "a11y/Announcer.h"
#include "a11y/BoardAccessible.h"
#include "a11y/RowNames.h"
#include "session/BoardKeys.h"
#include "session/GameTexts.h"

#include <QAccessible>
#include <QTimer>

namespace pellix {

BoardSpeech::BoardSpeech(QObject* told, const BoardKeys* followed, Announcer* voice)
    : QObject(told)
    , board(told)
    , keys(followed)
    , announcer(voice)
{
    connect(keys, &BoardKeys::shownRowsChanged, this, &BoardSpeech::ShownRowsChanged);
    connect(keys, &BoardKeys::choiceChanged, this, &BoardSpeech::ChoiceChanged);
    connect(keys, &BoardKeys::keysArrived, this, &BoardSpeech::KeysArrived);
    connect(keys, &BoardKeys::keysLeft, this, [this] { focusedRow = -1; });
    connect(keys, &BoardKeys::choiceStayed, this, &BoardSpeech::ChoiceStayed);
    connect(keys, &BoardKeys::keysChoseTheirRow, this, &BoardSpeech::FocusChoiceRow);
    connect(keys, &BoardKeys::keptCountChosen, this, &BoardSpeech::KeptCountChosen);
    connect(keys, &BoardKeys::moveValuesShownChanged, this, &BoardSpeech::MoveValuesShown);
    connect(keys, &BoardKeys::keyDidNothing, this, &BoardSpeech::KeyDidNothing);
}

void BoardSpeech::KeyDidNothing(int key)
{
    if (!announcer)
        return;
    const Position& rows = keys->ShownRows();
    if (rows.empty())
        announcer->Say(NoGameText());
    else if (IsBoardEmpty(rows))
        announcer->Say(tr("这局已经结束"));
    else if (!keys->IsInPlay())
        announcer->Say(tr("正在回看，按回车回到对局"));
    else if (!keys->IsPlayable())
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
    const Position& now = keys->ShownRows();
    if (before.size() != now.size()) {
        if (auto* rows
            = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board)))
            rows->RowCountChanged(static_cast<int>(before.size()), static_cast<int>(now.size()));
        return;
    }
    // Where winning rows are named, any row's name may change with a move.
    const bool marked = keys->ShowsMoveValues();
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
    const std::optional<Move> choice = keys->Choice();
    if (was && (!choice || was->row != choice->row))
        RowNameChanged(was->row);
    if (!keys->HasKeys() || !choice)
        return;
    RowNameChanged(choice->row);
    if (!was || was->row != choice->row)
        FocusChoiceRow();
}

// Come by Tab, the keys stand on a row: it is said after the board itself,
// whose focus is told once the focus event is done.
void BoardSpeech::KeysArrived()
{
    if (const std::optional<Move> choice = keys->Choice())
        RowNameChanged(choice->row);
    // The board's own focus comes between: the row is new to a screen reader.
    focusedRow = -1;
    QTimer::singleShot(0, this, [this] {
        if (keys && keys->HasKeys() && keys->Choice())
            FocusChoiceRow();
    });
}

// After the other side's move the keys stand on their row again. Where that
// row kept the focus its new name is told, not said: the move is being said.
// Where it was emptied, the row the keys moved to takes the focus.
void BoardSpeech::ChoiceStayed()
{
    const std::optional<Move> choice = keys->Choice();
    if (!choice || !keys->HasKeys())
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
            if (keys && keys->HasKeys() && keys->Choice() && keys->Choice()->row != focusedRow)
                FocusChoiceRow();
        });
    });
}

void BoardSpeech::FocusChoiceRow()
{
    const Move choice = *keys->Choice();
    if (choice.row == focusedRow) {
        if (announcer)
            announcer->Say(ChosenRowName(*keys, choice));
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
    // The count left, followed by what that move is worth.
    if (const QString value = keys->MoveValueLine(choice); !value.isEmpty())
        said = JoinClauses(said, value);
    announcer->Say(said);
}

void BoardSpeech::MoveValuesShown()
{
    for (int row = 0; row < static_cast<int>(keys->ShownRows().size()); ++row)
        RowNameChanged(row);
    if (announcer)
        announcer->Say(keys->ShowsMoveValues() ? tr("已打开显示胜负") : tr("已关闭显示胜负"));
}

} // namespace pellix
