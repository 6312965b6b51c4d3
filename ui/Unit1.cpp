#include "Unit1.h"

#include "About.h"
#include "CoachAndPractice.h"
#include "DonationForm.h"
#include "Tips.h"
#include "a11y/Announcer.h"
#include "a11y/ScreenReader.h"
#include "a11y/SettingsSpeech.h"
#include "language/Captions.h"
#include "language/Language.h"
#include "panels/ResultPanel.h"
#include "screen/ScreenFit.h"
#include "session/BoardAnimation.h"
#include "session/GameTexts.h"
#include "settings/SettingsNote.h"
#include "settings/SettingsTable.h"
#include "widgets/LayoutGroups.h"
#include "widgets/Placement.h"
#include "widgets/PlainMessage.h"
#include "widgets/RadioGroupKeys.h"
#include "widgets/ReturnPresses.h"
#include "widgets/ShowAllBut.h"
#include "widgets/SiteSettings.h"
#include "widgets/WebLinks.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using pellix::Place;

TForm1::TForm1(std::unique_ptr<pellix::RandomSource> random, QWidget* parent)
    : QMainWindow(parent)
    , session(std::move(random))
{
    BuildLayout();
    screenFit
        = new pellix::ScreenFit(this, QSize(kMinimumClientWidth, kMinimumClientHeight),
                                kControlsWidth - 2 * kBoardMargin, kBoardFloor + 2 * kBoardMargin);
    BuildMenus();
    setStatusBar(rzstsbr2);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    settings = new pellix::SettingsTable(this, mm1->Rows());
    img1->SetCardColor(pellix::ToQColor(cardColor));
    Connect();
    colorItems = {mniN2, mniN3, mniN4, mniN5, mniN6, mniN7, mniN8};
}

TForm1::~TForm1()
{
    // The board goes before the session it follows, which it still reads as
    // it goes; in place, as taken out it would be polished anew as a window.
    delete centralWidget();
}

void TForm1::BuildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pellix (by Dr. Orvane) (20180920)"));
    setFont(pellix::LayoutFont(QStringLiteral("Tahoma"), 11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    lbl1 = Place(new QLabel(client), "lbl1", 9, 12, 24, 13);
    cbb1 = Place(new QComboBox(client), "cbb1", 39, 9, 61, 21);
    cbb1->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                    QStringLiteral("6"), QStringLiteral("7")});
    lbl2 = Place(new QLabel(client), "lbl2", 115, 12, 24, 13);
    cbb2 = Place(new QComboBox(client), "cbb2", 144, 9, 88, 21);
    for (int depth = 3; depth <= 15; ++depth)
        cbb2->addItem(QString::number(depth));

    grp1 = Place(new QGroupBox(client), "grp1", 8, 32, 223, 45);
    rb1 = Place(new QRadioButton(grp1), "rb1", 16, 16, 70, 17);
    rb2 = Place(new QRadioButton(grp1), "rb2", 101, 16, 72, 17);
    grp2 = Place(new QGroupBox(client), "grp2", 8, 78, 223, 44);
    rb3 = Place(new QRadioButton(grp2), "rb3", 16, 16, 70, 17);
    rb4 = Place(new QRadioButton(grp2), "rb4", 101, 16, 72, 17);

    btn1 = Place(new QPushButton(client), "btn1", 8, 128, 95, 25);
    btn2 = Place(new QPushButton(client), "btn2", 109, 128, 123, 25);

    advstrngrd1
        = Place(new pellix::MoveGridView(kInputColumn, client), "advstrngrd1", 8, 160, 224, 150);
    gridDelegate = advstrngrd1->Delegate();
    gridDelegate->getEditorType = [this](int column, int row, pellix::EditorType& editor) {
        advstrngrd1GetEditorType(column, row, editor);
    };

    btn3 = Place(new QPushButton(client), "btn3", 9, 314, 222, 25);
    lbl3 = Place(new QLabel(QStringLiteral("Step"), client), "lbl3", 9, 349, 22, 13);
    cbb3 = Place(new pellix::StepList(client), "cbb3", 38, 345, 193, 21);
    mmo1 = Place(new pellix::MoveLogView(client), "mmo1", 8, 372, 223, 175);
    img1 = Place(new pellix::BoardView(client), "img1", 240, 8, 640, 538);

    // A screen reader names the lists by their labels.
    lbl1->setBuddy(cbb1);
    lbl2->setBuddy(cbb2);
    lbl3->setBuddy(cbb3);
    // Ctrl+N starts a game: F2 stays the grid's edit key.
    new pellix::Captions(this, "TForm1",
                         {{lbl1, QT_TR_NOOP("行数")},
                          {lbl2, QT_TR_NOOP("深度")},
                          {grp1, QT_TR_NOOP("模式")},
                          {rb1, QT_TR_NOOP("标准模式")},
                          {rb2, QT_TR_NOOP("一般模式")},
                          {grp2, QT_TR_NOOP("次序")},
                          {rb3, QT_TR_NOOP("电脑先下")},
                          {rb4, QT_TR_NOOP("玩家先下")},
                          {btn1, QT_TR_NOOP("游戏初始化")},
                          {btn2, QT_TR_NOOP("必胜秘籍")},
                          {btn3, QT_TR_NOOP("输入")}},
                         {{btn1, QT_TR_NOOP("开始新游戏（%1）"), {Qt::CTRL | Qt::Key_N}},
                          {btn3,
                           QT_TR_NOOP("确认这一步（%1，或在输入格上按 %2）"),
                           {Qt::CTRL | Qt::Key_Return, Qt::Key_Return}}});

    pellix::StyleAsLayoutGroups({grp1, grp2});
    pellix::LetCaptionsGrow(client);
    client->installEventFilter(this);
    // Below this the log would vanish and the board's caption would cover the cards.
    client->setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);

    QWidget* const order[]
        = {btn1, btn2, cbb1, cbb2, advstrngrd1, img1, rb1, rb2, mmo1, btn3, rb3, rb4, cbb3};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // User choices only: "activated" and "clicked" are not raised by the program's own selections.
    connect(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TForm1::btn3Click);
    connect(cbb1, &QComboBox::activated, this, &TForm1::cbb1Change);
    // Switching to the standard mode, not a click on the mode already chosen.
    connect(rb1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rb1Click();
    });
    connect(advstrngrd1, &pellix::MoveGridView::enterPressed, btn3, &QPushButton::click);
    new pellix::ReturnPresses({btn1, btn2, btn3}, this);
    new pellix::RadioGroupKeys({rb1, rb2}, this);
    new pellix::RadioGroupKeys({rb3, rb4}, this);
    connect(cbb3, &QComboBox::activated, this, &TForm1::cbb3Change);
}

void TForm1::BuildMenus()
{
    // The menus' items connect themselves, from their rows of the action table.
    setMenuBar(mm1);
    for (QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter})
        connect(new QShortcut(keys, this), &QShortcut::activated, btn3, &QPushButton::click);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!shownOnce)
        screenFit->CentreOnFirstShow();
    QMainWindow::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        img1->ResizeBitmap();
        DrawBoard();
        FormShow();
    }
}

// Closing the main window ends the program, also while the table window is open.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (form2)
        form2->close();
    sidePanels->CloseAll();
    QMainWindow::closeEvent(event);
}

void TForm1::FormShow()
{
    session.BuildFirstTable();
}

void TForm1::FormResize()
{
    // The board follows all four edges (a docked panel's too), the log the
    // bottom edge; the board takes it all while the panels have the controls' room.
    const QSize client = centralWidget()->size();
    const int left = controlsShown ? kControlsWidth - kBoardMargin : kBoardMargin;
    img1->setGeometry(left, kBoardMargin, std::max(0, client.width() - left - kBoardMargin),
                      std::max(0, client.height() - 14));
    // On a short screen the grid gives way (it scrolls) before the log drops
    // below three whole lines, and the controls under it move up with it.
    const int gridHeight = std::clamp(client.height() - kBelowGrid - mmo1->HeightForLines(3),
                                      kGridFloor, kGridHeight);
    const int up = kGridHeight - gridHeight;
    advstrngrd1->resize(advstrngrd1->width(), gridHeight);
    btn3->move(9, 314 - up);
    lbl3->move(9, 349 - up);
    cbb3->move(38, 345 - up);
    mmo1->setGeometry(8, 372 - up, 223, std::max(0, client.height() - 377 + up));
    // The board's picture is first made at the size the window is shown at: each
    // size passed through on the way would cost a bitmap drawn and thrown away.
    if (!shownOnce)
        return;
    img1->ResizeBitmap();
    DrawBoard();
}

void TForm1::DrawBoard()
{
    img1->Redraw();
}

void TForm1::ShowWinTable()
{
    if (form2)
        form2->FillTable(session.PlayedGame().winTable, session.PlayedGame().rowCount);
}

void TForm1::btn1Click()
{
    session.Pace().Finish();
    // What was being typed belongs to the game that ends here.
    gridDelegate->DiscardOpenEditor();
    mmo1->clear();
    session.StartGame(settings->Shown());
    img1->TakeKeysOnPlayersTurn();
}

TForm2* TForm1::TableWindow()
{
    if (!form2) {
        form2 = new TForm2(this);
        ShowWinTable();
    }
    return form2;
}

void TForm1::btn2Click()
{
    TForm2* window = TableWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::btn3Click()
{
    // A move is played only on a position that has been seen: during the
    // showing, or right after it was cut short, the press only finishes it.
    const bool settled = session.Settled();
    Settle();
    if (!settled || !Game().HasGame() || Game().IsGameOver())
        return;

    const pellix::MoveGridView::Entry entry = advstrngrd1->ReadInputColumn(Game().rowCount);
    if (entry.faultRow > 0 && entry.faultText.isEmpty()) {
        //: %1: the row whose input cell is empty, from 1.
        pellix::InformOfRefusal(tr("请输入 第【%1】行 的数据!!").arg(entry.faultRow), this);
        return;
    }
    if (entry.faultRow > 0) {
        pellix::ShowInvalidNumber(entry.faultText, this);
        return;
    }
    PlayMove(entry.counts);
}

void TForm1::PlayMove(const pellix::Position& counts)
{
    const pellix::PlayerMoveResult result = session.PlayMove(counts);
    if (const QString refusal = pellix::RefusalText(result); !refusal.isEmpty())
        pellix::InformOfRefusal(refusal, this);
}

void TForm1::advstrngrd1GetEditorType(int column, int row, pellix::EditorType& editor)
{
    if (!Game().HasGame() || column != kInputColumn)
        return;
    editor = pellix::EditorType::SpinEdit;
    const pellix::Position& latest = Game().Latest();
    if (row < 1 || row > static_cast<int>(latest.size()))
        return;
    gridDelegate->spinEdit.minValue = 0;
    gridDelegate->spinEdit.maxValue = latest[static_cast<std::size_t>(row) - 1];
    gridDelegate->spinEdit.increment = 1;
}

void TForm1::cbb1Change()
{
    settings->DepthFollowsRows();
}

void TForm1::rb1Click()
{
    // The table checks the mode's default as it is made, before it is ours.
    if (settings)
        settings->DepthFollowsRows();
}

void TForm1::ColorItemClick(QAction* item, pellix::TColor color)
{
    cardColor = color;
    for (QAction* each : std::as_const(colorItems))
        each->setChecked(each == item);
    img1->SetCardColor(pellix::ToQColor(cardColor));
    sidePanels->SetCardColor(pellix::ToQColor(cardColor));
    resultPanel->SetCardColor(pellix::ToQColor(cardColor));
}

void TForm1::mniAbout2Click()
{
    TAboutBox box(this);
    box.exec();
}

void TForm1::mniDonationvelmorcom1Click()
{
    TDonationBox box(this);
    box.exec();
}

void TForm1::mniHowtouse1Click()
{
    // Offline, the rules that come with the game are offered instead.
    pellix::OpenWebAddress(pellix::site::HowToPlayPage(), this,
                           {tr("玩法与策略"), [this] {
                                if (QAction* item = mm1->Item("strategyItem"); !item->isChecked())
                                    item->trigger();
                            }});
}

void TForm1::mniwwwvelmorcom1Click()
{
    pellix::OpenWebAddress(pellix::site::HomePage(), this);
}

void TForm1::Connect()
{
    connect(&session, &pellix::GameSession::tableAboutToChange, this, [this] {
        if (form2)
            form2->TableAboutToChange();
    });
    connect(&session, &pellix::GameSession::tableChanged, this, &TForm1::ShowWinTable);
    // A change of language reaches the objects that are not widgets here, in
    // this order; the widgets hear of it after, each in its change event.
    connect(pellix::LanguageNews::Instance(), &pellix::LanguageNews::changed, this, [this] {
        session.Retell(); // the hint's words, which the board and status bar show
        settings->RetranslateLabels();
        note->Update(); // the controls' tooltips, with the note where a change waits
    });
    // The views; the window's own reading of the shown step comes after them.
    advstrngrd1->Follow(&session);
    cbb3->Follow(&session);
    mmo1->Follow(&session);
    rzstsbr2->Follow(&session, img1);
    mm1->Follow(&session);
    img1->Follow(&session);
    reader = new pellix::ScreenReader(&session, img1, rzstsbr2, cbb1, cbb2, rb1);
    reader->Follow(mm1);
    reader->Follow(advstrngrd1);
    connect(settings, &pellix::SettingsTable::depthFollowed, reader->Settings(),
            &pellix::SettingsSpeech::DepthFollowed);
    // The blank board names the rule the first game will be played by.
    connect(settings, &pellix::SettingsTable::changed, img1,
            [this] { img1->SetRuleToCome(settings->Shown().rule); });
    note = new pellix::SettingsNote(settings, &session, rzstsbr2);
    reader->Settings()->Watch([this] { return note->Waiting(); }, {rb1, rb2, rb3, rb4},
                              mm1->NextGameItems());
    // The result panel first: at the end it takes the focus from the board.
    resultPanel = new pellix::ResultPanel(img1);
    resultPanel->Follow(&session, pellix::ToQColor(cardColor));
    // Its buttons hand the keys back to the board, where the game goes on.
    connect(resultPanel->playAgainButton, &QPushButton::clicked, this, [this] {
        btn1->click();
        img1->TakeKeysInPlay();
    });
    connect(resultPanel->reviewButton, &QPushButton::clicked, this, [this] {
        mm1->Item("reviewItem")->setChecked(true);
        ReviewClick(true);
    });
    connect(resultPanel->takeBackButton, &QPushButton::clicked, this, [this] {
        TakeBackClick();
        img1->TakeKeysInPlay();
    });
    // Before the board in the tab order: the keys go on to it as the panel goes.
    resultPanel->JoinTabOrderAfter(advstrngrd1);
    connect(img1->Keys(), &pellix::BoardKeys::movePicked, this, &TForm1::PlayBoardMove);
    connect(img1->Keys(), &pellix::BoardKeys::lookBackWanted, this,
            [this] { ShowStep(session.LastStep()); });
    sidePanels = new pellix::SidePanels(this, &session, screenFit);
    sidePanels->SetCardColor(pellix::ToQColor(cardColor));
    connect(sidePanels, &pellix::SidePanels::stepChosen, this, &TForm1::ShowStep);
    // While the panels have the controls' room, the controls' keys still act:
    // Ctrl+Return plays what the grid holds, the review's lines choose steps.
    connect(sidePanels, &pellix::SidePanels::controlsRoomTaken, this, [this](bool taken) {
        img1->SetStepListShown(controlsShown = !taken);
        pellix::ShowAllBut(centralWidget(), img1, controlsShown);
        FormResize();
    });
    connect(sidePanels, &pellix::SidePanels::said, reader->Voice(), &pellix::Announcer::Say);
    coach = new pellix::CoachAndPractice(&session, img1, reader->Voice(), [this] { Settle(); });
}

void TForm1::PlayBoardMove(pellix::Move move)
{
    // The board takes a move only on a position seen and settled.
    if (!session.PlayerMayMove() || !session.Settled())
        return;
    gridDelegate->CommitOpenEditor();
    PlayMove(pellix::Apply(Game().Latest(), move));
}

// What is on the way ends first: the showing of steps, and an open editor.
void TForm1::Settle()
{
    session.Pace().Finish();
    gridDelegate->CommitOpenEditor();
}

void TForm1::TakeBackClick()
{
    Settle();
    if (session.TakeBack())
        img1->TakeKeysOnPlayersTurn();
}

void TForm1::RedoClick()
{
    Settle();
    session.Redo();
}

void TForm1::ContinueFromStepClick()
{
    Settle();
    if (session.ContinueFromShownStep())
        img1->TakeKeysOnPlayersTurn();
}

void TForm1::HintClick()
{
    Settle();
    session.GiveHint();
}

void TForm1::ReviewClick(bool open)
{
    sidePanels->OpenReview(open, mm1->Item("reviewItem"));
}

void TForm1::StrategyClick(bool open)
{
    sidePanels->OpenStrategy(open, mm1->Item("strategyItem"));
}

void TForm1::CoachClick(bool on)
{
    session.SetCoach(on);
}

void TForm1::ShowStep(int step)
{
    if (step < 0 || step >= cbb3->count())
        return;
    cbb3->setCurrentIndex(step);
    cbb3Change(step);
}

void TForm1::cbb3Change(int index)
{
    session.Pace().Finish();
    session.ChooseStep(index);
}
