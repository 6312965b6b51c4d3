#pragma once

#include "Reference.h"
#include "Theory.h"
#include "Tips.h"
#include "Unit1.h"
#include "panels/WinTableView.h"
#include "session/BoardAnimation.h"
#include "views/BoardGeometry.h"
#include "views/BoardView.h"
#include "views/MoveGridDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

// Test failures print texts as they read.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace pellix::testing {

// True when text holds a Chinese character or Chinese punctuation: what an
// English window must not show or say.
inline bool HasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x303F) || (u >= 0x4E00 && u <= 0x9FFF)
            || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// Grid sizes as the grids address them: the heading row (and the table window's
// number column) live in header views but count as row 0 (column 0).
inline int GridRows(const QAbstractItemView* view)
{
    return view->model()->rowCount() + 1;
}
inline int TableColumns(const QAbstractItemView* view)
{
    return view->model()->columnCount() + 1;
}

// Closes every message box that opens while it lives, keeping its text, icon,
// text format and whether its text can be selected.
class MessageBoxCatcher
{
public:
    MessageBoxCatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                icons << box->icon();
                formats << box->textFormat();
                interactions << box->textInteractionFlags();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start(5);
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<Qt::TextFormat> formats;
    QList<Qt::TextInteractionFlags> interactions;

private:
    QTimer timer;
};

// Makes a shown window the active one, so keys reach its focus widget and shortcuts.
// A window over another counts as active with its owner, so wait for it by name.
inline bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window)
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); });
}

// The main window, shown offscreen with the table window beside it, and its
// draws scripted. The board jumps to each step unless animate is asked for, so a
// picture read after a move is the move's.
struct Window
{
    explicit Window(std::deque<std::int32_t> draws = {0}, bool animate = false)
    {
        auto source = std::make_unique<ScriptedRandom>(std::move(draws));
        random = source.get();
        Open(std::move(source), animate);
    }
    // Opened later, with the computer's draws from another source.
    struct OpenLater
    {
    };
    explicit Window(OpenLater) { }

    void Open(std::unique_ptr<RandomSource> source, bool animate)
    {
        form1 = std::make_unique<TForm1>(std::move(source));
        form1->mm1->Item("animationItem")->setChecked(animate);
        form2 = form1->TableWindow();
        form1->show();
        QApplication::processEvents();
    }

    // What a user does: choose in a list, check a button, press "游戏初始化".
    void Choose(QComboBox* list, const QString& text)
    {
        list->setCurrentIndex(list->findText(text));
        emit list->activated(list->currentIndex());
    }
    void NewGame(int rows, bool computerFirst, bool standard = true)
    {
        (standard ? form1->rb1 : form1->rb2)->click();
        (computerFirst ? form1->rb3 : form1->rb4)->click();
        Choose(form1->cbb1, QString::number(rows));
        form1->btn1->click();
    }

    // Opens the cell's editor, replaces its text by typing, and confirms with Enter.
    QWidget* OpenEditor(int row)
    {
        QTableWidget* grid = form1->advstrngrd1;
        const QModelIndex index = grid->model()->index(row - 1, TForm1::kInputColumn);
        grid->setCurrentIndex(index);
        grid->edit(index);
        return grid->indexWidget(index);
    }
    void Type(int row, const QString& keys, bool confirm = true)
    {
        QWidget* editor = OpenEditor(row);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, keys);
        // Stored as a click elsewhere stores it: Return in the editor would
        // also play, and several rows are typed before one press of "输入".
        if (confirm)
            form1->advstrngrd1->Delegate()->CommitOpenEditor();
    }
    void Enter(const std::vector<QString>& inputs)
    {
        for (std::size_t i = 0; i < inputs.size(); ++i)
            Type(static_cast<int>(i) + 1, inputs[i]);
    }
    // Types one card less into the first row that has any and presses "输入":
    // step by step, the longest game there is.
    void TakeOneFromFirstRow()
    {
        const Position latest = form1->Game().Latest();
        int row = 0;
        while (latest[static_cast<std::size_t>(row)] == 0)
            ++row;
        form1->advstrngrd1->item(row, TForm1::kInputColumn)
            ->setText(QString::number(latest[static_cast<std::size_t>(row)] - 1));
        form1->btn3->click();
    }
    // Waits until the board has shown every step and a move may be played on
    // the last: a press before that only finishes the showing.
    bool Settle() const
    {
        return QTest::qWaitFor([this] { return form1->Animation()->IsSettled(); }, 5000);
    }
    QString Log() const { return form1->mmo1->toPlainText(); }
    std::vector<Position> History() const
    {
        std::vector<Position> steps;
        for (const auto& step : form1->Game().history)
            steps.push_back(*step);
        return steps;
    }

    ScriptedRandom* random = nullptr;
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
};

// The input cell of a game row (1-based), as a model index of the grid.
inline QModelIndex InputCell(const Window& w, int gameRow)
{
    return w.form1->advstrngrd1->model()->index(gameRow - 1, TForm1::kInputColumn);
}

// True while any cell of the grid has its editor open.
inline bool Editing(const QTableWidget* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->indexWidget(grid->model()->index(r, c)))
                return true;
        }
    }
    return false;
}

// The input column as it reads, one cell per game row.
inline QStringList InputColumn(const Window& w)
{
    QStringList cells;
    for (int row = 1; row <= w.form1->Game().rowCount; ++row)
        cells << w.form1->CellText(row, TForm1::kInputColumn);
    return cells;
}

// A first move that is not always the same: take one card from the fullest row.
inline Move TakeOneFromTheFullest(const Position& pos)
{
    Move move{0, pos[0] - 1};
    for (int r = 1; r < static_cast<int>(pos.size()); ++r) {
        if (pos[std::size_t(r)] > move.keep + 1)
            move = Move{r, pos[std::size_t(r)] - 1};
    }
    return move;
}

// The board's cards as the pointer finds them. A namespace of their own: in
// pellix::testing, argument-dependent lookup would set this Click against a
// test file's own Click of the same arguments.
namespace board {

inline BoardGeometry Geometry(const Window& w)
{
    return BoardGeometry::For(*w.form1->Game().history.front(), w.form1->img1->PictureSize());
}

inline QPoint CardMiddle(const BoardGeometry& g, int r, int c)
{
    return g.CardTopLeft(r, c) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
}

inline void Click(Window& w, const Move& move)
{
    QTest::mouseClick(w.form1->img1, Qt::LeftButton, {},
                      CardMiddle(Geometry(w), move.row, move.keep));
}

} // namespace board

// How the player's moves are chosen to play a game to its end.
enum class Strategy {
    FirstRowOneByOne, // one card typed off the first row that has any: the longest game
    Hints, // each hint followed with "输入": wins whatever can be won
};

// Plays the player's moves until the game ends, each once the board has shown
// the one before; afterEachMove runs after every move. True when it ended.
inline bool PlayToTheEnd(Window& w, Strategy strategy,
                         const std::function<void()>& afterEachMove = {})
{
    for (int turn = 0; turn < 100 && !w.form1->Game().IsGameOver(); ++turn) {
        if (!w.Settle())
            return false;
        if (strategy == Strategy::Hints) {
            w.form1->mm1->Item("hintItem")->trigger();
            w.form1->btn3->click();
        } else {
            w.TakeOneFromFirstRow();
        }
        if (afterEachMove)
            afterEachMove();
    }
    return w.form1->Game().IsGameOver() && w.Settle();
}

// Follows every hint with "输入" until the game ends.
inline void PlayByHints(Window& w)
{
    ASSERT_TRUE(PlayToTheEnd(w, Strategy::Hints));
}

// The hint's whole line; the pane shows it cut short where the bar is narrow.
inline QString HintLine(const Window& w)
{
    return w.form1->rzstsbr2->hintPane->isVisible() ? w.form1->rzstsbr2->hintPane->accessibleName()
                                                    : QString();
}

inline QString ScorePaneText(const Window& w)
{
    return w.form1->rzstsbr2->scorePane->text();
}

} // namespace pellix::testing
