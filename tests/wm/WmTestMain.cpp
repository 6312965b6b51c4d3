// The window tests that need a real window manager: run-under-window-manager.sh
// starts a virtual X server and openbox, and this program on them. Before the
// tests it waits for the manager to frame a window, so none of them measures
// a window the manager has not taken yet.

#include "Application.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "no X display: run this under run-under-window-manager.sh\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The sizes are checked in the language the texts are written in.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        qunsetenv(name);
    PellixApplication app(argc, argv);
    // A window shown before the manager runs may never hear that it was framed:
    // a new one each second.
    bool framed = false;
    for (int second = 0; second < 10 && !framed; ++second) {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        framed = QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 1000);
    }
    if (!framed) {
        std::fprintf(stderr, "no window manager framed a window within 10 seconds\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
