#include "platform/ui/Application.h"

#include <gtest/gtest.h>

// The host's tests on Windows: the application object (the window class, the parking window and
// the window's thread) before any test.
int main(int argc, char** argv) {
    kestrin::ui::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
