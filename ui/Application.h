#pragma once

#include <QApplication>

// Gives every window Pellix's icon, and shows an exception that escapes an
// event handler in an error box instead of letting it end the program.
class PellixApplication : public QApplication
{
    Q_OBJECT

public:
    PellixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowError(const QString& message);
};
