#include "Application.h"

#include <QMessageBox>

#include <exception>

PellixApplication::PellixApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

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
    QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}
