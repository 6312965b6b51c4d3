// Window tests run headless, whatever the environment says, on a screen large
// enough for every window unless PELLIX_TEST_SCREEN names another size
// ("640x480"), for the tests of small screens; in Chinese unless
// PELLIX_TEST_KEEP_LANGUAGE is set.

#include "Application.h"

#include <QByteArray>
#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QByteArray size = qgetenv("PELLIX_TEST_SCREEN");
    if (size.isEmpty())
        size = "1920x1080";
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2) {
        fprintf(stderr, "PELLIX_TEST_SCREEN must read WIDTHxHEIGHT, not %s\n", size.constData());
        return 2;
    }
    QTemporaryFile screens;
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" + sides[0]
                  + R"(, "height": )" + sides[1]
                  + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    // The windows speak Chinese in the tests, as the texts they check are
    // written, unless a test of the languages keeps the environment's.
    if (qEnvironmentVariableIsEmpty("PELLIX_TEST_KEEP_LANGUAGE")) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
    }
    testing::InitGoogleTest(&argc, argv);
    PellixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
