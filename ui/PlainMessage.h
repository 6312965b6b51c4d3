#pragma once

#include <QMessageBox>

namespace pellix {

// A modal box with one OK button whose text is never read as markup: boxes quote
// what the user typed, exception texts and addresses.
void ShowPlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                      QWidget* parent,
                      Qt::TextInteractionFlags interaction = Qt::TextInteractionFlags());

} // namespace pellix
