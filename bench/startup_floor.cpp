// The floor Pellix's start-up is measured against: a bare Qt main window as
// large as Pellix's, holding what its first picture holds at the least: a menu,
// a 9 x 4 table, a text log, a combo box and a status bar with one Chinese
// label. StartupExit.cpp leaves the loop once it is shown, as for the Pellix probe.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("退出"));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* table = new QTableWidget(9, 4, client);
    table->setGeometry(8, 160, 224, 150);
    auto* log = new QPlainTextEdit(client);
    log->setGeometry(8, 372, 223, 175);
    log->setPlainText(QStringLiteral("Step 0  初始 : 3 5 7 "));
    auto* list = new QComboBox(client);
    list->setGeometry(38, 345, 193, 21);
    list->addItem(QStringLiteral("Step 0"));

    window.statusBar()->addWidget(new QLabel(QStringLiteral("欢迎"), window.statusBar()));
    window.resize(888, 578 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
