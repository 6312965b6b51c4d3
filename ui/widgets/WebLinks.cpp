#include "widgets/WebLinks.h"

#include "widgets/PlainMessage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <vector>

namespace pellix {

namespace {

void ShowAddressToCopy(const QUrl& url, QWidget* parent)
{
    ShowPlainMessage(QMessageBox::Information, QStringLiteral("Pellix"),
                     QStringLiteral("无法打开浏览器，请手动访问：") + url.toString(), parent,
                     Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Openers whose end has not been heard of yet. Held from a pointer that is never
// freed, so what is left running at exit is still reachable, not leaked.
std::vector<QProcess*>& RunningOpeners()
{
    static auto* running = new std::vector<QProcess*>;
    return *running;
}

// When the program leaves, nobody waits for its openers, hears their end or
// kills them: they go on alone.
void LetOpenersRunOn()
{
    for (QProcess* process : RunningOpeners())
        QObject::disconnect(process, nullptr, nullptr, nullptr);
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
    // No parent: a QProcess destroyed while its program runs would kill it, and
    // the program may leave while the opener still runs its browser.
    auto* process = new QProcess;
    process->setProgram(opener);
    // The address is one argument and no shell reads it.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its complaints go where ours go, and need no reader once we are gone.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    RunningOpeners().push_back(process);
    const QPointer<QWidget> owner(parent);
    const auto ended = [process, url, owner](bool failed) {
        std::erase(RunningOpeners(), process);
        process->deleteLater();
        if (failed && !QCoreApplication::closingDown())
            ShowAddressToCopy(url, owner);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [ended](int status, QProcess::ExitStatus exit) {
                         ended(exit != QProcess::NormalExit || status != 0);
                     });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) // a crash or a kill ends in finished()
                ended(true);
        });
    static const bool releaseOnQuit = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         &LetOpenersRunOn);
        return true;
    }();
    Q_UNUSED(releaseOnQuit);
    process->start();
}

} // namespace pellix
