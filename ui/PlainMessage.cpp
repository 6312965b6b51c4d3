/*
 * Builds a message box on the stack and blocks until it closes.
 */
#include "PlainMessage.h"

namespace pellix {

void ShowPlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                      QWidget* parent, Qt::TextInteractionFlags interaction)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // With no flags given, the style's own default stays.
    if (interaction)
        box.setTextInteractionFlags(interaction);
    box.exec();
}

} // namespace pellix
