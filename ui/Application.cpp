#include "Application.h"

#include "Accessibility.h"
#include "AppIcon.h"
#include "PlainMessage.h"

#include <exception>

PellixApplication::PellixApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Pellix's icon in the title bar and the task bar of every window.
    setWindowIcon(pellix::AppIcon());
    pellix::InstallAccessibility();
}

bool PellixApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QString());
    }
    return false;
}

void PellixApplication::ShowError(const QString& message)
{
    pellix::ShowPlainMessage(QMessageBox::Critical, QApplication::applicationName(), message,
                             nullptr);
}
