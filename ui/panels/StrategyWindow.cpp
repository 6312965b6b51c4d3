#include "panels/StrategyWindow.h"

#include "session/GameSession.h"
#include "session/GameTexts.h"

#include "Theory.h"
#include "widgets/Placement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <bit>

namespace pellix {

namespace {

// The rules and how to win by them, what the board's marks and the review's
// ratings mean.
// Between two people it speaks of the side to move, and of 甲 and 乙 taking
// turns to open, as no computer plays.
QString RulesText(Rule rule, bool twoPlayers)
{
    const bool loses = rule == Rule::LastCardLoses;
    const char* const head = "<p><b>规则</b>：每步从一行里拿走至少一张牌，可以把一行拿完。"
                             "只剩一张牌时，轮到的一方必须拿走它。";
    const char* const method = "<p><b>必胜方法</b>：</p>"
                               "<ol>"
                               "<li>把每行的张数写成二进制。</li>"
                               "<li>各行按位异或：某一位上 1 的个数是奇数，这一位记 1，否则记 0。"
                               "得到的数叫“异或和”。</li>";
    const char* const lastCardLoses = "<li>走完后还有一行不少于 2 张时，让异或和为 0。</li>"
                                      "<li>走完后每行都不超过 1 张时，留下奇数个单张。</li>";
    const char* const lastCardWins = twoPlayers
        ? "<li>每走一步，都让异或和为 0。</li>"
          "<li>牌拿完时异或和也是 0，所以最后一张牌总是这样走的一方拿走。</li>"
        : "<li>每走一步，都让异或和为 0。</li>"
          "<li>牌拿完时异或和也是 0，所以最后一张牌总是你拿走。</li>";
    const char* const tail = twoPlayers
        ? "<p>每一步都做到，对方怎么走，走棋的一方都会赢。</p>"
          "<p><b>谁先走</b>：每种行数的标准开局，先走的一方只要每步走对就必胜。"
          "所以甲和乙轮流先走：第一局甲先走，下一局乙先走，依次轮换。</p>"
          "<p><b>轮到谁</b>：下面的局面写着轮到甲还是乙，这一方有没有必胜走法。"
          "没有时，只能少拿一些，等对方失误。</p>"
        : "<p>每一步都做到，对手怎么走你都会赢。</p>"
          "<p><b>谁先走</b>：每种行数的标准开局，先走的一方只要每步走对就必胜。"
          "所以选“电脑先下”，又让电脑的深度不小于最多的一行，这一局你赢不了。</p>"
          "<p><b>为什么能赢电脑</b>：电脑只认识每行不超过“深度”张的局面，那是它的表。"
          "有一行的牌比深度多时，它可能找不到必胜走法，这就是你的机会。</p>";
    return QString::fromUtf8(head)
        + (loses ? QStringLiteral("<b>拿走最后一张牌的一方输。</b></p>")
                 : QStringLiteral("<b>拿走最后一张牌的一方赢。</b></p>"))
        + QString::fromUtf8(method) + QString::fromUtf8(loses ? lastCardLoses : lastCardWins)
        + QStringLiteral("</ol>") + QString::fromUtf8(tail)
        + QStringLiteral("<p><b>牌桌上的标记</b>：%1</p>").arg(BoardMarksLegend().toHtmlEscaped())
        + QStringLiteral("<p><b>复盘的评语</b>：%1</p>").arg(VerdictLegend().toHtmlEscaped());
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

QString BinaryRowsText(const Position& pos, int bits)
{
    std::int32_t xorSum = 0;
    for (std::int32_t count : pos)
        xorSum ^= count;
    int digits = std::max(2, static_cast<int>(QString::number(xorSum).size()));
    for (std::int32_t count : pos)
        digits = std::max(digits, static_cast<int>(QString::number(count).size()));
    const auto line = [digits, bits](const QString& name, std::int32_t count) {
        return name + QStringLiteral("  ") + QString::number(count).rightJustified(digits)
            + QStringLiteral("   ")
            + QString::number(count, 2).rightJustified(bits, QLatin1Char('0'));
    };
    QStringList lines;
    for (std::size_t row = 0; row < pos.size(); ++row)
        lines << line(QStringLiteral("第 %1 行").arg(row + 1), pos[row]);
    // "第 1 行" takes seven columns (two CJK characters), as does "异或和 ".
    lines << QString(7 + 2 + digits + 3 + bits, QLatin1Char('-'));
    lines << line(QStringLiteral("异或和 "), xorSum);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

StrategyWindow::StrategyWindow(const GameState& gameState, QWidget* owner)
    : CompanionDock(QStringLiteral("玩法与策略"), owner)
    , state(gameState)
{
    setObjectName(QStringLiteral("StrategyWindow"));
    auto* content = new QWidget;
    content->setFont(LayoutFont(QStringLiteral("Tahoma"), 12));

    rules = CaretText(content, "rules");
    rules->setHtml(RulesText(Rule::LastCardLoses, false));
    position = CaretText(content, "position");
    // Past the last line of the rules, the arrows go on into the position.
    rules->setAccessibleName(QStringLiteral("规则和必胜方法"));
    position->setAccessibleName(QStringLiteral("局面"));
    rules->installEventFilter(this);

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
    setFocusProxy(rules);

    Refresh();
}

// A text with a caret, so a screen reader reads it line by line; it looks like
// a label, grows to its whole height, and the outer area scrolls to the caret,
// as the text itself never does.
QTextEdit* StrategyWindow::CaretText(QWidget* parent, const char* name)
{
    // Read-only text, which a screen reader reads by its name and its line;
    // the look of a label would have it read the name alone.
    auto* text = new QTextEdit(parent);
    text->setReadOnly(true);
    text->setObjectName(QLatin1String(name));
    text->setFrameShape(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->viewport()->setAutoFillBackground(false);
    text->document()->setDocumentMargin(0);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(text, &QTextEdit::cursorPositionChanged, this, [this, text] {
        if (!scroller) // filled before the panel is whole
            return;
        const QRect caret = text->cursorRect();
        scroller->ensureVisible(text->x() + caret.center().x(), text->y() + caret.center().y(), 10,
                                caret.height());
    });
    return text;
}

// The text is as tall as its width makes the rules, so they stay whole and the
// panel scrolls instead.
void StrategyWindow::FitTextHeight()
{
    QWidget* content = scroller->widget();
    const int width = scroller->viewport()->width();
    const QMargins margins = content->layout()->contentsMargins();
    for (QTextEdit* text : {rules, position}) {
        text->document()->setTextWidth(std::max(0, width - margins.left() - margins.right()));
        text->setFixedHeight(qCeil(text->document()->size().height()));
    }
    content->setMinimumHeight(content->layout()->totalMinimumSize().height());
}

bool StrategyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroller->viewport() && event->type() == QEvent::Resize)
        FitTextHeight();
    // Down on the rules' last line goes on to the position's first.
    if (watched == rules && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down
        && rules->textCursor().block() == rules->document()->lastBlock()
        && !position->document()->isEmpty()) {
        position->setFocus(Qt::TabFocusReason);
        position->moveCursor(QTextCursor::Start);
        return true;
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
    rules->setAccessibleDescription(
        QStringList{stepLine, verdict}.join(QLatin1Char(' ')).trimmed());
}

void StrategyWindow::StartAtTheTop()
{
    for (QTextEdit* text : {rules, position})
        text->moveCursor(QTextCursor::Start);
}

void StrategyWindow::ShowStep()
{
    if (state.rule != shownRule || state.twoPlayers != shownTwoPlayers) {
        shownRule = state.rule;
        shownTwoPlayers = state.twoPlayers;
        rules->setHtml(RulesText(shownRule, shownTwoPlayers));
    }
    stepLine.clear();
    rowsInBinary.clear();
    if (!state.HasGame()) {
        verdict = QStringLiteral("还没有开始游戏");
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
    stepLine
        = step == 0 ? QStringLiteral("初始局面") : QStringLiteral("第 %1 步后的局面").arg(step);
    rowsInBinary = BinaryRowsText(shown, bits);

    if (IsBoardEmpty(shown)) {
        verdict = QStringLiteral("游戏结束");
        return;
    }
    const Match match = state.CurrentMatch();
    const bool playerToMove = IsPlayerStep(step + 1, state.firstMover);
    const bool winnable = !WinningMoves(shown, state.rule).empty();
    const QString mover = SideName(playerToMove, match);
    if (winnable)
        verdict = QStringLiteral("轮到%1：有必胜走法").arg(mover);
    else if (playerToMove && !match.twoPlayers)
        verdict = QStringLiteral("轮到你：必败局面，对手不失误你就会输");
    else
        verdict = QStringLiteral("轮到%1：必败局面，%2不失误%1就会输")
                      .arg(mover, SideName(!playerToMove, match));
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
    position->setHtml(html);
}

} // namespace pellix
