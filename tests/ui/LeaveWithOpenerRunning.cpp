// Leaves the program, by 退出, while the opener of "How to play?" still runs,
// as openers that keep their browser in the foreground do. The caller has put
// such an opener first on the PATH; it writes its process id to the file given
// as this program's argument and stays. Exits with the application's status.

#include "Application.h"
#include "Unit1.h"

#include <QAction>
#include <QFile>
#include <QTimer>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString started = QString::fromLocal8Bit(argv[1]);
    PellixApplication app(argc, argv);
    TForm1 form1;
    form1.show();
    form1.mniHowtouse1->trigger();
    // 退出 once the opener has started and told its id.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &form1, [&] {
        if (QFile::exists(started) && QFile(started).size() > 0) {
            poll.stop();
            form1.mm1->Item("mniExit1")->trigger();
        }
    });
    poll.start(20);
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
