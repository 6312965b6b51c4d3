#pragma once

#include <QLabel>

namespace pellix {

// A label that reports the mouse moving over it, leaving it, and clicks, so a
// box can give its links their looks and addresses.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // A link the keys reach: a Tab stop, named by its text, that Return or
    // Space follows. The name follows the text when the language changes.
    void MakeReachable();

Q_SIGNALS:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool reachable = false;
};

// The looks of a link: at rest in its own colour, bold; under the mouse blue,
// bold and underlined.
void SetLinkLook(QLabel* label, const QColor& color, bool underline);
inline const QColor kLinkBlack(0, 0, 0);
inline const QColor kLinkBlue(0, 0, 255);
inline const QColor kLinkPurple(128, 0, 128);

} // namespace pellix
