#pragma once

#include "Board.h"
#include "Colors.h"
#include "GameSession.h"
#include "GameStatusBar.h"
#include "GameTexts.h"
#include "MainMenuBar.h"
#include "MoveGrid.h"
#include "SidePanels.h"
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
class Announcer;
class BoardAnimation;
class ResultPanel;
class ReviewWindow;
class SettingsNote;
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
    static constexpr int kClientWidth = 888;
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
    void RedoClick();
    void ContinueFromStepClick();
    void HintClick();
    // Open or close the panels beside the board.
    void ReviewClick(bool open);
    void StrategyClick(bool open);
    pellix::ScoreTally Score() const { return session.Score(); }
    // The panels beside the board; null until first opened.
    pellix::ReviewWindow* Review() const { return sidePanels->Review(); }
    pellix::StrategyWindow* Strategy() const { return sidePanels->Strategy(); }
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
    // The shown step changed: the result panel, and where the keys go.
    void StepShown();
    void BuildResultPanel();

    pellix::GameSession session;
    pellix::TColor cardColor = kStartColor;
    QList<QAction*> colorItems;
    TForm2* form2 = nullptr;
    pellix::BoardAnimation* animation = nullptr;
    pellix::SidePanels* sidePanels = nullptr;
    pellix::Announcer* announcer = nullptr; // says to a screen reader what it would not see
    pellix::SettingsNote* settingsNote = nullptr; // reads the settings a new game starts with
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
    // The status bar and its panes, and the menus and their items, each under
    // its layout name; the bar and the menus make them.
    pellix::GameStatusBar* const rzstsbr2 = new pellix::GameStatusBar(kClientWidth, this);
    QLabel* const& rzfldsts3 = rzstsbr2->rzfldsts3;
    QLabel* const& rzfldsts1 = rzstsbr2->rzfldsts1;
    QLabel* const& rzfldsts4 = rzstsbr2->rzfldsts4;
    QLabel* const& jvclck1 = rzstsbr2->jvclck1;
    QLabel* const& scorePane = rzstsbr2->scorePane;
    QLabel* const& hintPane = rzstsbr2->hintPane;
    pellix::ResultPanel* resultPanel = nullptr; // made at the end of the first game
    pellix::MainMenuBar* const mm1 = new pellix::MainMenuBar(this);
    QAction* const& newGameItem = mm1->newGameItem;
    QAction* const& mniExit1 = mm1->mniExit1;
    QActionGroup* const& colorGroup = mm1->colorGroup;
    QAction* const& mniN2 = mm1->mniN2;
    QAction* const& mniN3 = mm1->mniN3;
    QAction* const& mniN4 = mm1->mniN4;
    QAction* const& mniN5 = mm1->mniN5;
    QAction* const& mniN6 = mm1->mniN6;
    QAction* const& mniN7 = mm1->mniN7;
    QAction* const& mniN8 = mm1->mniN8;
    QAction* const& animationItem = mm1->animationItem;
    QAction* const& computerOpponentItem = mm1->computerOpponentItem;
    QAction* const& friendOpponentItem = mm1->friendOpponentItem;
    QAction* const& lastCardLosesItem = mm1->lastCardLosesItem;
    QAction* const& lastCardWinsItem = mm1->lastCardWinsItem;
    QAction* const& takeBackItem = mm1->takeBackItem;
    QAction* const& redoItem = mm1->redoItem;
    QAction* const& moveValuesItem = mm1->moveValuesItem;
    QAction* const& continueItem = mm1->continueItem;
    QAction* const& hintItem = mm1->hintItem;
    QAction* const& reviewItem = mm1->reviewItem;
    QAction* const& strategyItem = mm1->strategyItem;
    QAction* const& mniAbout2 = mm1->mniAbout2;
    QAction* const& mniDonationvelmorcom1 = mm1->mniDonationvelmorcom1;
    QAction* const& mniHowtouse1 = mm1->mniHowtouse1;
    QAction* const& mniwwwvelmorcom1 = mm1->mniwwwvelmorcom1;
};
