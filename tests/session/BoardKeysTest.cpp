// The board's keys without a board: which rows the arrows reach, what the
// keys choose and play, where they stand after a move, and what a key does
// where nothing may be played.

#include "session/BoardKeys.h"
#include "session/BoardAnimation.h"
#include "session/GameSession.h"

#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

using pellix::BoardKeys;
using pellix::GameSession;
using pellix::GameSettings;
using pellix::Move;
using pellix::Position;
using pellix::testing::ScriptedRandom;

namespace {

// The random draws that deal start as a game in the random mode.
std::deque<std::int32_t> DealtAs(const Position& start)
{
    std::deque<std::int32_t> draws;
    for (std::int32_t count : start)
        draws.push_back(count - 1);
    return draws;
}

// Two people at one board, so every position is the player's to move on;
// every step is seen at once. The keys have the focus; a move they pick is
// played.
struct KeysOnBoard
{
    // A game dealt as start, then moved on to each of then in turn.
    explicit KeysOnBoard(const Position& start, const std::vector<Position>& then = {})
        : session(std::make_unique<ScriptedRandom>(DealtAs(start)))
    {
        session.Pace().SetEnabled(false);
        keys.Follow(&session);
        QObject::connect(&keys, &BoardKeys::movePicked, &keys, [this](Move move) {
            session.PlayMove(pellix::Apply(session.Game().Latest(), move));
        });
        QObject::connect(&keys, &BoardKeys::keyDidNothing, &keys,
                         [this](int key) { didNothing.push_back(key); });
        QObject::connect(&keys, &BoardKeys::keysChoseTheirRow, &keys,
                         [this] { choseTheirRow = true; });
        GameSettings settings;
        settings.twoPlayers = true;
        settings.standardMode = false;
        settings.rowCount = static_cast<int>(start.size());
        settings.depth = *std::max_element(start.begin(), start.end());
        session.StartGame(settings);
        for (const Position& next : then)
            session.PlayMove(next);
        keys.KeysCame(Qt::OtherFocusReason);
    }

    // Presses keys written one letter each: U D L R up, down, left, right;
    // H E Home, End; P Return (play); X Escape.
    void Press(const std::string& typed)
    {
        for (char letter : typed) {
            const int key = letter == 'U' ? Qt::Key_Up
                : letter == 'D'           ? Qt::Key_Down
                : letter == 'L'           ? Qt::Key_Left
                : letter == 'R'           ? Qt::Key_Right
                : letter == 'H'           ? Qt::Key_Home
                : letter == 'E'           ? Qt::Key_End
                : letter == 'P'           ? Qt::Key_Return
                                          : Qt::Key_Escape;
            EXPECT_TRUE(keys.Press(key)) << letter;
        }
    }

    GameSession session;
    BoardKeys keys;
    std::vector<int> didNothing;
    bool choseTheirRow = false;
};

// Rows 1, 3 and 5 emptied: only rows 2 (4 cards) and 4 (3 cards) hold any.
const Position kGaps = {1, 4, 1, 3, 1};
const std::vector<Position> kToGaps = {{0, 4, 1, 3, 1}, {0, 4, 0, 3, 1}, {0, 4, 0, 3, 0}};

} // namespace

// The arrows, Home and End pass over empty rows; an arrow past the first or
// last row with cards does nothing and says so. A new row is chosen taking
// one card; Left and Right keep fewer or more cards, within the row.
TEST(BoardKeys, ChooseOnlyRowsWithCardsAndMovesTheyAllow)
{
    struct Case
    {
        std::string typed;
        std::optional<Move> choice;
        std::vector<int> didNothing;
    };
    const Case cases[] = {
        {"D", Move{1, 3}, {}},
        {"DD", Move{3, 2}, {}},
        {"DDD", Move{3, 2}, {Qt::Key_Down}},
        {"U", Move{3, 2}, {}},
        {"UU", Move{1, 3}, {}},
        {"UUU", Move{1, 3}, {Qt::Key_Up}},
        {"E", Move{3, 2}, {}},
        {"EH", Move{1, 3}, {}},
        {"H", Move{1, 3}, {}},
        {"HH", Move{1, 3}, {Qt::Key_Home}},
        {"EE", Move{3, 2}, {Qt::Key_End}},
        {"R", Move{1, 3}, {}},
        {"RR", Move{1, 3}, {}},
        {"RL", Move{1, 2}, {}},
        {"RLLLL", Move{1, 0}, {}},
        {"DLLD", Move{3, 2}, {}},
        {"DDLU", Move{1, 3}, {}},
        {"DX", std::nullopt, {}},
        {"X", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KeysOnBoard board(kGaps, kToGaps);
        ASSERT_EQ(board.keys.Current(), (Position{0, 4, 0, 3, 0}));
        board.Press(c.typed);
        EXPECT_EQ(board.keys.Choice(), c.choice);
        EXPECT_EQ(board.didNothing, c.didNothing);
    }
}

// After a move played with the keys they stand on their row again, so the
// next Return plays there: the same row, else the next with cards below it,
// else above. Only there does an arrow past the last row choose that row
// as the keys' own; a move clicked leaves the keys where they were.
TEST(BoardKeys, StandOnTheirRowAfterTheirMove)
{
    struct Case
    {
        std::string typed;
        std::optional<Move> choice; // once the move is seen
        Position now;
    };
    const Case cases[] = {
        {"DP", Move{0, 1}, {2, 5, 7}},       {"DLLP", Move{1, 4}, {0, 5, 7}},
        {"ELLLLLLP", Move{1, 4}, {3, 5, 0}}, {"DDLLLP", Move{1, 0}, {3, 1, 7}},
        {"DDLLLLP", Move{2, 6}, {3, 0, 7}},  {"EP", Move{2, 5}, {3, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KeysOnBoard board({3, 5, 7});
        board.Press(c.typed);
        EXPECT_EQ(board.keys.Current(), c.now);
        EXPECT_EQ(board.keys.Choice(), c.choice);
    }

    KeysOnBoard stayed({3, 5, 7});
    stayed.Press("ELLLLLLPD"); // row 3 emptied: the keys stand on row 2
    EXPECT_TRUE(stayed.choseTheirRow);
    EXPECT_TRUE(stayed.didNothing.empty());
    EXPECT_EQ(stayed.keys.Choice(), (Move{1, 4}));
    stayed.Press("D"); // chosen now: the next arrow past the end does nothing
    EXPECT_EQ(stayed.didNothing, std::vector<int>{Qt::Key_Down});

    KeysOnBoard clicked({3, 5, 7});
    clicked.Press("D");
    clicked.keys.Pick(Move{2, 3});
    EXPECT_EQ(clicked.keys.Current(), (Position{3, 5, 3}));
    EXPECT_EQ(clicked.keys.Choice(), std::nullopt);
}

// The keys' choice goes with the focus, unless it went into a menu; the
// hint's move, shown as the choice, stays.
TEST(BoardKeys, TheKeysChoiceGoesWithTheFocusTheHintsStays)
{
    struct Case
    {
        bool hint;
        Qt::FocusReason went;
        bool stays;
    };
    const Case cases[] = {
        {false, Qt::TabFocusReason, false},  {false, Qt::ActiveWindowFocusReason, false},
        {false, Qt::PopupFocusReason, true}, {false, Qt::MenuBarFocusReason, true},
        {true, Qt::TabFocusReason, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.went);
        KeysOnBoard board({3, 5, 7});
        if (c.hint)
            ASSERT_TRUE(board.session.GiveHint());
        else
            board.Press("D");
        const std::optional<Move> chosen = board.keys.Choice();
        ASSERT_TRUE(chosen);
        board.keys.KeysWent(c.went, false);
        EXPECT_EQ(board.keys.Choice(), c.stays ? chosen : std::nullopt);
    }
}

// Come by Tab, the keys stand on the row they stood on last, else the first
// with cards; come otherwise, on none.
TEST(BoardKeys, ComeByTabTheKeysStandOnTheirRow)
{
    KeysOnBoard board(kGaps, kToGaps);
    board.keys.KeysWent(Qt::TabFocusReason, false);
    board.keys.KeysCame(Qt::MouseFocusReason);
    EXPECT_EQ(board.keys.Choice(), std::nullopt);
    board.keys.KeysWent(Qt::TabFocusReason, false);
    board.keys.KeysCame(Qt::TabFocusReason);
    EXPECT_EQ(board.keys.Choice(), (Move{1, 3}));
    board.Press("D");
    board.keys.KeysWent(Qt::TabFocusReason, false);
    EXPECT_EQ(board.keys.Choice(), std::nullopt);
    board.keys.KeysCame(Qt::BacktabFocusReason);
    EXPECT_EQ(board.keys.Choice(), (Move{3, 2}));
}

// Where nothing may be played the board's keys do nothing and say so, but
// Escape is left to the window; Return while looking back asks for the game
// back; keys the board has no use for are the window's.
TEST(BoardKeys, WhereNothingMayBePlayed)
{
    BoardKeys beforeAnyGame;
    GameSession session(std::make_unique<ScriptedRandom>());
    beforeAnyGame.Follow(&session);
    std::vector<int> didNothing;
    QObject::connect(&beforeAnyGame, &BoardKeys::keyDidNothing, &beforeAnyGame,
                     [&didNothing](int key) { didNothing.push_back(key); });
    EXPECT_TRUE(beforeAnyGame.Press(Qt::Key_Down));
    EXPECT_TRUE(beforeAnyGame.Press(Qt::Key_Return));
    EXPECT_FALSE(beforeAnyGame.Press(Qt::Key_Escape));
    EXPECT_FALSE(beforeAnyGame.Press(Qt::Key_A));
    EXPECT_EQ(didNothing, (std::vector<int>{Qt::Key_Down, Qt::Key_Return}));

    KeysOnBoard lookingBack({3, 5, 7}, {{3, 5, 2}});
    bool wanted = false;
    QObject::connect(&lookingBack.keys, &BoardKeys::lookBackWanted, &lookingBack.keys,
                     [&wanted] { wanted = true; });
    lookingBack.session.ChooseStep(0);
    EXPECT_FALSE(lookingBack.keys.IsInPlay());
    EXPECT_FALSE(lookingBack.keys.IsPlayable());
    EXPECT_TRUE(lookingBack.keys.Press(Qt::Key_Return));
    EXPECT_TRUE(wanted);
    EXPECT_TRUE(lookingBack.keys.Press(Qt::Key_Down));
    EXPECT_EQ(lookingBack.didNothing, std::vector<int>{Qt::Key_Down});
    EXPECT_EQ(lookingBack.session.Game().history.size(), 2u);
}
