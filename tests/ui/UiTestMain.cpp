// Window tests run headless, whatever the environment says.

#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    PellixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
