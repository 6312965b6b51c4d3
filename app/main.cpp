#include "Application.h"
#include "Tips.h"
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
        auto* form2 = new TForm2(&form1); // hidden until "必胜秘籍"; owned by the main window
        form1.SetTableWindow(form2);
        form1.show();
        return app.exec();
    } catch (const std::exception& error) {
        PellixApplication::ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        PellixApplication::ShowError(QString());
    }
    return 1;
}
