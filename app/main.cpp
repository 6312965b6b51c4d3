#include "Application.h"
#include "Unit1.h"

#include <exception>

int main(int argc, char* argv[])
{
    PellixApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellix"));
    QApplication::setApplicationVersion(QStringLiteral(PELLIX_VERSION));
    // Wayland desktops find the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLIX_APP_ID));
    try {
        TForm1 form1;
        form1.show();
        return app.exec();
    } catch (const std::exception& error) {
        PellixApplication::ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        PellixApplication::ShowError(QString());
    }
    return 1;
}
