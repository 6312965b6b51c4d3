#pragma once

#include "GameState.h"
#include "Score.h"
#include "Theory.h"

#include <QString>

namespace pellix {

// The game's own words about its steps, shared by the board, the log, the
// result panel, the status bar and what a screen reader is told.

// The side that made a step, as the story names it: "你" or "电脑", "甲" or "乙".
QString SideName(bool byPlayer, const Match& match);
// The side as a column or a tally names it: "玩家" or "电脑", "甲" or "乙".
QString SideLabel(bool byPlayer, bool twoPlayers);

// "还没有开始游戏": why nothing of a game can be done or shown yet.
QString NoGameText();

// Two clauses of one sentence, the second after a comma: "%1，%2".
QString JoinClauses(const QString& first, const QString& second);

// "Step <n> <side>: <counts>", every count followed by a blank.
QString StepText(const PositionList& history, int step, const Match& match);

// The board's caption: the step's text, and the rule when it is not the
// classic one, at every step: a player who never saw step 0 (the computer
// opened) must still see it.
QString CaptionText(const PositionList& history, int step, const Match& match);

// Whose turn it is: "轮到你了", "轮到电脑了", or between two people "轮到甲了".
QString TurnText(bool playerToMove, const Match& match);

// The rule's name: "拿走最后一张牌的输" or "拿走最后一张牌的赢".
QString RuleName(Rule rule);

// A computer level's name: "入门", "中等" or "高手".
QString LevelName(ComputerLevel level);
// "电脑水平：入门": the level that plays, where the game is told.
QString LevelText(ComputerLevel level);

// The blank board's line before the first game: the rule in force, and how to begin.
QString BlankBoardText(Rule rule);

// The shown step in words: the board's caption and the line under it (the
// story, then how to come back when looking back at the step), which a
// screen reader is told too (GameSession::ShownStepWords makes them).
struct StepWords
{
    QString caption;
    QString story;
    QString lookBack;
};

// The line under the caption: what step did and who moves next (at step 0
// between two people, who opens), with how to come back when the player is
// looking back at it; resultKept: the game goes on after its end was counted.
QString StoryText(const PositionList& history, int step, const Match& match, bool lookingBack,
                  bool resultKept = false);
// How to come back from the step looked back at, as the story ends: to the
// game, or in a finished game to its end; by the step list, or where it is
// not shown, by the board.
QString LookBackText(int step, bool finished, bool stepListShown = true);

// The log's last line of a finished game: who won.
QString WinnerLine(const GameState& game);

// The result panel's line: the winner line, and under it the computer's level
// where the match names it.
QString ResultLine(const GameState& game);

// The result in a sentence, for a screen reader: the title, then who won;
// the title only once where the winner's line ends with it.
QString ResultSentence(const GameState& game);

// Two sentences said one after the other: a stop between them, unless the
// first ends with its own ("你赢了！").
QString JoinSentences(const QString& first, const QString& second);

// The result panel's title: "你赢了！" or "你输了"; with a friend, "甲赢了！" or "乙赢了！".
QString ResultTitle(bool playerWon, bool twoPlayers = false);

// The score pane: against the computer, or 甲's games against 乙; the games
// left unfinished once there are any.
QString ScoreText(const ScoreTally& tally, bool twoPlayers);

// Why a move the player entered was refused, for its message box; empty for a
// move that was taken (or when there was nothing to take it on).
QString RefusalText(PlayerMoveResult result);

// The hint's line for the position pos and its suggested move; mover names the
// side it is for where a lost position is told ("你", or "甲" or "乙"; "你"
// when empty).
QString HintText(const Position& pos, Move move, Rule rule = Rule::LastCardLoses,
                 const QString& mover = QString());

// What a move is worth before it is played: "这步必胜" or "这步之后对手能赢".
QString MoveValueText(bool wins, bool midSentence = false);
// What the bar before a row means, where 显示胜负 puts it.
QString WinningRowMarkText();
// What each mark on the board means, in one line.
QString BoardMarksLegend();

// The counts separated by single blanks, as the log writes them, without a trailing blank.
QString CountsText(const Position& pos);
// "第 N 行留 K 张", the row counted from 1; cell: as a review's cell reads it.
QString MoveText(Move move, bool cell = false);
// "第 N 行拿走 K 张": what a step took, the row counted from 1.
QString TakenText(int row, int taken);
QString VerdictText(StepVerdict verdict);
// What each rating of the review means, in one line.
QString VerdictLegend();

// Where the game stands, in one sentence for a screen reader: whose turn it
// is (or the result), every row's count, the last move and who made it, the
// rule in use, and the score. lastStep: the newest step
// seen; -1 before the first game.
QString StateSentence(const GameState& game, const PositionList& seen, const ScoreTally& score);

// What the last step did, by whom: "电脑从第 2 行拿走 1 张", or who took the
// last card when it was forced.
QString LastMoveText(const PositionList& history, int step, const Match& match);

} // namespace pellix
