#include "widgets/CloseKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pellix {

void AddCloseKeys(QWidget* window, std::function<void()> close)
{
    if (!close)
        close = [window] { window->close(); };
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), window);
        // Only from inside: a panel beside the board must not take the main
        // window's keys, while a window of its own has them whatever has focus.
        shortcut->setContext(window->isWindow() ? Qt::WindowShortcut
                                                : Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, close);
    }
}

} // namespace pellix
