#include "WebLinks.h"

#include "PlainMessage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace pellix {

namespace {

void ShowAddressToCopy(const QUrl& url, QWidget* parent)
{
    ShowPlainMessage(QMessageBox::Information, QStringLiteral("Pellix"),
                     QStringLiteral("无法打开浏览器，请手动访问：") + url.toString(), parent,
                     Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace

void OpenWebAddress(const QString& address, QWidget* parent)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    // The desktop's opener tells by its status whether a browser took the page,
    // which QDesktopServices does not pass on; it is used where there is no opener.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            ShowAddressToCopy(url, parent);
        return;
    }
    // The application's, not the window's: closing a box must not end the opener.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // The address is one argument and no shell reads it.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    const QPointer<QWidget> owner(parent);
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, owner](int status, QProcess::ExitStatus exit) {
                         process->deleteLater();
                         if (exit != QProcess::NormalExit || status != 0)
                             ShowAddressToCopy(url, owner);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, url, owner](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash or a kill ends in finished()
                         process->deleteLater();
                         ShowAddressToCopy(url, owner);
                     });
    process->start();
}

} // namespace pellix
