#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace pellix {

class ClockLabel;

// The clock to a screen reader: its time as text, read when asked (a status
// bar's items are read so), and no name, which a screen reader would read
// instead of the text. The label keeps a name of its own, which spares it an
// event each second.
class ClockAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
    Q_DECLARE_TR_FUNCTIONS(ClockAccessible)

public:
    explicit ClockAccessible(ClockLabel* clock);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // The text: the time as shown; no selection, no cursor.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString Shown() const;
};

} // namespace pellix
