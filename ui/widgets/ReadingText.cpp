#include "widgets/ReadingText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <memory>

namespace pellix {

namespace {

// The marks that end a phrase in Chinese, the ideographic space between the
// items of a legend among them.
const QString kPhraseEnds = QStringLiteral("，。、；：！？…\u3000");
// Closing marks stay with the phrase they close.
const QString kClosers = QStringLiteral("”’」』）》】");
// In English a phrase ends with its mark and the blank after it.
const QString kLatinEnds = QStringLiteral(",.;:!?·");

bool IsLatin(QChar c)
{
    return c.unicode() < 0x2E80;
}

} // namespace

ReadingText::ReadingText(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    // The breaks put in are no edit to undo.
    document()->setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // As tall as its text, the text whole.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool ReadingText::StartsAPhrase(const QString& text, int index)
{
    if (index <= 0 || index >= text.size())
        return false;
    const QChar next = text[index];
    if (kClosers.contains(next) || kPhraseEnds.contains(next))
        return false;
    const QChar previous = text[index - 1];
    if (kPhraseEnds.contains(previous))
        return true;
    if (kClosers.contains(previous))
        return index >= 2 && kPhraseEnds.contains(text[index - 2]);
    if (!previous.isSpace() || next.isSpace())
        return false;
    int mark = index - 2;
    while (mark >= 0 && text[mark].isSpace())
        --mark;
    if (mark < 0)
        return false;
    const QChar end = text[mark];
    if (kLatinEnds.contains(end) || kPhraseEnds.contains(end))
        return true;
    // A blank between Chinese words parts the items of a list ("斜纹：提示的走法 方框：…").
    if (!IsLatin(end) && !IsLatin(next))
        return true;
    // A quotation or an aside closed after its own stop: "(..., on)." ends at the stop.
    const bool closer = end == QLatin1Char(')') || end == QLatin1Char('"') || end == QChar(0x201D)
        || end == QLatin1Char('\'');
    return closer && mark >= 1 && kLatinEnds.contains(text[mark - 1]);
}

void ReadingText::SetHtml(const QString& html)
{
    Replace([this, &html] { setHtml(html); });
}

void ReadingText::SetPlainText(const QString& text)
{
    Replace([this, &text] { setPlainText(text); });
}

void ReadingText::Replace(const std::function<void()>& fill)
{
    const int width = brokenAt;
    // The text is laid out anew once it is whole, not as it empties.
    replacing = true;
    fill();
    replacing = false;
    breaks.clear();
    brokenAt = -1;
    FitWidth(width >= 0 ? width : viewport()->width());
}

void ReadingText::FitWidth(int width)
{
    if (width == brokenAt)
        return;
    TakeOutBreaks(document(), breaks);
    breaks.clear();
    document()->setTextWidth(width);
    BreakBetweenPhrases();
    brokenAt = width;
    setFixedHeight(TextHeight());
}

int ReadingText::TextHeight() const
{
    return qCeil(document()->size().height());
}

void ReadingText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (!replacing)
        FitWidth(viewport()->width());
}

QString ReadingText::Text() const
{
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    TakeOutBreaks(copy.get(), breaks);
    return copy->toPlainText();
}

void ReadingText::TakeOutBreaks(QTextDocument* doc, const std::vector<int>& breaks)
{
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        if (doc->characterAt(*at) != QChar::LineSeparator)
            continue;
        QTextCursor cursor(doc);
        cursor.setPosition(*at);
        cursor.deleteChar();
    }
}

// Where the text would break a line inside a phrase, the line ends at the
// last phrase that fits instead. Between English words the break stays where
// that would leave the line less than half full.
void ReadingText::BreakBetweenPhrases()
{
    QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (int put = 0; put < 1000; ++put) {
            doc->size(); // lays the whole text out, however long
            const QTextLayout* layout = block.layout();
            const QString text = block.text();
            int at = -1;
            for (int line = 0; line + 1 < layout->lineCount() && at < 0; ++line) {
                const int start = layout->lineAt(line).textStart();
                const int end = layout->lineAt(line + 1).textStart();
                if (end <= start || end >= text.size() || text[end - 1] == QChar::LineSeparator
                    || StartsAPhrase(text, end))
                    continue;
                int phrase = end - 1;
                while (phrase > start && !StartsAPhrase(text, phrase))
                    --phrase;
                if (phrase <= start)
                    continue; // a phrase longer than the line
                int before = end - 1;
                while (before > start && text[before].isSpace())
                    --before;
                int after = end;
                while (after + 1 < text.size() && text[after].isSpace())
                    ++after;
                const bool betweenWords
                    = after - before > 1 && IsLatin(text[before]) && IsLatin(text[after]);
                if (betweenWords && (phrase - start) * 2 < end - start)
                    continue;
                at = phrase;
            }
            if (at < 0)
                break;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + at);
            cursor.insertText(QString(QChar::LineSeparator));
            breaks.push_back(block.position() + at);
        }
    }
}

bool ReadingText::OnFirstLine() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    if (block != document()->firstBlock())
        return false;
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    return !line.isValid() || line.lineNumber() == 0;
}

bool ReadingText::OnLastLine() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    if (block != document()->lastBlock())
        return false;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    return !line.isValid() || line.lineNumber() == layout->lineCount() - 1;
}

} // namespace pellix
