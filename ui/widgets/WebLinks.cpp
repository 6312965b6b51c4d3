#include "widgets/WebLinks.h"

#include "widgets/PlainMessage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <vector>

namespace pellix {

namespace {

void ShowAddressToCopy(const QUrl& url, QWidget* parent, const OfflineHelp& offline)
{
    //: A box's text when no browser took a page; %1 is the page's address, to copy.
    const QString text = QCoreApplication::translate("WebLinks", "无法打开浏览器，请手动访问：%1")
                             .arg(url.toString());
    const Qt::TextInteractionFlags selectable
        = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    if (!offline.open) {
        ShowPlainMessage(QMessageBox::Information, QStringLiteral("Pellix"), text, parent,
                         selectable);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pellix"), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(selectable);
    //: Under the address no browser took: the same help is in the game, behind
    //: the button named %1.
    box.setInformativeText(
        QCoreApplication::translate("WebLinks", "游戏里也有说明：「%1」").arg(offline.buttonText));
    QPushButton* help = box.addButton(offline.buttonText, QMessageBox::HelpRole);
    box.exec();
    if (box.clickedButton() == help)
        offline.open();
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

void OpenWebAddress(const QString& address, QWidget* parent, const OfflineHelp& offline)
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
            ShowAddressToCopy(url, parent, offline);
        return;
    }
    // An opener that never returns would otherwise gather processes and open
    // files, one more with each choice of the link.
    const QString argument = url.toString(QUrl::FullyEncoded);
    for (const QProcess* running : RunningOpeners()) {
        if (running->arguments() == QStringList{argument})
            return;
    }
    // No parent: a QProcess destroyed while its program runs would kill it, and
    // the program may leave while the opener still runs its browser.
    auto* process = new QProcess;
    process->setProgram(opener);
    // The address is one argument and no shell reads it.
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its complaints go where ours go, and need no reader once we are gone.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    RunningOpeners().push_back(process);
    const QPointer<QWidget> owner(parent);
    const auto ended = [process, url, owner, offline](bool failed) {
        std::erase(RunningOpeners(), process);
        process->deleteLater();
        if (failed && !QCoreApplication::closingDown())
            // The help belongs to the window: gone with it, it is not offered.
            ShowAddressToCopy(url, owner, owner ? offline : OfflineHelp{});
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
