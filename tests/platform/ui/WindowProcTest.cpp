/*
 * Tests the chain of window procedures: SetWindowProc replaces a window's procedure and returns
 * the previous one, and CallWindowProc passes a message on to a saved one. Recorder is the
 * window's own handling and answers 7; each Hook adds 100 to what the procedure it replaced
 * returns. SendMessage's result therefore counts the hooks that ran, 7 for none, 107 for one and
 * 207 for two, while the trail shows their order. The last test checks that geometry is kept in
 * twips and turned into pixels.
 */
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrin::ui {
namespace {

// The window's own handling: notes the message and answers 7.
class Recorder : public MessageTarget {
  public:
    // Must point at a vector before any message arrives; the fixture's SetUp sets it.
    std::vector<std::string>* trail = nullptr;
    LRESULT HandleMessage(Window&, UINT msg, WPARAM, LPARAM) override {
        trail->push_back("default " + std::to_string(msg));
        return 7;
    }
};

// A hook as a control installs it: it notes the message, passes it on and adds its mark.
struct Hook {
    std::string name;
    std::vector<std::string>* trail;
    // Saved by Install, and put back by Remove.
    WndProc previous;
    void Install(HWND window) {
        // The procedure captures this, so a Hook must stay alive and in place while it is
        // installed.
        previous = SetWindowProc(window, [this](HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            trail->push_back(name);
            return CallWindowProc(previous, hWnd, msg, wParam, lParam) + 100;
        });
    }
    void Remove(HWND window) { SetWindowProc(window, previous); }
};

class WindowProcTest : public ::testing::Test {
  protected:
    void SetUp() override { target.trail = &trail; }
    std::vector<std::string> trail;
    Recorder target;
    // Declared after trail and target, so both exist before the window is made with target as its
    // handler.
    Window window{WindowKind::Surface, &target};
};

TEST_F(WindowProcTest, ReplacedProcedureCallsThePreviousAndGetsItsResult) {
    Hook hook{"hook", &trail, {}};
    hook.Install(window.hWnd());
    // 512 is the value of WM_MOUSEMOVE; 7 plus the hook's 100.
    EXPECT_EQ(window.SendMessage(WM_MOUSEMOVE, 0, 0), 107);
    EXPECT_EQ(trail, (std::vector<std::string>{"hook", "default 512"}));

    hook.Remove(window.hWnd());
    trail.clear();
    EXPECT_EQ(window.SendMessage(WM_MOUSEMOVE, 0, 0), 7);
    EXPECT_EQ(trail, (std::vector<std::string>{"default 512"}));
}

TEST_F(WindowProcTest, TwoHooksRemovedInEitherOrderKeepTheChainWhole) {
    for (const bool firstInstalledGoesFirst : {true, false}) {
        SCOPED_TRACE(firstInstalledGoesFirst ? "first installed removed first"
                                             : "last installed removed first");
        trail.clear();
        Hook a{"a", &trail, {}}, b{"b", &trail, {}};
        a.Install(window.hWnd());
        b.Install(window.hWnd());
        EXPECT_EQ(window.SendMessage(WM_ACTIVATE, 1, 0), 207);
        // The last installed hook runs first; 6 is the value of WM_ACTIVATE.
        EXPECT_EQ(trail, (std::vector<std::string>{"b", "a", "default 6"}));

        Hook& gone = firstInstalledGoesFirst ? a : b;
        Hook& stays = firstInstalledGoesFirst ? b : a;
        gone.Remove(window.hWnd());
        trail.clear();
        EXPECT_EQ(window.SendMessage(WM_ACTIVATE, 1, 0), 107);
        // Whichever hook is removed, the one that stays still runs and still reaches the default.
        EXPECT_EQ(trail, (std::vector<std::string>{stays.name, "default 6"}));

        stays.Remove(window.hWnd());
        trail.clear();
        EXPECT_EQ(window.SendMessage(WM_ACTIVATE, 1, 0), 7);
        EXPECT_EQ(trail, (std::vector<std::string>{"default 6"}));
    }
}

TEST_F(WindowProcTest, ProcedureOfAnUnknownWindowIsRefused) {
    // The handle names no window, so the replacement is refused and a message sent to it answers
    // 0.
    EXPECT_FALSE(SetWindowProc(0x7FFFFFF0, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
    EXPECT_EQ(SendMessage(0x7FFFFFF0, WM_MOUSEMOVE, 0, 0), 0);
}

TEST(WindowGeometry, TwipsRoundToWholePixels) {
    Window window(WindowKind::Surface, nullptr);
    window.Move(1095, 675, 2840, 255);
    EXPECT_EQ(window.Width(), 2840); // twips are kept as given
    // 1095 / 15 = 73 and 675 / 15 = 45.
    EXPECT_EQ(window.PixelLeft(), 73);
    EXPECT_EQ(window.PixelTop(), 45);
    EXPECT_EQ(window.PixelWidth(), 189); // 189.33
    // 255 / 15 = 17 exactly.
    EXPECT_EQ(window.PixelHeight(), 17);
    window.Move(0, 0, 2885, 315);
    EXPECT_EQ(window.PixelWidth(), 192); // 192.33
    // 315 / 15 = 21.
    EXPECT_EQ(window.PixelHeight(), 21);
}

} // namespace
} // namespace kestrin::ui
