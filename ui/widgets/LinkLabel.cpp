/*
 * Turns the mouse, leave and key events of a label into signals; clicked() stands for both a mouse
 * click and a key press. What a link opens, and when SetLinkLook is applied, is left to the code
 * that connects to them.
 */
#include "widgets/LinkLabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace pellix {

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // Without tracking, Qt sends move events only while a button is held, so plain hovering would
    // emit nothing.
    setMouseTracking(true);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    emit mouseLeft();
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Pressing on the label and letting go outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::MakeReachable()
{
    setFocusPolicy(Qt::StrongFocus);
    reachable = true;
    setAccessibleName(text());
}

void LinkLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The window sets the text anew on the same change, maybe after this
    // label hears of it: the name follows once every window has heard.
    if (event->type() == QEvent::LanguageChange && reachable) {
        // With the label as context, Qt drops the call if the label is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (accessibleName() != text())
                setAccessibleName(text());
        });
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void SetLinkLook(QLabel* label, const QColor& color, bool underline)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace pellix
