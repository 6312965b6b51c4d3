#pragma once

#include <QTextEdit>

#include <functional>
#include <vector>

namespace pellix {

// A text that looks like a label and is read like a page: read-only, with a
// caret a screen reader follows line by line. Its lines break between phrases
// (after a comma, a stop, a colon...), never inside a word, at whatever width
// it is given; a phrase wider than a line breaks where the text would. It is
// as tall as its text at its width.
class ReadingText : public QTextEdit
{
    Q_OBJECT

public:
    explicit ReadingText(QWidget* parent = nullptr);

    void SetHtml(const QString& html);
    void SetPlainText(const QString& text);
    // Lays the text out at width and breaks its lines between phrases.
    void FitWidth(int width);
    // The whole text's height at the width last laid out.
    int TextHeight() const;
    // The text as written, without the breaks put in between phrases.
    QString Text() const;
    // Whether the caret is on the first or the last line on the screen.
    bool OnFirstLine() const;
    bool OnLastLine() const;

    // Whether a line may start at index in text: just after the end of a phrase.
    static bool StartsAPhrase(const QString& text, int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Replace(const std::function<void()>& fill);
    void BreakBetweenPhrases();
    static void TakeOutBreaks(QTextDocument* doc, const std::vector<int>& breaks);

    // Where breaks were put in, in the document, from first to last.
    std::vector<int> breaks;
    int brokenAt = -1; // the width the breaks are for
    bool replacing = false;
};

} // namespace pellix
