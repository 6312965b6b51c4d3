#include "session/CoachTexts.h"

#include "session/GameTexts.h"

#include <QCoreApplication>
#include <QStringList>

// The context the translations of these texts are found under.
class CoachTexts
{
    Q_DECLARE_TR_FUNCTIONS(CoachTexts)
};

namespace pellix {

QString CoachSentence(Move better, bool byPlayer, const Match& match)
{
    //: The coach's sentence when a move gave away a win; %1: the move that
    //: would have won ("第 1 行留 2 张").
    if (!match.twoPlayers)
        return CoachTexts::tr("失误：这步之后对手能赢；本来可以%1").arg(MoveText(better));
    //: The same between two people; %1: who erred ("甲" or "乙"); %2: the move.
    return CoachTexts::tr("%1失误：这步之后对手能赢；本来可以%2")
        .arg(SideName(byPlayer, match), MoveText(better));
}

QString PracticeTitle()
{
    return CoachTexts::tr("找出必胜走法");
}

QString PracticeCaptionText(Rule rule)
{
    if (rule != Rule::LastCardWins)
        return PracticeTitle();
    //: The practice's caption under the other rule. %1: the question; %2: the rule's name.
    return CoachTexts::tr("%1 规则：%2").arg(PracticeTitle(), RuleName(rule));
}

QString PracticeTallyText(int right, int asked)
{
    //: The practice's tally for the run. %1: puzzles answered right; %2: puzzles answered.
    return CoachTexts::tr("练习 答对 %1 / 共 %2").arg(right).arg(asked);
}

QString WinReasonText(WinReason reason)
{
    return reason == WinReason::XorZero ? CoachTexts::tr("走完异或和为 0，对手必败")
                                        : CoachTexts::tr("走完留下奇数个单张，对手必败");
}

QString PuzzleLine(const Position& puzzle, const PuzzleAnswer* answer, Rule rule)
{
    if (!answer)
        return TurnText(true, Match{});
    if (answer->right) {
        //: A right answer. %1: the move made; %2: why it wins.
        return CoachTexts::tr("答对了：%1，%2")
            .arg(MoveText(answer->move), WinReasonText(WhyWon(Apply(puzzle, answer->move), rule)));
    }
    QStringList moves;
    for (const Move& move : answer->winning)
        moves << MoveText(move);
    const Move first = answer->winning.front();
    //: A wrong answer. %1: the winning moves, joined by "或"; %2: why the first of them wins.
    return CoachTexts::tr("答错了：这步之后对手能赢。必胜走法：%1，%2")
        //: Joins the winning moves of a puzzle.
        .arg(moves.join(CoachTexts::tr(" 或 ")), WinReasonText(WhyWon(Apply(puzzle, first), rule)));
}

QString RowsText(const Position& pos)
{
    QStringList rows;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        //: One row of a puzzle said to a screen reader. %1: the row; %n: its cards.
        rows << CoachTexts::tr("第 %1 行 %n 张", nullptr, pos[row]).arg(row + 1);
    }
    //: Joins the rows' counts of a puzzle said to a screen reader.
    return rows.join(CoachTexts::tr("，"));
}

} // namespace pellix
