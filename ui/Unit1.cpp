#include "Unit1.h"

#include "About.h"
#include "BoardAnimation.h"
#include "DonationForm.h"
#include "GameNarrator.h"
#include "GameStatusBar.h"
#include "Placement.h"
#include "PlainMessage.h"
#include "ResultPanel.h"
#include "ReviewWindow.h"
#include "ScreenFit.h"
#include "SidePanels.h"
#include "SiteSettings.h"
#include "StrategyWindow.h"
#include "Tips.h"
#include "WebLinks.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>

#include <limits>

namespace {

constexpr int kClientWidth = 888;
constexpr int kClientHeight = 578;
constexpr int kMinimumClientWidth = 650; // the score pane clear of the clock
constexpr int kMinimumClientHeight = 440;
// The settings column beside the board, and the narrowest board worth playing on.
constexpr int kControlsWidth = 248;
constexpr int kBoardFloor = 200;
// The grid as laid out, and as far as it gives way on a short screen: its
// headings and one row. Below it: "输入", the step list, the log's top margin
// and its bottom margin.
constexpr int kGridHeight = 150;
constexpr int kGridFloor = 46;
constexpr int kBelowGrid = 160 + 62 + 5;
// Quoted user text is cut to this many characters.
constexpr int kQuoteLength = 40;

QFont TahomaFont(int pixelSize, bool bold = false)
{
    return pellix::LayoutFont(QStringLiteral("Tahoma"), pixelSize, bold);
}

using pellix::Place;

} // namespace

TForm1::TForm1(std::unique_ptr<pellix::RandomSource> random, QWidget* parent)
    : QMainWindow(parent)
    , session(std::move(random))
{
    BuildLayout();
    BuildMenus();
    rzstsbr2 = new pellix::GameStatusBar(kClientWidth, this);
    setStatusBar(rzstsbr2);
    rzfldsts3 = rzstsbr2->rzfldsts3;
    rzfldsts1 = rzstsbr2->rzfldsts1;
    rzfldsts4 = rzstsbr2->rzfldsts4;
    jvclck1 = rzstsbr2->jvclck1;
    scorePane = rzstsbr2->scorePane;
    hintPane = rzstsbr2->hintPane;
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    BuildShortcuts();
    img1->ResizeBitmap();
    img1->SetCardColor(pellix::ToQColor(cardColor));
    Connect();
    colorItems = {mniN2, mniN3, mniN4, mniN5, mniN6, mniN7, mniN8};
}

TForm1::~TForm1()
{
    // As the window goes its controls still signal (the board losing the focus
    // drops a keyboard choice); by then there is no game left to answer them.
    const QList<QObject*> children = findChildren<QObject*>();
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
}

void TForm1::BuildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pellix (by Dr. Orvane) (20180920)"));
    setFont(TahomaFont(11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    lbl1 = Place(new QLabel(QStringLiteral("行数"), client), "lbl1", 9, 12, 24, 13);
    cbb1 = Place(new QComboBox(client), "cbb1", 39, 9, 61, 21);
    cbb1->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                    QStringLiteral("6"), QStringLiteral("7")});
    lbl2 = Place(new QLabel(QStringLiteral("深度"), client), "lbl2", 115, 12, 24, 13);
    cbb2 = Place(new QComboBox(client), "cbb2", 144, 9, 88, 21);
    for (int depth = 3; depth <= 15; ++depth)
        cbb2->addItem(QString::number(depth));
    cbb2->setCurrentIndex(4);

    grp1 = Place(new QGroupBox(QStringLiteral("模式"), client), "grp1", 8, 32, 223, 45);
    rb1 = Place(new QRadioButton(QStringLiteral("标准模式"), grp1), "rb1", 16, 16, 70, 17);
    rb2 = Place(new QRadioButton(QStringLiteral("一般模式"), grp1), "rb2", 101, 16, 72, 17);
    rb1->setChecked(true);
    grp2 = Place(new QGroupBox(QStringLiteral("次序"), client), "grp2", 8, 78, 223, 44);
    rb3 = Place(new QRadioButton(QStringLiteral("电脑先下"), grp2), "rb3", 16, 16, 70, 17);
    rb4 = Place(new QRadioButton(QStringLiteral("玩家先下"), grp2), "rb4", 101, 16, 72, 17);
    rb4->setChecked(true);

    btn1 = Place(new QPushButton(QStringLiteral("游戏初始化"), client), "btn1", 8, 128, 95, 25);
    btn2 = Place(new QPushButton(QStringLiteral("必胜秘籍"), client), "btn2", 109, 128, 123, 25);

    advstrngrd1
        = Place(new pellix::MoveGridView(kInputColumn, client), "advstrngrd1", 8, 160, 224, 150);
    advstrngrd1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A click on the current cell opens its editor too: the grid does that itself.
    advstrngrd1->setEditTriggers(QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    advstrngrd1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    advstrngrd1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    {
        QPalette palette = advstrngrd1->palette();
        palette.setColor(QPalette::Highlight, pellix::ToQColor(15387318));
        palette.setColor(QPalette::HighlightedText, Qt::black);
        advstrngrd1->setPalette(palette);
    }
    gridDelegate = new pellix::MoveGridDelegate(kInputColumn, advstrngrd1);
    gridDelegate->getEditorType = [this](int column, int row, pellix::EditorType& editor) {
        advstrngrd1GetEditorType(column, row, editor);
    };
    advstrngrd1->setItemDelegate(gridDelegate);

    btn3 = Place(new QPushButton(QStringLiteral("输入"), client), "btn3", 9, 314, 222, 25);
    lbl3 = Place(new QLabel(QStringLiteral("Step"), client), "lbl3", 9, 349, 22, 13);
    cbb3 = Place(new pellix::StepList(client), "cbb3", 38, 345, 193, 21);
    mmo1 = Place(new pellix::MoveLogView(client), "mmo1", 8, 372, 223, 175);
    mmo1->setReadOnly(true);
    mmo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    img1 = Place(new pellix::BoardView(client), "img1", 240, 8, 640, 538);

    // Names a screen reader gives the controls: the lists their labels'.
    lbl1->setBuddy(cbb1);
    lbl2->setBuddy(cbb2);
    lbl3->setBuddy(cbb3);
    advstrngrd1->setAccessibleName(QStringLiteral("走棋表格"));
    mmo1->setAccessibleName(QStringLiteral("对局记录"));
    img1->setAccessibleName(QStringLiteral("牌桌"));

    // Group boxes drawn as on the layout's platform: the caption sits on the frame.
    // The sheet is set on the widgets it shapes, not on the whole client area:
    // whatever lies under a sheet is polished and drawn through the slower sheet
    // style. The grid keeps it for its editors' look, which under a sheet take
    // the application's selection colours rather than the grid's pale ones.
    const QString groupSheet = QStringLiteral(
        "QGroupBox { border: 1px solid #b4b4b4; border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }");
    for (QWidget* styled : std::initializer_list<QWidget*>{grp1, grp2, advstrngrd1})
        styled->setStyleSheet(groupSheet);
    pellix::LetCaptionsGrow(client);
    client->installEventFilter(this);
    // Below this the log would vanish and the board's caption would cover the cards.
    client->setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);

    setTabOrder(btn1, btn2);
    setTabOrder(btn2, cbb1);
    setTabOrder(cbb1, cbb2);
    setTabOrder(cbb2, advstrngrd1);
    setTabOrder(advstrngrd1, img1);
    setTabOrder(img1, rb1);
    setTabOrder(rb1, rb2);
    setTabOrder(rb2, mmo1);
    setTabOrder(mmo1, btn3);
    setTabOrder(btn3, rb3);
    setTabOrder(rb3, rb4);
    setTabOrder(rb4, cbb3);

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
    connect(cbb3, &QComboBox::activated, this, &TForm1::cbb3Change);
}

void TForm1::BuildMenus()
{
    QMenuBar* mm1 = menuBar();
    mm1->setObjectName(QStringLiteral("mm1"));
    // A menu and the item that opens it carry the same name.
    auto named = [](QMenu* menu, const char* name) {
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    QMenu* mniFile1 = named(mm1->addMenu(QStringLiteral("File")), "mniFile1");
    newGameItem = mniFile1->addAction(QStringLiteral("新游戏"));
    newGameItem->setObjectName(QStringLiteral("newGameItem"));
    newGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newGameItem, &QAction::triggered, btn1, &QPushButton::click);
    mniExit1 = mniFile1->addAction(QStringLiteral("退出"));
    mniExit1->setObjectName(QStringLiteral("mniExit1"));
    mniExit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mniExit1, &QAction::triggered, this, &QWidget::close);
    QMenu* mniEdit1 = named(mm1->addMenu(QStringLiteral("Edit")), "mniEdit1");
    QMenu* mniN1 = named(mniEdit1->addMenu(QStringLiteral("牌色")), "mniN1");

    struct ColorItem
    {
        QAction** item;
        const char* name;
        const char* caption;
        pellix::TColor color;
    };
    const ColorItem items[] = {
        {&mniN2, "mniN2", "红", 6579455},  {&mniN3, "mniN3", "绿", 6618980},
        {&mniN4, "mniN4", "蓝", 16737380}, {&mniN5, "mniN5", "黄", 6619135},
        {&mniN6, "mniN6", "粉", 12500735}, {&mniN7, "mniN7", "紫", 15736992},
        {&mniN8, "mniN8", "灰", 11842740},
    };
    // The group keeps one mark however an item gets checked; the handlers do as well.
    colorGroup = new QActionGroup(this);
    colorGroup->setExclusive(true);
    for (const ColorItem& entry : items) {
        QAction* action = mniN1->addAction(QString::fromUtf8(entry.caption));
        colorGroup->addAction(action);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        const pellix::TColor color = entry.color;
        connect(action, &QAction::triggered, this,
                [this, action, color] { ColorItemClick(action, color); });
        *entry.item = action;
    }
    mniN4->setChecked(true);

    mniEdit1->addSeparator();
    auto item = [this](QMenu* menu, const QString& caption, const char* name, QKeyCombination keys,
                       void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(keys));
        // Also from the review and strategy windows; a modal box still blocks them.
        action->setShortcutContext(Qt::ApplicationShortcut);
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };
    animationItem = mniEdit1->addAction(QStringLiteral("动画"));
    animationItem->setObjectName(QStringLiteral("animationItem"));
    animationItem->setCheckable(true);
    animationItem->setChecked(true);
    mniEdit1->addSeparator();
    takeBackItem = item(mniEdit1, QStringLiteral("悔棋"), "takeBackItem", Qt::CTRL | Qt::Key_Z,
                        &TForm1::TakeBackClick);
    continueItem = item(mniEdit1, QStringLiteral("从此步继续"), "continueItem", {},
                        &TForm1::ContinueFromStepClick);
    hintItem = item(mniEdit1, QStringLiteral("提示"), "hintItem", Qt::CTRL | Qt::Key_H,
                    &TForm1::HintClick);
    reviewItem
        = item(mniEdit1, QStringLiteral("复盘"), "reviewItem", Qt::CTRL | Qt::Key_R, nullptr);
    reviewItem->setCheckable(true);
    connect(reviewItem, &QAction::triggered, this, &TForm1::ReviewClick);

    QMenu* mniAbout1 = named(mm1->addMenu(QStringLiteral("Help")), "mniAbout1");
    mniAbout2 = mniAbout1->addAction(QStringLiteral("About"));
    mniAbout2->setObjectName(QStringLiteral("mniAbout2"));
    mniDonationvelmorcom1 = mniAbout1->addAction(QStringLiteral("Donation(捐助 ")
                                                 + pellix::site::kDomain + QLatin1Char(')'));
    mniDonationvelmorcom1->setObjectName(QStringLiteral("mniDonationvelmorcom1"));
    mniHowtouse1 = mniAbout1->addAction(QStringLiteral("How to play?"));
    mniHowtouse1->setObjectName(QStringLiteral("mniHowtouse1"));
    mniwwwvelmorcom1 = mniAbout1->addAction(QStringLiteral("访问 ") + pellix::site::kHost);
    mniwwwvelmorcom1->setObjectName(QStringLiteral("mniwwwvelmorcom1"));
    connect(mniAbout2, &QAction::triggered, this, &TForm1::mniAbout2Click);
    connect(mniDonationvelmorcom1, &QAction::triggered, this, &TForm1::mniDonationvelmorcom1Click);
    connect(mniHowtouse1, &QAction::triggered, this, &TForm1::mniHowtouse1Click);
    connect(mniwwwvelmorcom1, &QAction::triggered, this, &TForm1::mniwwwvelmorcom1Click);
    mniAbout1->addSeparator();
    strategyItem
        = item(mniAbout1, QStringLiteral("玩法与策略"), "strategyItem", Qt::Key_F1, nullptr);
    strategyItem->setCheckable(true);
    connect(strategyItem, &QAction::triggered, this, &TForm1::StrategyClick);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::BuildShortcuts()
{
    auto shortcut = [this](QKeyCombination keys, QPushButton* button) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, button,
                &QPushButton::click);
    };
    shortcut(Qt::CTRL | Qt::Key_Return, btn3);
    shortcut(Qt::CTRL | Qt::Key_Enter, btn3);
    // F2 stays the grid's edit key, so the new game has a key of its own: the
    // File menu's Ctrl+N.
    const auto keyName = [](QKeyCombination keys) {
        return QKeySequence(keys).toString(QKeySequence::NativeText);
    };
    btn1->setToolTip(QStringLiteral("开始新游戏（%1）").arg(keyName(Qt::CTRL | Qt::Key_N)));
    // What each setting means, in a sentence.
    const QString rows = QStringLiteral("牌桌上摆几行牌，3 到 7 行");
    const QString depth = QStringLiteral(
        "电脑只认识每行不超过这么多张牌的局面；深度不小于最多的一行时，电脑从不失误");
    lbl1->setToolTip(rows);
    cbb1->setToolTip(rows);
    lbl2->setToolTip(depth);
    cbb2->setToolTip(depth);
    rb1->setToolTip(QStringLiteral("第 1 行 3 张，往下每行多 2 张：3、5、7……"));
    rb2->setToolTip(QStringLiteral("每行随机发 1 到“深度”张牌"));
    rb3->setToolTip(QStringLiteral("电脑先走第一步"));
    rb4->setToolTip(QStringLiteral("你先走第一步"));
    btn3->setToolTip(QStringLiteral("确认这一步（%1，或在输入格上按 %2）")
                         .arg(keyName(Qt::CTRL | Qt::Key_Return), keyName(Qt::Key_Return)));
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!shownOnce) {
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        pellix::FitNowAndOnceFramed(this, [this] { FitToScreen(); });
    }
    QMainWindow::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        FormShow();
    }
}

// On a screen smaller than the window, the window takes the screen's room and
// the board and the log give way; the controls keep their places.
void TForm1::FitToScreen(int panelWidth)
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    layout()->activate();
    const QMargins margins = pellix::FrameMargins(this);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The menu and status bars, and the panels docked beside the board (as
    // wide as they were just made, which the layout may not show yet).
    QSize around = size() - centralWidget()->size();
    if (panelWidth >= 0)
        around.setWidth(panelWidth);
    const QSize room = screen->availableGeometry().size() - frame - around;
    // Never narrower than the controls beside a playable board: a panel that
    // leaves less gives way instead.
    centralWidget()->setMinimumSize(
        std::min(kMinimumClientWidth, std::max(room.width(), kControlsWidth + kBoardFloor)),
        std::min(kMinimumClientHeight, room.height()));
    layout()->activate(); // the window's own minimum follows at once, not on the next turn
    pellix::KeepOnScreen(this);
}

// Closing the main window ends the program, also while the table window is open.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (form2)
        form2->close();
    if (review)
        review->close();
    if (strategy)
        strategy->close();
    QMainWindow::closeEvent(event);
}

void TForm1::FormShow()
{
    session.BuildFirstTable();
}

void TForm1::FormResize()
{
    // The board follows all four edges, the log the bottom edge. The client
    // area also changes when a panel docks beside it.
    const QSize client = centralWidget()->size();
    img1->setGeometry(240, 8, std::max(0, client.width() - kControlsWidth),
                      std::max(0, client.height() - 14));
    // On a short screen the grid gives way (it scrolls) before the log drops
    // below three whole lines, and the controls under it move up with it.
    const int logFloor = 3 * mmo1->fontMetrics().lineSpacing() + 2 * mmo1->frameWidth()
        + 2 * static_cast<int>(mmo1->document()->documentMargin())
        + mmo1->horizontalScrollBar()->sizeHint().height();
    const int gridHeight
        = std::clamp(client.height() - kBelowGrid - logFloor, kGridFloor, kGridHeight);
    const int up = kGridHeight - gridHeight;
    advstrngrd1->resize(advstrngrd1->width(), gridHeight);
    btn3->move(9, 314 - up);
    lbl3->move(9, 349 - up);
    cbb3->move(38, 345 - up);
    mmo1->setGeometry(8, 372 - up, 223, std::max(0, client.height() - 377 + up));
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
        form2->FillTable(Game().winTable, Game().rowCount);
}

void TForm1::btn1Click()
{
    animation->Finish();
    // What was being typed belongs to the game that ends here.
    gridDelegate->DiscardOpenEditor();
    mmo1->clear();
    pellix::GameSettings settings;
    settings.rowCount = cbb1->currentText().toInt();
    settings.depth = cbb2->currentText().toInt();
    settings.computerFirst = rb3->isChecked();
    settings.standardMode = rb1->isChecked();
    session.StartGame(settings);
    FocusBoardForPlayer();
}

void TForm1::btn2Click()
{
    if (!form2)
        return;
    form2->show();
    form2->raise();
    form2->activateWindow();
}

void TForm1::btn3Click()
{
    // A move is played only on a position that has been seen: during the
    // showing, or right after it was cut short, the press only finishes it.
    const bool settled = animation->IsSettled();
    animation->Finish();
    gridDelegate->CommitOpenEditor();
    if (!settled || !Game().HasGame() || Game().IsGameOver())
        return;

    pellix::Position entered(static_cast<std::size_t>(Game().rowCount), 0);
    for (int row = 1; row <= Game().rowCount; ++row) {
        const QString text = CellText(row, kInputColumn);
        if (text.isEmpty()) {
            Inform(QStringLiteral("请输入 第【%1】行 的数据!!").arg(row));
            return;
        }
        const std::optional<std::int64_t> value = pellix::ParseWholeNumber(text);
        if (!value || *value < std::numeric_limits<std::int32_t>::min()
            || *value > std::numeric_limits<std::int32_t>::max()) {
            ShowInvalidNumber(text);
            return;
        }
        entered[static_cast<std::size_t>(row) - 1] = static_cast<std::int32_t>(*value);
    }

    const int changedRow = pellix::FirstChangedRow(Game().Latest(), entered);
    switch (session.PlayMove(entered)) {
    case pellix::PlayerMoveResult::NoGame:
    case pellix::PlayerMoveResult::GameOver:
        return;
    case pellix::PlayerMoveResult::Unchanged:
        Inform(QStringLiteral("请输入与上一步不同的数据!!"));
        return;
    case pellix::PlayerMoveResult::MoreThanOneRow:
        Inform(QStringLiteral("每次仅能减一行数据，请修改输入的数据!!"));
        return;
    case pellix::PlayerMoveResult::NotALowering:
        Inform(QStringLiteral("每行只能减少，且不能少于 0，请修改输入的数据!!"));
        return;
    case pellix::PlayerMoveResult::Accepted:
        break;
    }
    if (QTableWidgetItem* item = advstrngrd1->item(changedRow, kInputColumn))
        advstrngrd1->scrollToItem(item);
}

void TForm1::Inform(const QString& text)
{
    pellix::ShowPlainMessage(QMessageBox::Information, QStringLiteral("Information"), text, this);
}

// The entry is quoted as plain text and cut short: a cell may hold any pasted text.
void TForm1::ShowInvalidNumber(const QString& text)
{
    pellix::ShowPlainMessage(QMessageBox::Critical, QStringLiteral("Pellix"),
                             QStringLiteral("'%1' is not a valid integer value")
                                 .arg(pellix::QuoteOutsideText(text, kQuoteLength)),
                             this);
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
    SyncDepth();
}

void TForm1::rb1Click()
{
    SyncDepth();
}

void TForm1::SyncDepth()
{
    if (!rb1->isChecked())
        return;
    const int rows = cbb1->currentText().toInt();
    const QSignalBlocker blocker(cbb2);
    cbb2->setCurrentIndex(cbb2->findText(QString::number(2 * rows + 1)));
}

void TForm1::UncheckColorItems()
{
    for (QAction* item : std::as_const(colorItems))
        item->setChecked(false);
}

void TForm1::ColorItemClick(QAction* item, pellix::TColor color)
{
    cardColor = color;
    UncheckColorItems();
    item->setChecked(true);
    img1->SetCardColor(pellix::ToQColor(cardColor));
    if (review)
        review->SetCardColor(pellix::ToQColor(cardColor));
    if (resultPanel && resultPanel->isVisible())
        ShowResult();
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
    pellix::OpenWebAddress(pellix::site::HowToPlayPage(), this);
}

void TForm1::mniwwwvelmorcom1Click()
{
    pellix::OpenWebAddress(pellix::site::HomePage(), this);
}

void TForm1::Connect()
{
    animation = new pellix::BoardAnimation(this);
    connect(animationItem, &QAction::toggled, animation, &pellix::BoardAnimation::SetEnabled);
    // The pace shows each new step; only then is it seen.
    connect(&session, &pellix::GameSession::stepsAdded, animation, &pellix::BoardAnimation::Play);
    connect(animation, &pellix::BoardAnimation::stepBegins, &session, &pellix::GameSession::Reveal);
    connect(&session, &pellix::GameSession::tableAboutToChange, this, [this] {
        if (form2)
            form2->TableAboutToChange();
    });
    connect(&session, &pellix::GameSession::tableChanged, this, &TForm1::ShowWinTable);
    connect(&session, &pellix::GameSession::gameShown, this, [this] {
        if (!Game().IsGameOver())
            resultAnnounced = false;
    });
    // The views; the window's own reading of the shown step comes after them.
    advstrngrd1->Follow(&session);
    cbb3->Follow(&session);
    mmo1->Follow(&session);
    rzstsbr2->Follow(&session);
    img1->Follow(&session, animation);
    new pellix::GameNarrator(&session, img1);
    connect(&session, &pellix::GameSession::stepShown, this, &TForm1::StepShown);
    connect(img1, &pellix::BoardView::movePicked, this, &TForm1::PlayBoardMove);
    connect(img1, &pellix::BoardView::lookBackClicked, this,
            [this] { ShowStep(session.LastStep()); });
    sidePanels = new pellix::SidePanels(this, kControlsWidth + kBoardFloor,
                                        [this](int panelWidth) { FitToScreen(panelWidth); });
    StepShown();
}

void TForm1::StepShown()
{
    const pellix::GameState& game = Game();
    takeBackItem->setEnabled(game.TakeBackStep() >= 0);
    continueItem->setEnabled(!session.IsShowing() && game.CanContinueFrom(game.viewStep));
    hintItem->setEnabled(game.HasGame() && !game.IsGameOver());
    // The result panel first: at the end it takes the focus from the board.
    ShowResult();
    if (img1->hasFocus() && !img1->IsInPlay())
        focusNextChild(); // the keys that chose there take nothing any more
}

void TForm1::ShowResult()
{
    if (!session.EndShown()) {
        if (resultPanel)
            resultPanel->hide();
        return;
    }
    if (!resultPanel)
        BuildResultPanel();
    const pellix::GameState& game = Game();
    resultPanel->ShowResult(!game.PlayerLost(), pellix::WinnerLine(game),
                            pellix::ToQColor(cardColor));
    // A game the computer won without a move of the player's has nothing to take back.
    resultPanel->takeBackButton->setEnabled(game.TakeBackStep() >= 0);
    // Once per ending: the panel takes the focus, so the result is read out.
    if (!resultAnnounced) {
        resultAnnounced = true;
        resultPanel->playAgainButton->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::BuildResultPanel()
{
    resultPanel = new pellix::ResultPanel(img1);
    connect(resultPanel->playAgainButton, &QPushButton::clicked, btn1, &QPushButton::click);
    connect(resultPanel->reviewButton, &QPushButton::clicked, this, [this] {
        reviewItem->setChecked(true);
        ReviewClick(true);
    });
    connect(resultPanel->takeBackButton, &QPushButton::clicked, this, &TForm1::TakeBackClick);
    // The panel's buttons come after the grid in the tab order, where the board
    // is, which takes no focus while the panel shows.
    setTabOrder(advstrngrd1, resultPanel->playAgainButton);
    setTabOrder(resultPanel->playAgainButton, resultPanel->reviewButton);
    setTabOrder(resultPanel->reviewButton, resultPanel->takeBackButton);
}

void TForm1::FocusBoardForPlayer()
{
    const pellix::GameState& game = Game();
    if (game.HasGame() && !game.IsGameOver() && game.IsPlayerToMoveAfter(session.LastStep())
        && img1->IsInPlay())
        img1->setFocus(Qt::OtherFocusReason);
}

// The board's move goes the way of a typed one: into the input column, then "输入".
void TForm1::PlayBoardMove(pellix::Move move)
{
    if (!img1->IsPlayable())
        return;
    gridDelegate->CommitOpenEditor();
    advstrngrd1->FillInputColumn(pellix::Apply(Game().Latest(), move));
    btn3Click();
}

void TForm1::TakeBackClick()
{
    animation->Finish();
    gridDelegate->CommitOpenEditor();
    if (session.TakeBack())
        FocusBoardForPlayer();
}

void TForm1::ContinueFromStepClick()
{
    animation->Finish();
    gridDelegate->CommitOpenEditor();
    if (session.ContinueFromShownStep())
        FocusBoardForPlayer();
}

void TForm1::HintClick()
{
    animation->Finish();
    gridDelegate->CommitOpenEditor();
    session.GiveHint();
}

void TForm1::ReviewClick(bool open)
{
    if (open && !review) {
        review = new pellix::ReviewWindow(Game(), this);
        review->Follow(&session);
        review->SetCardColor(pellix::ToQColor(cardColor));
        connect(review, &pellix::ReviewWindow::stepChosen, this, &TForm1::ShowStep);
    }
    if (open)
        review->Refresh();
    sidePanels->Toggle(review, reviewItem, strategy, open);
}

void TForm1::StrategyClick(bool open)
{
    if (open && !strategy) {
        strategy = new pellix::StrategyWindow(Game(), this);
        strategy->Follow(&session);
    }
    if (open)
        strategy->Refresh();
    sidePanels->Toggle(strategy, strategyItem, review, open);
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
    animation->Finish();
    session.ChooseStep(index);
}

QString TForm1::CellText(int row, int column) const
{
    return advstrngrd1->CellText(row, column);
}

QString TForm1::StepText(int step) const
{
    return pellix::StepText(Game().history, step, Game().firstMover);
}
