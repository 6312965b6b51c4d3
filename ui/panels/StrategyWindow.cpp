#include "panels/StrategyWindow.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"

#include "Theory.h"
#include "widgets/Placement.h"
#include "widgets/ReadingText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <bit>

namespace pellix {

namespace {

// Columns a text takes in the monospace face: the CJK glyphs take two.
int Columns(const QString& text)
{
    int columns = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
            || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// A face with CJK glyphs exactly twice as wide as the digits, so the row names
// and "异或和" line up over the counts.
QFont MonospaceFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// The rules and how to win by them, what the board's marks and the review's
// ratings mean.
// Between two people it speaks of the side to move, and of 甲 and 乙 taking
// turns to open, as no computer plays.
QString StrategyWindow::RulesText(Rule rule, bool twoPlayers)
{
    const auto paragraph
        = [](const QString& text) { return QStringLiteral("<p>") + text + QStringLiteral("</p>"); };
    const auto item = [](const QString& text) {
        return QStringLiteral("<li>") + text + QStringLiteral("</li>");
    };
    const bool loses = rule == Rule::LastCardLoses;
    QString html = paragraph(
        loses ? tr("<b>规则</b>：每步从一行里拿走至少一张牌，可以把一行拿完。"
                   "只剩一张牌时，轮到的一方必须拿走它。<b>拿走最后一张牌的一方输。</b>")
              : tr("<b>规则</b>：每步从一行里拿走至少一张牌，可以把一行拿完。"
                   "只剩一张牌时，轮到的一方必须拿走它。<b>拿走最后一张牌的一方赢。</b>"));
    html += paragraph(tr("<b>必胜方法</b>：")) + QStringLiteral("<ol>");
    html += item(tr("把每行的张数写成二进制。"));
    html += item(tr("各行按位异或：某一位上 1 的个数是奇数，这一位记 1，否则记 0。"
                    "得到的数叫“异或和”。"));
    if (loses) {
        html += item(tr("走完后还有一行不少于 2 张时，让异或和为 0。"));
        html += item(tr("走完后每行都不超过 1 张时，留下奇数个单张。"));
    } else {
        html += item(tr("每走一步，都让异或和为 0。"));
        html += item(twoPlayers ? tr("牌拿完时异或和也是 0，所以最后一张牌总是这样走的一方拿走。")
                                : tr("牌拿完时异或和也是 0，所以最后一张牌总是你拿走。"));
    }
    html += QStringLiteral("</ol>");
    if (twoPlayers) {
        html += paragraph(tr("每一步都做到，对方怎么走，走棋的一方都会赢。"));
        html += paragraph(tr("<b>谁先走</b>：每种行数的标准开局，先走的一方只要每步走对就必胜。"
                             "所以甲和乙轮流先走：第一局甲先走，下一局乙先走，依次轮换。"));
        html += paragraph(tr("<b>轮到谁</b>：下面的局面写着轮到甲还是乙，这一方有没有必胜走法。"
                             "没有时，只能少拿一些，等对方失误。"));
    } else {
        html += paragraph(tr("每一步都做到，对手怎么走你都会赢。"));
        html += paragraph(tr("<b>谁先走</b>：每种行数的标准开局，先走的一方只要每步走对就必胜。"
                             "所以选“电脑先下”，又让电脑的深度不小于最多的一行，这一局你赢不了。"));
        html += paragraph(
            tr("<b>为什么能赢电脑</b>：电脑只认识每行不超过“深度”张的局面，那是它的表。"
               "有一行的牌比深度多时，它可能找不到必胜走法，这就是你的机会。"));
    }
    //: %1: what each mark on the board means, in one line.
    html += paragraph(tr("<b>牌桌上的标记</b>：%1").arg(BoardMarksLegend().toHtmlEscaped()));
    //: %1: what each rating of the review means, in one line.
    html += paragraph(tr("<b>复盘的评语</b>：%1").arg(VerdictLegend().toHtmlEscaped()));
    return html;
}

// One line per row, the count and its binary digits in columns, then the xor
// of the rows; the names padded to one width, as a language names them.
QString StrategyWindow::BinaryRowsText(const Position& pos, int bits)
{
    std::int32_t xorSum = 0;
    for (std::int32_t count : pos)
        xorSum ^= count;
    int digits = std::max(2, static_cast<int>(QString::number(xorSum).size()));
    for (std::int32_t count : pos)
        digits = std::max(digits, static_cast<int>(QString::number(count).size()));
    QStringList names;
    for (std::size_t row = 0; row < pos.size(); ++row) {
        //: A row's name at the start of its line in binary; %1: the row, from 1.
        names << tr("第 %1 行").arg(row + 1);
    }
    //: The name of the line under the rows in binary: their bitwise xor.
    names << tr("异或和");
    int nameColumns = 0;
    for (const QString& name : names)
        nameColumns = std::max(nameColumns, Columns(name));
    const auto line = [digits, bits, nameColumns](const QString& name, std::int32_t count) {
        return name + QString(nameColumns - Columns(name) + 2, QLatin1Char(' '))
            + QString::number(count).rightJustified(digits) + QStringLiteral("   ")
            + QString::number(count, 2).rightJustified(bits, QLatin1Char('0'));
    };
    QStringList lines;
    for (std::size_t row = 0; row < pos.size(); ++row)
        lines << line(names[static_cast<qsizetype>(row)], pos[row]);
    lines << QString(nameColumns + 2 + digits + 3 + bits, QLatin1Char('-'));
    lines << line(names.back(), xorSum);
    return lines.join(QLatin1Char('\n'));
}

StrategyWindow::StrategyWindow(const GameState& gameState, QWidget* owner)
    : CompanionDock(QString(), owner)
    , state(gameState)
{
    setObjectName(QStringLiteral("StrategyWindow"));
    auto* content = new QWidget;
    content->setFont(LayoutFont(QStringLiteral("Tahoma"), 12));

    rules = CaretText(content, "rules");
    position = CaretText(content, "position");
    // Past the last line of the rules, the arrows go on into the position, and back.
    rules->installEventFilter(this);
    position->installEventFilter(this);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* line = new QFrame(content);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rules);
    layout->addWidget(line);
    layout->addWidget(position);
    layout->addStretch(1);

    scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("strategyText"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // Across too, where a small screen leaves the panel narrower than the rows in binary.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(content);
    scroller->viewport()->installEventFilter(this);
    setWidget(scroller);
    // The keys (and Escape) go to the text.
    SetKeysHome(rules);

    Retranslate();
}

void StrategyWindow::Retranslate()
{
    setWindowTitle(tr("玩法与策略"));
    rules->setAccessibleName(tr("规则和必胜方法"));
    position->setAccessibleName(tr("局面"));
    // The rules are written anew, whatever they were written for.
    rulesShown = false;
    Refresh();
}

// A text with a caret, so a screen reader reads it line by line; it grows to
// its whole height, and the outer area scrolls to the caret, as the text
// itself never does.
ReadingText* StrategyWindow::CaretText(QWidget* parent, const char* name)
{
    auto* text = new ReadingText(parent);
    text->setObjectName(QLatin1String(name));
    connect(text, &QTextEdit::cursorPositionChanged, this, [this, text] {
        // Only the caret the keys move: the position's text put back at its
        // start would scroll the rules out of view.
        if (scroller && text->hasFocus()) // filled before the panel is whole
            ShowCaret(text);
    });
    return text;
}

void StrategyWindow::ShowCaret(ReadingText* text)
{
    const QRect caret = text->cursorRect();
    scroller->ensureVisible(text->x() + caret.center().x(), text->y() + caret.center().y(), 10,
                            caret.height());
}

// The text is as tall as its width makes the rules, so they stay whole and the
// panel scrolls instead.
void StrategyWindow::FitTextHeight()
{
    QWidget* content = scroller->widget();
    const int width = scroller->viewport()->width();
    const QMargins margins = content->layout()->contentsMargins();
    for (ReadingText* text : {rules, position}) {
        text->FitWidth(std::max(0, width - margins.left() - margins.right()));
        text->setFixedHeight(text->TextHeight());
    }
    content->setMinimumHeight(content->layout()->totalMinimumSize().height());
}

bool StrategyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroller->viewport() && event->type() == QEvent::Resize)
        FitTextHeight();
    // Down on the rules' last line on the screen goes on to the position's
    // first, and Up from there comes back.
    if ((watched == rules || watched == position) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && watched == rules && key->key() == Qt::Key_Down && rules->OnLastLine()
            && !position->document()->isEmpty()) {
            position->setFocus(Qt::TabFocusReason);
            position->moveCursor(QTextCursor::Start);
            return true;
        }
        if (plain && watched == position && key->key() == Qt::Key_Up && position->OnFirstLine()) {
            rules->moveCursor(QTextCursor::End);
            rules->moveCursor(QTextCursor::StartOfLine);
            rules->setFocus(Qt::BacktabFocusReason);
            ShowCaret(rules);
            return true;
        }
    }
    return CompanionDock::eventFilter(watched, event);
}

int StrategyWindow::ReadableWidth() const
{
    // Lines of 24 Chinese characters, beside the margins and a scroll bar.
    const int line = QFontMetrics(rules->font()).horizontalAdvance(QString(24, QChar(0x6570)));
    return std::min(PreferredWidth(), line + 60);
}

void StrategyWindow::Follow(const GameSession* followed)
{
    session = followed;
    connect(session, &GameSession::stepShown, this, [this] {
        if (isVisible())
            Refresh();
    });
}

void StrategyWindow::Refresh()
{
    ShowStep();
    ShowPosition();
    FitTextHeight();
    // What the step says is read out too, as the description of the text.
    rules->setAccessibleDescription(JoinSentences(stepLine, verdict));
}

void StrategyWindow::StartAtTheTop()
{
    for (ReadingText* text : {rules, position})
        text->moveCursor(QTextCursor::Start);
    scroller->verticalScrollBar()->setValue(0);
    scroller->horizontalScrollBar()->setValue(0);
}

void StrategyWindow::ShowStep()
{
    if (!rulesShown || state.rule != shownRule || state.twoPlayers != shownTwoPlayers) {
        rulesShown = true;
        shownRule = state.rule;
        shownTwoPlayers = state.twoPlayers;
        rules->SetHtml(RulesText(shownRule, shownTwoPlayers));
    }
    stepLine.clear();
    rowsInBinary.clear();
    if (!state.HasGame()) {
        verdict = NoGameText();
        return;
    }
    const PositionList& history = session ? session->Seen() : state.history;
    const int step = std::clamp(session ? session->ShownStep() : unfollowedStep, 0,
                                static_cast<int>(history.size()) - 1);
    const Position& shown = *history[static_cast<std::size_t>(step)];
    // The initial counts set the width, so the columns keep still through the game.
    const Position& initial = *history.front();
    const std::int32_t fullest = *std::max_element(initial.begin(), initial.end());
    const int bits = std::max(4,
                              static_cast<int>(std::bit_width(
                                  static_cast<std::uint32_t>(std::max<std::int32_t>(fullest, 0)))));
    if (step == 0) {
        stepLine = tr("初始局面");
    } else {
        //: %1: the number of the step the board shows.
        stepLine = tr("第 %1 步后的局面").arg(step);
    }
    rowsInBinary = BinaryRowsText(shown, bits);

    if (IsBoardEmpty(shown)) {
        verdict = tr("游戏结束");
        return;
    }
    const Match match = state.CurrentMatch();
    const bool playerToMove = IsPlayerStep(step + 1, state.firstMover);
    const bool winnable = !WinningMoves(shown, state.rule).empty();
    const QString mover = SideName(playerToMove, match);
    if (winnable) {
        //: %1: the side to move, as a sentence names it: you, the computer, Player A or B.
        verdict = tr("轮到%1：有必胜走法").arg(mover);
    } else if (playerToMove && !match.twoPlayers) {
        verdict = tr("轮到你：必败局面，对手不失误你就会输");
    } else {
        //: %1: the side to move; %2: the other side; as a sentence names them.
        verdict
            = tr("轮到%1：必败局面，%2不失误%1就会输").arg(mover, SideName(!playerToMove, match));
    }
}

// Each part a line of its own: the rows in the monospace face,
// so their digits stand in columns, and the verdict in bold.
void StrategyWindow::ShowPosition()
{
    const QFont mono = MonospaceFont(14);
    QString html;
    if (!stepLine.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(stepLine.toHtmlEscaped());
    if (!rowsInBinary.isEmpty())
        html += QStringLiteral("<pre style=\"font-family:'%1'; font-size:14px\">%2</pre>")
                    .arg(mono.families().join(QStringLiteral("','")), rowsInBinary.toHtmlEscaped());
    html += QStringLiteral("<p style=\"font-size:13px; font-weight:bold\">%1</p>")
                .arg(verdict.toHtmlEscaped());
    position->SetHtml(html);
}

} // namespace pellix
