#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The main of every test program that shows windows: Qt's offscreen platform unless the caller
// chose another (QT_QPA_PLATFORM=xcb under Xvfb), and the application object before any test.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    kestrin::ui::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
