#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <optional>

namespace pellix {

// A whole number in decimal, or nothing when the text is not one.
std::optional<std::int64_t> ParseWholeNumber(const QString& text);

enum class EditorType { Normal, SpinEdit };

// The bounds the next spin editor opens with; one set shared by every cell.
struct SpinSettings
{
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
    int increment = 1;
};

// Edits one whole number. Typing (and text an input method commits) accepts
// digits, a leading minus and Backspace only; pasted text is taken as it is. Its buttons and arrow
// keys step within the bounds; the bounds are applied to a typed number when editing ends.
class SpinEditor : public QAbstractSpinBox
{
    Q_OBJECT

public:
    SpinEditor(const SpinSettings& bounds, QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text to store: a number clamped into the bounds, anything else unchanged.
    QString StoredText() const;
    const SpinSettings& Bounds() const { return bounds; }

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when text may go in at the cursor: digits, and a minus in the first place.
    bool MayInsert(const QString& text) const;

    SpinSettings bounds;
};

} // namespace pellix
