#pragma once

#include "GameState.h"
#include "Practice.h"
#include "Theory.h"

#include <QString>

namespace pellix {

// The coach's words: on a move that gave away a win, and in the practice.

// The coach's sentence at its stop: "失误：这步之后对手能赢；本来可以第 1 行留 2 张";
// between two people it names the side that erred.
QString CoachSentence(Move better, bool byPlayer, const Match& match);

// What the puzzles ask: "找出必胜走法".
QString PracticeTitle();
// The board's caption while practising: the question, and the rule when it is
// not the classic one.
QString PracticeCaptionText(Rule rule);
// The tally of the run: "练习 答对 N / 共 M".
QString PracticeTallyText(int right, int asked);
// The puzzle's line: whose turn before an answer; after one, whether it was
// right and why, in the method's words.
QString PuzzleLine(const Position& puzzle, const PuzzleAnswer* answer, Rule rule);
// Every row's count, for a screen reader: "第 1 行 3 张，第 2 行 5 张".
QString RowsText(const Position& pos);
// Why the position a winning move leaves is lost for the other side.
QString WinReasonText(WinReason reason);

} // namespace pellix
