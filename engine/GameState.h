#pragma once

#include "ComputerStrength.h"
#include "Position.h"
#include "Random.h"
#include "Rule.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pellix {

// What the settings controls say when a new game is asked for.
// The row count (3..7) and depth (3..15) come from fixed lists in the window.
struct GameSettings
{
    int rowCount = 3;
    int depth = 7;
    bool computerFirst = false;
    bool standardMode = true;
    // Two people at one screen: "甲" (the player) and "乙" (in place of the
    // computer) take turns to open, 甲 the run's first game; computerFirst
    // does not apply.
    bool twoPlayers = false;
    Rule rule = Rule::LastCardLoses;
    // How well the computer plays; Expert never misses a win its table holds.
    ComputerStrength strength = ComputerStrength::Expert;
};

// Who plays a game, who opens it and by which rule: what is said about its steps.
struct Match
{
    int firstMover = 1; // 1: the player (甲 with a friend) opens; 0: the other side
    bool twoPlayers = false;
    Rule rule = Rule::LastCardLoses;
    // The strength chosen, and the level the computer plays at by it (neither
    // used between two people).
    ComputerStrength strength = ComputerStrength::Expert;
    ComputerLevel level = ComputerLevel::Expert;

    // The level is named wherever the game is told, unless the table's
    // computer was chosen as such.
    bool NamesLevel() const { return !twoPlayers && strength != ComputerStrength::Expert; }
};

// The outcome of checking the counts the player entered.
enum class PlayerMoveResult {
    NoGame, // no game has been started
    GameOver, // the last position is empty; nothing more is taken
    Unchanged, // no row differs from the latest position
    MoreThanOneRow, // two or more rows differ
    NotALowering, // one row differs but rises, goes negative, or the row count is wrong
    Accepted, // recorded, and the forced last card taken if one was left
};

// Whether entered is one move from latest: Accepted, or why not (Unchanged,
// MoreThanOneRow, NotALowering). The one check of a move, in a game or a puzzle.
PlayerMoveResult CheckMove(const Position& latest, const Position& entered);

// The state of the game under way and the table the computer plays from.
// The main window owns one and shows what it holds.
class GameState
{
public:
    explicit GameState(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandom>());

    // The new-game sequence; returns true when the table was rebuilt for new
    // settings. adaptiveLevel is the level played when the strength is Adaptive.
    bool StartGame(const GameSettings& settings,
                   ComputerLevel adaptiveLevel = ComputerLevel::Intermediate);
    // True when the table was built for the settings' rows and depth, so a new
    // game with them keeps it.
    bool TableBuiltFor(const GameSettings& settings) const
    {
        return settings.rowCount == rowCount && settings.depth == depth && settings.rule == rule;
    }
    // Builds the table for the current settings (the first showing of the window).
    void RebuildWinTable();

    void ClearWinTable();
    void BuildWinTable();
    void ClearHistory();
    void NewGame(bool standardMode);
    // Appends the empty position when exactly one card is left; true when it did.
    bool TakeLastCard();
    void ComputerMove();

    // The player's half of a turn (with a friend, whoever's turn it is). The
    // computer's answer is separate so the window can show the player's move
    // before it.
    PlayerMoveResult PlayerMove(const Position& entered);
    // After an accepted move that left cards, the computer answers (taking the
    // forced last card after it); true when it moved. Does nothing otherwise.
    bool ComputerReply();

    // A person is to move after step: the next step would be the player's, or
    // anyone's with a friend.
    bool IsPlayerToMoveAfter(int step) const;
    // The step the player's last own move was made from (with a friend, the last
    // move of either); a forced last card is not a move of one's own. -1 when
    // there is none.
    int TakeBackStep() const;
    // True when play can go on from an earlier step: a person is to move there
    // and has more than the one forced card to choose from.
    bool CanContinueFrom(int step) const;
    // Drops every step after step, so a person moves next from there. The steps
    // dropped can be redone, the latest cut first, until another move is played.
    void CutBackTo(int step);
    // The steps the latest cut dropped; empty when nothing can be redone.
    bool CanRedo() const { return !redoable.empty(); }
    // Plays again the steps of the latest cut; false when there are none.
    bool Redo();

    Match CurrentMatch() const { return {firstMover, twoPlayers, rule, strength, level}; }
    bool HasGame() const { return !history.empty(); }
    bool IsGameOver() const { return HasGame() && IsBoardEmpty(*history.back()); }
    // True when the game is finished and the player (甲 with a friend) lost it:
    // took the last card, or under the other rule let the other side take it.
    bool PlayerLost() const;
    const Position& Latest() const { return *history.back(); }

    int rowCount = 3;
    int depth = 7;
    Rule rule = Rule::LastCardLoses;
    bool twoPlayers = false;
    ComputerStrength strength = ComputerStrength::Expert;
    ComputerLevel level = ComputerLevel::Expert;
    PositionList winTable;
    PositionList history;
    // 0: the computer (乙 with a friend) opens the game; 1: the player does.
    int firstMover = 0;

private:
    // Games between two people played in this run: the opener alternates.
    int pairGamesStarted = 0;
    std::unique_ptr<RandomSource> random;
    bool replyDue = false;
    // Each cut's dropped steps, the latest last.
    std::vector<std::vector<Position>> redoable;
};

} // namespace pellix
