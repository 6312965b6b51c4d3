// The board tells the story of the game: new steps seen happen one after
// another, the line that says what the shown step did and whose turn it is,
// the result panel at the end and the prompt before the first game.

#include "UiTestSupport.h"
#include "session/GameTexts.h"

#include "panels/ResultPanel.h"
#include "panels/ReviewWindow.h"
#include "session/BoardAnimation.h"
#include "views/BoardPainter.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using pellix::BoardAnimation;
using pellix::BoardGeometry;
using pellix::Position;
using pellix::testing::Activate;
using pellix::testing::Window;

namespace {

// Each step the board begins to show, with the time since the recorder began.
struct StepsShown
{
    explicit StepsShown(BoardAnimation* animation)
    {
        clock.start();
        QObject::connect(animation, &BoardAnimation::stepBegins, &receiver, [this](int step) {
            begun.push_back({step, clock.elapsed()});
        });
    }
    std::vector<int> Steps() const
    {
        std::vector<int> steps;
        for (const auto& [step, at] : begun)
            steps.push_back(step);
        return steps;
    }

    QElapsedTimer clock;
    QObject receiver;
    std::vector<std::pair<int, qint64>> begun;
};

bool WaitUntilShown(const Window& w)
{
    return QTest::qWaitFor([&] { return !w.form1->Animation()->IsRunning(); }, 5000);
}

// No timer of the animation is left running, so it costs nothing once done.
bool AnimationIdle(const Window& w)
{
    const QList<QTimer*> timers = w.form1->Animation()->findChildren<QTimer*>();
    return !w.form1->Animation()->IsRunning()
        && std::none_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
}

// Plays 3 5 7 -> 0 5 7 (the computer answers 0 5 5), then 0 0 5: the computer
// leaves one card, which the player must take.
void PlayToALastCard(Window& w)
{
    w.form1->advstrngrd1->item(0, TForm1::kInputColumn)->setText(QStringLiteral("0"));
    w.form1->btn3->click();
    w.form1->Animation()->Finish();
    ASSERT_EQ(w.History().back(), (Position{0, 5, 5}));
    w.form1->advstrngrd1->item(1, TForm1::kInputColumn)->setText(QStringLiteral("0"));
    w.form1->btn3->click();
}

QImage Board(const Window& w)
{
    return w.form1->img1->Bitmap().copy();
}

} // namespace

// The player's move is seen land, then a beat, then the computer's; a forced
// last card is a beat of its own. The game has moved on at once, but the step
// list and the log show only what the board has shown, and at the end the
// picture is the step's own.
TEST(Animation, ShowsEachNewStepInTurnWhileTheGameIsAlreadyThere)
{
    Window w({0}, true);
    w.NewGame(3, false);
    ASSERT_TRUE(WaitUntilShown(w));
    const QImage start = Board(w);
    std::optional<StepsShown> shown;
    w.form1->advstrngrd1->item(0, TForm1::kInputColumn)->setText(QStringLiteral("0"));
    w.form1->btn3->click();
    w.form1->Animation()->Finish();
    ASSERT_EQ(w.History().back(), (Position{0, 5, 5}));
    ASSERT_TRUE(w.Settle());
    shown.emplace(w.form1->Animation());
    w.form1->advstrngrd1->item(1, TForm1::kInputColumn)->setText(QStringLiteral("0"));
    w.form1->btn3->click();

    // The game has moved on; the list and the log wait for the board.
    ASSERT_EQ(w.History().size(), 6u);
    EXPECT_EQ(w.History()[3], (Position{0, 0, 5}));
    EXPECT_EQ(w.History()[4], (Position{0, 0, 1}));
    EXPECT_EQ(w.form1->cbb3->count(), 4);
    EXPECT_EQ(w.form1->cbb3->currentIndex(), 3);
    EXPECT_FALSE(w.Log().endsWith(QStringLiteral("~~")));
    EXPECT_EQ(w.form1->Session().ChosenStep(), 5);
    // The board starts on the player's move, its cards still fading.
    EXPECT_TRUE(w.form1->Animation()->IsRunning());
    EXPECT_EQ(w.form1->Animation()->Step(), 3);
    EXPECT_FALSE(w.form1->img1->IsPlayable());
    ASSERT_TRUE(WaitUntilShown(w));

    EXPECT_EQ(shown->Steps(), (std::vector<int>{3, 4, 5}));
    const auto gap
        = [&](std::size_t i) { return shown->begun[i].second - shown->begun[i - 1].second; };
    // The computer's step waits for the player's fade and a beat; so does the forced card.
    const int turn = BoardAnimation::kFadeMs + BoardAnimation::kBeatMs;
    EXPECT_GE(gap(1), turn);
    EXPECT_GE(gap(2), turn);
    // The last frame is the step's own picture, with animation or without.
    Window still;
    still.NewGame(3, false);
    PlayToALastCard(still);
    EXPECT_EQ(Board(w), Board(still));
    EXPECT_NE(Board(w), start);
    EXPECT_TRUE(AnimationIdle(w));
    EXPECT_EQ(w.form1->cbb3->count(), 6);
    EXPECT_TRUE(w.Log().endsWith(QStringLiteral("~~")));
}

// The picture half way: the cards the step takes are paler than the card
// colour and not yet white, and the caption already names the step.
TEST(Animation, TheTakenCardsFadeOutOfTheirSlots)
{
    Window w({0}, true);
    w.NewGame(3, false);
    ASSERT_TRUE(WaitUntilShown(w));
    w.form1->advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
    w.form1->btn3->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w.form1->Animation()->Progress() >= 0.3 || !w.form1->Animation()->IsRunning();
        },
        2000));
    ASSERT_TRUE(w.form1->Animation()->IsRunning());
    ASSERT_EQ(w.form1->Animation()->Step(), 1);
    const BoardGeometry g = BoardGeometry::For({3, 5, 7}, w.form1->img1->size());
    const QPoint taken = g.CardTopLeft(2, 5) + QPoint(g.cardWidth / 2, g.cardHeight / 2);
    const QColor middle = w.form1->img1->Bitmap().pixelColor(taken);
    EXPECT_GT(middle.red(), 100);
    EXPECT_LT(middle.red(), 255);
    EXPECT_TRUE(w.form1->img1->accessibleDescription().startsWith(QStringLiteral("你从第 3 行")));
    ASSERT_TRUE(WaitUntilShown(w));
    EXPECT_EQ(w.form1->img1->Bitmap().pixelColor(taken), QColor(Qt::white));
}

// Nothing waits on the animation: a click, a key, a new game, a step chosen or
// a take-back first finishes it; the commands then act.
TEST(Animation, AnyInputFinishesItAtOnceAndThenActs)
{
    struct Case
    {
        const char* input;
        std::function<void(Window&)> act;
        std::function<void(Window&)> check;
    };
    const Case cases[] = {
        // On the board a press only finishes the showing: the position it
        // would act on has not been seen.
        {"a click on a card",
         [](Window& w) {
             const BoardGeometry g = BoardGeometry::For({3, 5, 7}, w.form1->img1->size());
             QTest::mouseClick(w.form1->img1, Qt::LeftButton, {},
                               g.CardTopLeft(1, 2) + QPoint(g.cardWidth / 2, g.cardHeight / 2));
         },
         [](Window& w) {
             EXPECT_EQ(w.History().size(), 3u);
             EXPECT_TRUE(AnimationIdle(w));
         }},
        {"a key on the board",
         [](Window& w) {
             w.form1->img1->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w.form1->img1, Qt::Key_Down);
         },
         [](Window& w) {
             EXPECT_TRUE(AnimationIdle(w));
             EXPECT_FALSE(w.form1->img1->Choice().has_value());
         }},
        {"Ctrl+N",
         [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_N, Qt::ControlModifier); },
         [](Window& w) { EXPECT_EQ(w.History().size(), 1u); }},
        {"a step chosen", [](Window& w) { w.Choose(w.form1->cbb3, QStringLiteral("Step 0")); },
         [](Window& w) { EXPECT_EQ(w.form1->Session().ChosenStep(), 0); }},
        {"Ctrl+Z",
         [](Window& w) { QTest::keyClick(w.form1.get(), Qt::Key_Z, Qt::ControlModifier); },
         [](Window& w) { EXPECT_EQ(w.History().size(), 1u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Window w({0}, true);
        w.NewGame(3, false);
        ASSERT_TRUE(Activate(w.form1.get()));
        ASSERT_TRUE(WaitUntilShown(w));
        w.form1->advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
        w.form1->btn3->click();
        ASSERT_TRUE(w.form1->Animation()->IsRunning());
        StepsShown shown(w.form1->Animation());
        QElapsedTimer clock;
        clock.start();
        c.act(w);
        EXPECT_LT(clock.elapsed(), BoardAnimation::kFadeMs);
        // The computer's step was shown at once, before the input acted.
        ASSERT_FALSE(shown.begun.empty());
        EXPECT_EQ(shown.begun.front().first, 2);
        c.check(w);
    }
}

// Unchecked, "动画" lets the board jump to each step as soon as it is made.
TEST(Animation, CanBeTurnedOff)
{
    Window w({0}, true);
    EXPECT_TRUE(w.form1->mm1->Item("animationItem")->isCheckable());
    EXPECT_TRUE(w.form1->mm1->Item("animationItem")->isChecked());
    EXPECT_EQ(w.form1->mm1->Item("animationItem")->text(), QStringLiteral("动画"));
    w.NewGame(3, false);
    w.form1->mm1->Item("animationItem")->trigger();
    EXPECT_FALSE(w.form1->mm1->Item("animationItem")->isChecked());
    w.form1->advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
    w.form1->btn3->click();
    EXPECT_TRUE(AnimationIdle(w));
    EXPECT_TRUE(w.form1->img1->IsPlayable());
}

// The line under the caption, and the board's accessible description, for
// every kind of step, and for a step looked back at.
TEST(StoryLine, SaysWhatTheShownStepDidAndWhoMovesNext)
{
    Window w;
    w.NewGame(3, false);
    // The description says the line first, then the caption; at the start
    // of a game, after saying that it is new.
    const auto lineOf = [](const Window& window) {
        QString said = window.form1->img1->accessibleDescription();
        said.remove(QRegularExpression(QStringLiteral("^新的一局。")));
        return said.section(QStringLiteral("。"), 0, 0);
    };
    const auto line = [&] { return lineOf(w); };
    EXPECT_EQ(w.form1->img1->accessibleDescription(),
              QStringLiteral("新的一局。轮到你了。Step 0 初始 : 3 5 7。规则：拿走最后一张牌的输"));
    EXPECT_EQ(line(), QStringLiteral("轮到你了"));
    w.form1->advstrngrd1->item(2, TForm1::kInputColumn)->setText(QStringLiteral("4"));
    w.form1->btn3->click(); // 3 5 4, and the computer 1 5 4
    EXPECT_EQ(line(), QStringLiteral("电脑从第 1 行拿走 2 张，轮到你了"));

    struct Case
    {
        int step;
        QString text;
    };
    const Case earlier[] = {
        {0, QStringLiteral("轮到你了（正在回看第 0 步，选最后一步继续对局）")},
        {1, QStringLiteral("你从第 3 行拿走 3 张（正在回看第 1 步，选最后一步继续对局）")},
    };
    for (const Case& c : earlier) {
        w.Choose(w.form1->cbb3, QStringLiteral("Step %1").arg(c.step));
        EXPECT_EQ(line(), c.text);
    }

    // The forced last card, and the computer opening.
    Window last;
    last.NewGame(3, false);
    PlayToALastCard(last);
    EXPECT_EQ(lineOf(last), QStringLiteral("只剩一张牌，你只能拿走它"));
    last.Choose(last.form1->cbb3, QStringLiteral("Step 3"));
    // The game is over: nothing to continue, the last step shows the end again.
    EXPECT_EQ(lineOf(last),
              QStringLiteral("你从第 2 行拿走 5 张（正在回看第 3 步，选最后一步回到终局）"));
    // Opened by the computer, the new game's start and rule come before its move.
    Window computer;
    computer.NewGame(3, true);
    EXPECT_EQ(computer.form1->img1->LineUnderCaption(),
              QStringLiteral("电脑从第 1 行拿走 1 张，轮到你了"));
    EXPECT_EQ(computer.form1->img1->accessibleDescription(),
              QStringLiteral("新的一局。Step 0 初始 : 3 5 7。规则：拿走最后一张牌的输。"
                             "电脑从第 1 行拿走 1 张，轮到你了。Step 1 电脑: 2 5 7"));

    // The line is drawn under the caption, in the caption's font.
    const pellix::PositionList& history = w.form1->Game().history;
    EXPECT_EQ(pellix::StoryText(history, 1, pellix::Match{1}, false),
              QStringLiteral("你从第 3 行拿走 3 张"));
}

// Before the first game the board invites one, in grey in its middle.
TEST(StoryLine, TheBlankBoardAtStartSaysHowToBegin)
{
    Window w;
    const QString prompt = QStringLiteral("规则：拿走最后一张牌的输。点「游戏初始化」开始新的一局");
    EXPECT_EQ(w.form1->img1->accessibleDescription(), prompt);
    const QImage& board = w.form1->img1->Bitmap();
    QRect ink;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_TRUE(ink.isValid());
    EXPECT_LE(std::abs(ink.center().x() - board.width() / 2), 3);
    EXPECT_LE(std::abs(ink.center().y() - board.height() / 2), 3);
    w.NewGame(3, false);
    EXPECT_NE(w.form1->img1->accessibleDescription(), prompt);
}

// The rule in force is in sight: the blank board names the one the first game
// will be played by, and under the other rule every step names it, also when
// the computer opened and the player never saw step 0.
TEST(StoryLine, TheRuleInForceIsNamedOnTheBoard)
{
    Window w;
    TForm1& f = *w.form1;
    const auto told = [&f] { return f.img1->accessibleDescription(); };
    EXPECT_EQ(told(), QStringLiteral("规则：拿走最后一张牌的输。点「游戏初始化」开始新的一局"));
    const QImage classic = f.img1->Bitmap();
    f.mm1->Item("lastCardWinsItem")->trigger();
    EXPECT_EQ(told(), QStringLiteral("规则：拿走最后一张牌的赢。点「游戏初始化」开始新的一局"));
    EXPECT_NE(f.img1->Bitmap(), classic);

    const QString rule = QStringLiteral("规则：拿走最后一张牌的赢");
    w.NewGame(3, true);
    ASSERT_TRUE(w.Settle());
    ASSERT_EQ(f.Session().ShownStep(), 1); // the opening move
    EXPECT_TRUE(told().contains(rule)) << told().toStdString();
    w.TakeOneFromFirstRow();
    ASSERT_TRUE(w.Settle());
    ASSERT_EQ(f.Session().ShownStep(), 3);
    EXPECT_TRUE(told().contains(rule)) << told().toStdString();
}

// The words on the board stay whole at every size a board has from a screen of
// 640 x 480 up, with panels beside it or without: each line lies inside the
// picture and clear of the slots, in type of 8 pixels or more, and says all
// of its text but what gives way in the planned order, the look-back before
// the story. One player and two, the longest captions and stories there are.
TEST(StoryLine, NoWordIsCutAtAnySize)
{
    struct Game
    {
        const char* name;
        std::vector<Position> steps;
        pellix::Match match;
        int shown; // the step looked back at
    };
    const std::vector<Position> longest
        = {{3, 5, 7, 9, 11, 13, 15}, {3, 5, 7, 9, 11, 13, 0}, {3, 5, 7, 9, 11, 0, 0},
           {3, 5, 7, 9, 0, 0, 0},    {3, 5, 7, 0, 0, 0, 0},   {3, 5, 0, 0, 0, 0, 0},
           {3, 0, 0, 0, 0, 0, 0},    {2, 0, 0, 0, 0, 0, 0},   {1, 0, 0, 0, 0, 0, 0}};
    const Game games[] = {
        {"one player, step 1", {{3, 5, 7}, {3, 5, 4}, {1, 5, 4}}, {1, false}, 1},
        {"two players, step 1", {{3, 5, 7}, {3, 5, 4}, {1, 5, 4}}, {1, true}, 1},
        {"two players, seven rows, step 1", longest, {1, true}, 1},
        {"two players, the rule's caption", longest, {1, true, pellix::Rule::LastCardWins}, 0},
        {"one player, step 7", longest, {1, false}, 7},
    };
    // Boards at 640 x 480 beside panels and alone, at 800 x 600 and 1024 x 768
    // beside a panel, at 1280 x 720 beside the review, and at the usual size.
    const QSize sizes[] = {{240, 391}, {268, 391}, {283, 391}, {390, 391}, {402, 426},
                           {437, 510}, {419, 538}, {442, 538}, {445, 552}, {640, 538}};
    for (const Game& game : games) {
        pellix::PositionList history;
        for (const Position& step : game.steps)
            pellix::Append(history, step);
        const Position& initial = *history.front();
        pellix::BoardPicture board;
        board.initial = &initial;
        board.shown = history[static_cast<std::size_t>(game.shown)].get();
        board.caption = pellix::CaptionText(history, game.shown, game.match);
        // The longest the line gets: a result kept after a take-back.
        board.story = pellix::StoryText(history, game.shown, game.match, false, true);
        board.lookBack = pellix::LookBackText(game.shown, false);
        for (const QSize size : sizes) {
            SCOPED_TRACE(std::string(game.name) + " on " + std::to_string(size.width()) + "x"
                         + std::to_string(size.height()));
            const QImage picture(size, QImage::Format_RGB32);
            const pellix::BoardWords words = pellix::LayOutWords(board, size, &picture);
            const BoardGeometry g = BoardGeometry::For(initial, size);
            QStringList caption;
            QString story;
            for (const auto* lines : {&words.caption, &words.story}) {
                for (const pellix::BoardWords::Line& line : *lines) {
                    SCOPED_TRACE(line.text.toStdString());
                    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(line.place));
                    EXPECT_GE(line.place.height(), 8); // the type's height
                    for (int r = 0; r < static_cast<int>(initial.size()); ++r) {
                        for (int c = 0; c < initial[static_cast<std::size_t>(r)]; ++c) {
                            const QRect slot
                                = QRect(g.CardTopLeft(r, c), QSize(g.cardWidth, g.cardHeight))
                                      .adjusted(-3, -3, 3, 3);
                            EXPECT_FALSE(line.place.intersects(slot)) << r << " " << c;
                        }
                    }
                    if (lines == &words.caption)
                        caption << line.text;
                    else
                        story += line.text;
                }
            }
            EXPECT_EQ(caption.join(QLatin1Char(' ')).simplified(), board.caption.simplified());
            EXPECT_TRUE(story == board.story + board.lookBack || story == board.story)
                << story.toStdString();
            // Beside a docked review at 1280 x 720, and wider, nothing gives way.
            if (size.width() >= 440) {
                EXPECT_EQ(story, board.story + board.lookBack);
            }
        }
    }
}
