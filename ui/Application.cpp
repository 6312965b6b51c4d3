#include "Application.h"

#include "AppIcon.h"
#include "a11y/AccessibilityFactory.h"
#include "language/Language.h"
#include "widgets/PlainMessage.h"

#include <exception>

PellixApplication::PellixApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Pellix's icon in the title bar and the task bar of every window.
    setWindowIcon(pellix::AppIcon());
    pellix::InstallAccessibility();
    // The desktop's language, English or Chinese, and Qt's own words (a
    // panel's Float and Close, a text's context menu) with it.
    pellix::UseLanguage(pellix::LanguageFromEnvironment());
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
