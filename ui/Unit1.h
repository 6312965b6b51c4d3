#pragma once

#include "Board.h"
#include "Colors.h"
#include "GameState.h"
#include "MoveGrid.h"
#include "Score.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class TForm2;

namespace pellix {
class BoardAnimation;
class CompanionDock;
class ResultPanel;
class ReviewWindow;
class StrategyWindow;
} // namespace pellix

// The main window: settings, the move grid, step list and log, the board, and
// the menus. It reads its controls, asks the game state to act, and rebuilds its
// views from that state.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kInputColumn = 3;
    static constexpr pellix::TColor kStartColor = 16737380;

    explicit TForm1(std::unique_ptr<pellix::RandomSource> random
                    = std::make_unique<pellix::ClockRandom>(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The winning-positions window that every table build is listed in.
    void SetTableWindow(TForm2* window) { form2 = window; }

    const pellix::GameState& Game() const { return game; }
    pellix::TColor CardColor() const { return cardColor; }
    QString CellText(int row, int column) const;
    QString StepText(int step) const;

    // Handlers, public so scripts and tests can drive the window as a user would.
    void btn1Click();
    void btn2Click();
    void btn3Click();
    void cbb1Change();
    void rb1Click();
    void cbb3Change(int index);
    void FormShow();
    void FormResize();
    void advstrngrd1GetEditorType(int column, int row, pellix::EditorType& editor);
    void mniAbout2Click();
    void mniDonationvelmorcom1Click();
    void mniHowtouse1Click();
    void mniwwwvelmorcom1Click();

    // Beyond the classic game: play on the board, take back, hints and lessons.
    void PlayBoardMove(pellix::Move move);
    void TakeBackClick();
    void ContinueFromStepClick();
    void HintClick();
    // Open or close the panels beside the board.
    void ReviewClick(bool open);
    void StrategyClick(bool open);
    pellix::ScoreTally Score() const { return score.Standing(game); }
    // The panels beside the board; null until first opened.
    pellix::ReviewWindow* Review() const { return review; }
    pellix::StrategyWindow* Strategy() const { return strategy; }
    // Shows new steps happen on the board.
    pellix::BoardAnimation* Animation() const { return animation; }
    // Shows a step on the board as choosing it in the step list does.
    void ShowStep(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void BuildStatusBar();
    void SetUpGrid();
    void BuildShortcuts();
    void PlaceStatusPanes();
    // panelWidth: the room a panel just docked beside the board takes.
    void FitToScreen(int panelWidth = -1);
    QTableWidgetItem* GridItem(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QString WinnerLine() const;
    void UpdateGrid();
    void DrawBoard();
    void ShowWinTable();
    void SyncDepth();
    void UncheckColorItems();
    void ColorItemClick(QAction* item, pellix::TColor color);
    void Inform(const QString& text);
    void ShowInvalidNumber(const QString& text);
    void ShowClock();
    void BuildCompanions();
    // After the history changed and was listed: the review, the score, the hint
    // line, and what StepShown refreshes.
    void HistoryShown();
    void FillInputColumn(const pellix::Position& counts);
    // After another step was chosen to be shown: what the menu offers and the
    // strategy view. Not on every drawing: the hover preview redraws often.
    void StepShown();
    // Cuts the game back to step and shows it as if played to there.
    void CutBackTo(int step);
    // The board's story: moves seen happen, the line under the caption, the
    // result panel and the start prompt.
    void BuildStory();
    void BuildResultPanel();
    // Steps after from were added: the board shows them happen.
    void ShowNewSteps(int from, bool beatFirst = false);
    // The result panel over the board at the end of a game, when its last step shows.
    void ShowResult(bool lastStepShown);
    // Opens a panel beside the board (or closes it), its menu item following.
    void ToggleCompanion(pellix::CompanionDock* dock, QAction* item, pellix::CompanionDock* other,
                         bool open);
    // The hint belongs to the position it was given for: its line in the
    // status bar, its preview and what it wrote into the input column.
    void ShowHintLine(const QString& text);
    void DropHint();

    pellix::GameState game;
    pellix::TColor cardColor = kStartColor;
    QList<QAction*> colorItems;
    TForm2* form2 = nullptr;
    pellix::ReviewWindow* review = nullptr;
    pellix::StrategyWindow* strategy = nullptr;
    pellix::BoardAnimation* animation = nullptr;
    bool resultAnnounced = false; // the result panel has taken the focus for this game
    bool companionsWidened = false; // the window grew once to make room for a panel
    pellix::RunScore score;
    QString hintLine; // empty while no hint is shown
    std::vector<QString> hintCells; // the input column as the hint wrote it
    bool shownOnce = false;

public:
    // The controls, under their layout names.
    QLabel* lbl1 = nullptr;
    QComboBox* cbb1 = nullptr;
    QLabel* lbl2 = nullptr;
    QComboBox* cbb2 = nullptr;
    QGroupBox* grp1 = nullptr;
    QRadioButton* rb1 = nullptr;
    QRadioButton* rb2 = nullptr;
    QGroupBox* grp2 = nullptr;
    QRadioButton* rb3 = nullptr;
    QRadioButton* rb4 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    pellix::MoveGridView* advstrngrd1 = nullptr;
    pellix::MoveGridDelegate* gridDelegate = nullptr;
    QPushButton* btn3 = nullptr;
    QLabel* lbl3 = nullptr;
    QComboBox* cbb3 = nullptr;
    pellix::MoveLogView* mmo1 = nullptr;
    pellix::BoardView* img1 = nullptr;
    QStatusBar* rzstsbr2 = nullptr;
    QLabel* rzfldsts3 = nullptr;
    QLabel* rzfldsts1 = nullptr;
    QLabel* rzfldsts4 = nullptr;
    QLabel* jvclck1 = nullptr;
    QLabel* scorePane = nullptr;
    QLabel* hintPane = nullptr;
    pellix::ResultPanel* resultPanel = nullptr; // made at the end of the first game
    QTimer* clockTimer = nullptr;
    QAction* newGameItem = nullptr;
    QAction* mniExit1 = nullptr;
    QActionGroup* colorGroup = nullptr;
    QAction* mniN2 = nullptr;
    QAction* mniN3 = nullptr;
    QAction* mniN4 = nullptr;
    QAction* mniN5 = nullptr;
    QAction* mniN6 = nullptr;
    QAction* mniN7 = nullptr;
    QAction* mniN8 = nullptr;
    QAction* animationItem = nullptr;
    QAction* takeBackItem = nullptr;
    QAction* continueItem = nullptr;
    QAction* hintItem = nullptr;
    QAction* reviewItem = nullptr;
    QAction* strategyItem = nullptr;
    QAction* mniAbout2 = nullptr;
    QAction* mniDonationvelmorcom1 = nullptr;
    QAction* mniHowtouse1 = nullptr;
    QAction* mniwwwvelmorcom1 = nullptr;
};
