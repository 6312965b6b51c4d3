#pragma once

#include <QMessageBox>

namespace pellix {

// A modal box with one OK button whose text is never read as markup: boxes quote
// what the user typed, exception texts and addresses.
void ShowPlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                      QWidget* parent,
                      Qt::TextInteractionFlags interaction = Qt::TextInteractionFlags());

// The boxes that refuse a move the player entered: "Information" with the
// reason, and a "Pellix" error box quoting a cell that holds no whole number.
void InformOfRefusal(const QString& text, QWidget* parent);
void ShowInvalidNumber(const QString& cellText, QWidget* parent);

// Text from outside (a paste) as a message quotes it: cut to maxLength
// characters with an ellipsis, its bidirectional controls dropped and the rest
// isolated, so it can neither reorder nor reverse the message around it.
QString QuoteOutsideText(const QString& text, int maxLength);

} // namespace pellix
