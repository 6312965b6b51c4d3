#pragma once

#include "Board.h"
#include "Colors.h"
#include "GameSession.h"
#include "GameStatusBar.h"
#include "GameTexts.h"
#include "MoveGrid.h"
#include "StepList.h"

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
class TForm2;

namespace pellix {
class BoardAnimation;
class ResultPanel;
class ReviewWindow;
class SidePanels;
class StrategyWindow;
} // namespace pellix

// The main window: settings, the move grid, step list and log, the board, and
// the menus. It builds the controls and connects them: its handlers read the
// controls and ask the game session to act; the board's pace says when a new
// step is seen; every view follows the session and shows that step.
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

    const pellix::GameSession& Session() const { return session; }
    const pellix::GameState& Game() const { return session.Game(); }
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
    pellix::ScoreTally Score() const { return session.Score(); }
    // The panels beside the board; null until first opened.
    pellix::ReviewWindow* Review() const { return review; }
    pellix::StrategyWindow* Strategy() const { return strategy; }
    // The board's pace: shows new steps happen.
    pellix::BoardAnimation* Animation() const { return animation; }
    // Shows a step as choosing it in the step list does.
    void ShowStep(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void BuildShortcuts();
    // The session to its pace and its views.
    void Connect();
    // panelWidth: the room a panel just docked beside the board takes.
    void FitToScreen(int panelWidth = -1);
    void DrawBoard();
    void ShowWinTable();
    void SyncDepth();
    void UncheckColorItems();
    void ColorItemClick(QAction* item, pellix::TColor color);
    void Inform(const QString& text);
    void ShowInvalidNumber(const QString& text);
    // The shown step changed: what the menu offers, the result panel, the focus.
    void StepShown();
    void ShowResult();
    void BuildResultPanel();
    // A game started or changed under the player's hand: the board takes the
    // keys when it is the player's move.
    void FocusBoardForPlayer();

    pellix::GameSession session;
    pellix::TColor cardColor = kStartColor;
    QList<QAction*> colorItems;
    TForm2* form2 = nullptr;
    pellix::ReviewWindow* review = nullptr;
    pellix::StrategyWindow* strategy = nullptr;
    pellix::BoardAnimation* animation = nullptr;
    pellix::SidePanels* sidePanels = nullptr;
    bool resultAnnounced = false; // the result panel has taken the focus for this ending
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
    pellix::StepList* cbb3 = nullptr;
    pellix::MoveLogView* mmo1 = nullptr;
    pellix::BoardView* img1 = nullptr;
    pellix::GameStatusBar* rzstsbr2 = nullptr;
    QLabel* rzfldsts3 = nullptr;
    QLabel* rzfldsts1 = nullptr;
    QLabel* rzfldsts4 = nullptr;
    QLabel* jvclck1 = nullptr;
    QLabel* scorePane = nullptr;
    QLabel* hintPane = nullptr;
    pellix::ResultPanel* resultPanel = nullptr; // made at the end of the first game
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
