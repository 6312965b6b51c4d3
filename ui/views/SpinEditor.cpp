#include "views/SpinEditor.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace pellix {

std::optional<std::int64_t> ParseWholeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

SpinEditor::SpinEditor(const SpinSettings& settings, QWidget* parent)
    : QAbstractSpinBox(parent)
    , bounds(settings)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAccelerated(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

void SpinEditor::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

QString SpinEditor::StoredText() const
{
    const QString current = text();
    const std::optional<std::int64_t> value = ParseWholeNumber(current);
    if (!value)
        return current;
    return QString::number(std::clamp(*value, bounds.minValue, bounds.maxValue));
}

// Filtering happens per key press; whatever reaches the text (a paste) stays.
QValidator::State SpinEditor::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void SpinEditor::fixup(QString&) const
{ }

void SpinEditor::stepBy(int steps)
{
    const std::int64_t from = ParseWholeNumber(text()).value_or(bounds.minValue);
    const std::int64_t to = std::clamp(from + std::int64_t(steps) * bounds.increment,
                                       bounds.minValue, bounds.maxValue);
    SetText(QString::number(to));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEditor::stepEnabled() const
{
    const std::optional<std::int64_t> value = ParseWholeNumber(text());
    if (!value)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*value < bounds.maxValue)
        enabled |= StepUpEnabled;
    if (*value > bounds.minValue)
        enabled |= StepDownEnabled;
    return enabled;
}

bool SpinEditor::MayInsert(const QString& text) const
{
    const QLineEdit* edit = lineEdit();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool leadingMinus = c == QLatin1Char('-') && at + i == 0;
        if (!digit && !leadingMinus)
            return false;
    }
    return true;
}

void SpinEditor::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys whose text is only control codes (Backspace, Return, Escape, Tab)
    // edit; any other text is typed, invisible and format characters included.
    const bool typesText = std::any_of(
        typed.begin(), typed.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (!command && typesText && !MayInsert(typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// An input method (Chinese, full-width digits) is held to the rule of the keys.
// The check sits in event(): QAbstractSpinBox passes input method events
// straight on to its line edit, so inputMethodEvent() would never see them.
bool SpinEditor::event(QEvent* event)
{
    // Ctrl+Z is the window's 悔棋 (and its redo keys the window's too): the line
    // edit would take it for undoing a keystroke in a one-number field.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence redoToo(Qt::CTRL | Qt::Key_Y);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || QKeySequence(key->keyCombination()) == redoToo) {
            event->ignore();
            return false;
        }
    }
    if (event->type() == QEvent::InputMethod) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!committed.isEmpty() && !MayInsert(committed)) {
            QApplication::beep();
            QInputMethodEvent cleared;
            QAbstractSpinBox::event(&cleared); // drops any preedit text
            event->accept();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

} // namespace pellix
