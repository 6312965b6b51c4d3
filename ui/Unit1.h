#pragma once

#include "actions/ActionRow.h"
#include "panels/SidePanels.h"
#include "session/GameSession.h"
#include "session/GameTexts.h"
#include "views/BoardView.h"
#include "views/Colors.h"
#include "views/GameStatusBar.h"
#include "views/MainMenuBar.h"
#include "views/MoveGridDelegate.h"
#include "views/MoveGridView.h"
#include "views/MoveLogView.h"
#include "views/StepList.h"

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
class CoachAndPractice;
class ResultPanel;
class ReviewWindow;
class ScreenFit;
class ScreenReader;
class SettingsNote;
class SettingsTable;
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
    // The layout's measures.
    static constexpr int kClientWidth = 888;
    static constexpr int kClientHeight = 578;
    static constexpr int kMinimumClientWidth = 650; // the score pane clear of the clock
    static constexpr int kMinimumClientHeight = 440;
    // The settings column beside the board, the board's margin, and the
    // narrowest board worth playing on.
    static constexpr int kControlsWidth = 248;
    static constexpr int kBoardMargin = 8;
    static constexpr int kBoardFloor = 240;
    // The grid as laid out, and as far as it gives way on a short screen (its
    // headings and one row); below it "输入", the step list and the log's margins.
    static constexpr int kGridHeight = 150;
    static constexpr int kGridFloor = 46;
    static constexpr int kBelowGrid = 160 + 62 + 5;
    static constexpr pellix::TColor kStartColor = 16737380;

    explicit TForm1(std::unique_ptr<pellix::RandomSource> random
                    = std::make_unique<pellix::ClockRandom>(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The winning-positions window that every table build is listed in, hidden
    // until "必胜秘籍". Made when first asked for: most games never open it.
    TForm2* TableWindow();

    const pellix::GameSession& Session() const { return session; }
    const pellix::GameState& Game() const { return session.Game(); }
    pellix::TColor CardColor() const { return cardColor; }
    QString CellText(int row, int column) const { return advstrngrd1->CellText(row, column); }
    QString StepText(int step) const
    {
        return pellix::StepText(Game().history, step, Game().CurrentMatch());
    }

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
    // A move from the board; it goes to the session as a typed one does.
    void PlayBoardMove(pellix::Move move);
    void TakeBackClick();
    void RedoClick();
    void ContinueFromStepClick();
    void HintClick();
    // The coach that stops a mistake; puzzles in place of the game.
    void CoachClick(bool on);
    pellix::CoachAndPractice* CoachAndPractice() const { return coach; }
    // The screen-reader layer: where the game stands, the last sentence again.
    pellix::ScreenReader* Reader() const { return reader; }
    void ColorItemClick(QAction* item, pellix::TColor color);
    // Open or close the panels beside the board.
    void ReviewClick(bool open);
    void StrategyClick(bool open);
    pellix::ScoreTally Score() const { return session.Score(); }
    // The panels beside the board; null until first opened.
    pellix::ReviewWindow* Review() const { return sidePanels->Review(); }
    pellix::StrategyWindow* Strategy() const { return sidePanels->Strategy(); }
    // The board's pace, the session's: shows new steps happen.
    pellix::BoardAnimation* Animation() { return &session.Pace(); }
    const pellix::BoardAnimation* Animation() const { return &session.Pace(); }
    // Shows a step as choosing it in the step list does.
    void ShowStep(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The rows of the menus (WindowActions.cpp).
    std::vector<pellix::ActionRow> ActionTable();
    void BuildLayout();
    void BuildMenus();
    // The session to its pace and its views, and the views to the screen reader.
    void Connect();
    void Settle();
    // Every move, from the board, "输入" or the keys, goes to the session here.
    void PlayMove(const pellix::Position& counts);
    void DrawBoard();
    void ShowWinTable();

    pellix::GameSession session;
    pellix::TColor cardColor = kStartColor;
    QList<QAction*> colorItems;
    TForm2* form2 = nullptr; // null until first asked for
    pellix::SidePanels* sidePanels = nullptr;
    pellix::ScreenFit* screenFit = nullptr;
    pellix::SettingsTable* settings = nullptr; // the settings a new game starts with
    pellix::ScreenReader* reader = nullptr;
    pellix::SettingsNote* note = nullptr; // a changed setting waits for the next game
    pellix::CoachAndPractice* coach = nullptr;
    bool shownOnce = false;
    bool controlsShown = true; // or their room lent to the panels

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
    // The status bar and the panes the layout names; the bar makes them.
    pellix::GameStatusBar* const rzstsbr2 = new pellix::GameStatusBar(kClientWidth, this);
    QLabel* const& rzfldsts3 = rzstsbr2->rzfldsts3;
    QLabel* const& rzfldsts1 = rzstsbr2->rzfldsts1;
    QLabel* const& rzfldsts4 = rzstsbr2->rzfldsts4;
    QLabel* const& jvclck1 = rzstsbr2->jvclck1;
    pellix::ResultPanel* resultPanel = nullptr; // made at the end of the first game
    // The menus, placed from the action table; their items are found by name
    // (mm1->Item("takeBackItem")), and those the layout names are here too.
    pellix::MainMenuBar* const mm1 = new pellix::MainMenuBar(ActionTable(), this);
    QAction* const mniN2 = mm1->Item("mniN2");
    QAction* const mniN3 = mm1->Item("mniN3");
    QAction* const mniN4 = mm1->Item("mniN4");
    QAction* const mniN5 = mm1->Item("mniN5");
    QAction* const mniN6 = mm1->Item("mniN6");
    QAction* const mniN7 = mm1->Item("mniN7");
    QAction* const mniN8 = mm1->Item("mniN8");
    QAction* const mniAbout2 = mm1->Item("mniAbout2");
    QAction* const mniDonationvelmorcom1 = mm1->Item("mniDonationvelmorcom1");
    QAction* const mniHowtouse1 = mm1->Item("mniHowtouse1");
    QAction* const mniwwwvelmorcom1 = mm1->Item("mniwwwvelmorcom1");
};
