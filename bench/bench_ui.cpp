// The real windows, offscreen: a new game that rebuilds the largest table, a
// move with the computer's answer, refilling the table window and the review.

#include "Application.h"
#include "Tips.h"
#include "Unit1.h"
#include "panels/ReviewWindow.h"
#include "panels/WinTableView.h"
#include "session/BoardAnimation.h"
#include "session/GameTexts.h"
#include "views/BoardGeometry.h"
#include "views/BoardPainter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Windows
{
    Windows()
    {
        // The board jumps to each step; the fade has a benchmark of its own.
        form1.mm1->Item("animationItem")->setChecked(false);
        form2 = form1.TableWindow();
        form1.show();
        form2->show();
        QApplication::processEvents();
    }
    void Select(QComboBox* list, const QString& text)
    {
        list->setCurrentIndex(list->findText(text));
    }
    void NewGame(const QString& rows, const QString& depth)
    {
        Select(form1.cbb1, rows);
        Select(form1.cbb2, depth);
        form1.btn1->click();
        QApplication::processEvents();
    }

    TForm1 form1;
    TForm2* form2 = nullptr;
};

// "游戏初始化" after switching from 3 rows, depth 7 to 7 rows, depth 15, until
// the windows have repainted.
void BM_NewGameRebuildingLargestTable(benchmark::State& state)
{
    Windows w;
    for (auto _ : state) {
        state.PauseTiming();
        w.NewGame(QStringLiteral("3"), QStringLiteral("7"));
        w.Select(w.form1.cbb1, QStringLiteral("7"));
        w.Select(w.form1.cbb2, QStringLiteral("15"));
        state.ResumeTiming();
        w.form1.btn1->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NewGameRebuildingLargestTable)->Unit(benchmark::kMillisecond);

// "输入" with a one-row change on the 7 x 15 game and the computer's answer, repainted.
void BM_MoveWithComputerAnswer(benchmark::State& state)
{
    Windows w;
    w.NewGame(QStringLiteral("7"), QStringLiteral("15"));
    for (auto _ : state) {
        state.PauseTiming();
        w.form1.btn1->click();
        w.form1.advstrngrd1->item(6, TForm1::kInputColumn)->setText(QStringLiteral("2")); // row 7
        QApplication::processEvents();
        state.ResumeTiming();
        w.form1.btn3->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MoveWithComputerAnswer)->Unit(benchmark::kMicrosecond);

// The board at 1400 x 900 with 7 rows of up to 15 cards, the player to move.
struct LargeBoard : Windows
{
    LargeBoard()
    {
        form1.resize(1400, 900);
        NewGame(QStringLiteral("7"), QStringLiteral("15"));
        board = form1.img1;
        geometry = pellix::BoardGeometry::For(form1.Game().Latest(), board->size());
    }
    QPoint CardMiddle(int row, int card) const
    {
        return geometry.CardTopLeft(row, card)
            + QPoint(geometry.cardWidth / 2, geometry.cardHeight / 2);
    }
    void SendMouse(QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, board->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    }

    pellix::BoardView* board = nullptr;
    pellix::BoardGeometry geometry;
};

// The hover preview: from the mouse event over another card to the repainted board.
void BM_HoverPreview(benchmark::State& state)
{
    LargeBoard w;
    const QPoint cards[] = {w.CardMiddle(6, 4), w.CardMiddle(3, 2)};
    int next = 0;
    for (auto _ : state) {
        w.SendMouse(QEvent::MouseMove, cards[next]);
        w.board->repaint();
        next ^= 1;
    }
    state.counters["width"] = w.board->width();
    state.counters["height"] = w.board->height();
}
BENCHMARK(BM_HoverPreview)->Unit(benchmark::kMicrosecond);

// One move on the large board with the computer's answer, repainted: row 7 down
// to 2 cards, typed into the grid and "输入" (0), or clicked on the board (1).
void BM_MoveOnLargeBoard(benchmark::State& state)
{
    LargeBoard w;
    const bool click = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.form1.btn1->click();
        if (!click)
            w.form1.advstrngrd1->item(6, TForm1::kInputColumn)->setText(QStringLiteral("2"));
        QApplication::processEvents();
        state.ResumeTiming();
        if (click)
            w.SendMouse(QEvent::MouseButtonPress, w.CardMiddle(6, 2));
        else
            w.form1.btn3->click();
        QApplication::processEvents();
    }
    state.SetLabel(click ? "clicked" : "typed");
}
BENCHMARK(BM_MoveOnLargeBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The hint as the player gets it on the large board: the input column filled,
// the board previewing the move and the status line, all repainted. Each
// round starts from a fresh game, so the hint writes its cells anew.
void BM_HintOnLargeBoard(benchmark::State& state)
{
    LargeBoard w;
    for (auto _ : state) {
        state.PauseTiming();
        w.form1.btn1->click();
        QApplication::processEvents();
        state.ResumeTiming();
        w.form1.mm1->Item("hintItem")->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HintOnLargeBoard)->Unit(benchmark::kMicrosecond);

// One frame of the fade on the large board, half way through: the picture
// drawn with the taken cards half gone, and the board repainted.
void BM_FadeFrameOnLargeBoard(benchmark::State& state)
{
    LargeBoard w;
    w.form1.mm1->Item("animationItem")->setChecked(true);
    w.form1.advstrngrd1->item(6, TForm1::kInputColumn)->setText(QStringLiteral("2"));
    w.form1.btn3->click(); // row 7 down to 2: thirteen cards fade
    pellix::BoardPicture picture;
    const pellix::PositionList& history = w.form1.Game().history;
    picture.initial = history.front().get();
    picture.previous = history[0].get();
    picture.shown = history[1].get();
    picture.cardColor = QColor(100, 100, 255);
    picture.caption = w.form1.StepText(1);
    picture.story = pellix::StoryText(history, 1, w.form1.Game().CurrentMatch(), false);
    picture.fade = 0.5;
    for (auto _ : state) {
        pellix::PaintBoard(w.board->Bitmap(), picture);
        w.board->repaint();
    }
    w.form1.Animation()->Finish();
    state.counters["width"] = w.board->width();
    state.counters["height"] = w.board->height();
}
BENCHMARK(BM_FadeFrameOnLargeBoard)->Unit(benchmark::kMicrosecond);

// Refilling the open table window with the 7 x 15 table, with and without its repaint.
void BM_FillTable(benchmark::State& state)
{
    Windows w;
    w.NewGame(QStringLiteral("7"), QStringLiteral("15"));
    const bool repaint = state.range(0) == 1;
    for (auto _ : state) {
        w.form2->FillTable(w.form1.Game().winTable, w.form1.Game().rowCount);
        if (repaint)
            QApplication::processEvents();
    }
}
BENCHMARK(BM_FillTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Scrolling the table window from top to bottom, a page at a time, each page painted.
void BM_ScrollWholeTable(benchmark::State& state)
{
    Windows w;
    w.NewGame(QStringLiteral("7"), QStringLiteral("15"));
    QAbstractItemView* view = w.form2->strngrd1;
    for (auto _ : state) {
        view->scrollToTop();
        int pages = 0;
        for (int row = 0; row < 10660; row += 16, ++pages) {
            view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtTop);
            view->viewport()->repaint();
        }
        state.counters["pages"] = pages;
    }
}
BENCHMARK(BM_ScrollWholeTable)->Unit(benchmark::kMillisecond);

// Refreshing the review of a 100-step game on 7 rows of 15 (one card from the
// fullest row each step), with and without its repaint.
void BM_RefreshReview(benchmark::State& state)
{
    pellix::GameState game;
    game.rowCount = 7;
    game.depth = 15;
    game.firstMover = 1;
    pellix::Position pos(7, 15);
    pellix::Append(game.history, pos);
    for (int step = 1; step <= 100; ++step) {
        const auto fullest = std::max_element(pos.begin(), pos.end());
        --*fullest;
        pellix::Append(game.history, pos);
    }
    pellix::ReviewWindow window(game);
    window.SetShownStep(100);
    window.show();
    QApplication::processEvents();
    const bool repaint = state.range(0) == 1;
    for (auto _ : state) {
        window.Refresh();
        if (repaint)
            QApplication::processEvents();
    }
    state.counters["lines"] = window.Model().rowCount();
}
BENCHMARK(BM_RefreshReview)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PellixApplication app(argc, argv); // the program's own, accessibility included
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
