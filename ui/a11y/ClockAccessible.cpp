/*
 * Offers the clock's time through the text interface and leaves the accessible name empty. The
 * sentence is built anew from the label at each query, so nothing here has to be updated as the
 * clock runs.
 */
#include "a11y/ClockAccessible.h"

#include "views/ClockLabel.h"

namespace pellix {

ClockAccessible::ClockAccessible(ClockLabel* clock)
    : QAccessibleWidget(clock, QAccessible::StaticText)
{ }

void* ClockAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Clients find the text interface through this cast.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ClockAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return {};
    return QAccessibleWidget::text(t);
}

QString ClockAccessible::Shown() const
{
    const auto* clock = qobject_cast<const ClockLabel*>(object());
    //: The status bar's clock read by a screen reader; %1 is the time it shows.
    return clock ? tr("时钟 %1").arg(clock->text()) : QString();
}

QString ClockAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    // A negative or too large end means the end of the sentence. For 8 characters, (2, -1) gives
    // the last 6 and (10, 20) gives an empty string.
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = static_cast<int>(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int ClockAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

void ClockAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ClockAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole sentence is one run without attributes.
    return {};
}

} // namespace pellix
