#include "widgets/PlainMessage.h"

#include <QCoreApplication>

namespace pellix {

namespace {

bool IsBidiControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

void InformOfRefusal(const QString& text, QWidget* parent)
{
    //: The title of the box that refuses a move the player entered.
    ShowPlainMessage(QMessageBox::Information,
                     QCoreApplication::translate("PlainMessage", "Information"), text, parent);
}

// The entry is quoted as plain text and cut short: a cell may hold any pasted text.
void ShowInvalidNumber(const QString& cellText, QWidget* parent)
{
    constexpr int kQuoteLength = 40;
    ShowPlainMessage(
        QMessageBox::Critical, QStringLiteral("Pellix"),
        //: A cell of the move grid holds no whole number; %1 quotes it.
        QCoreApplication::translate("PlainMessage", "'%1' is not a valid integer value")
            .arg(QuoteOutsideText(cellText, kQuoteLength)),
        parent);
}

QString QuoteOutsideText(const QString& text, int maxLength)
{
    QString kept;
    kept.reserve(std::min<qsizetype>(text.size(), maxLength + 1));
    for (QChar c : text) {
        if (!IsBidiControl(c))
            kept += c;
        if (kept.size() > maxLength)
            break;
    }
    if (kept.size() > maxLength) {
        kept.truncate(maxLength);
        // Not half a character: a cut surrogate pair would show as a box.
        if (kept.back().isHighSurrogate())
            kept.chop(1);
        kept += QChar(0x2026);
    }
    // First strong isolate ... pop directional isolate.
    return QChar(0x2068) + kept + QChar(0x2069);
}

void ShowPlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                      QWidget* parent, Qt::TextInteractionFlags interaction)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (interaction)
        box.setTextInteractionFlags(interaction);
    box.exec();
}

} // namespace pellix
