#include "Application.h"

#include "AppIcon.h"
#include "a11y/AccessibilityFactory.h"
#include "widgets/PlainMessage.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

PellixApplication::PellixApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Pellix's icon in the title bar and the task bar of every window.
    setWindowIcon(pellix::AppIcon());
    pellix::InstallAccessibility();
    // The window speaks Chinese whatever the desktop's language, so Qt's own
    // words in it (a panel's Float and Close, a text's context menu) do too.
    auto* qtWords = new QTranslator(this);
    if (qtWords->load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtWords);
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
