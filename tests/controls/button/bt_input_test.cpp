/*
 * Tests how a bt reacts to mouse, keyboard, focus and activation input: the order of the events it
 * raises and how mState moves. StateTable sets the private flags row by row through Inside and
 * fires one trigger, either through a public handler or straight into the subclass procedure. It
 * then checks the new state, whether a redraw happened and, where a row asks, who holds the mouse
 * capture. Later tests follow whole clicks, key presses and access keys. The last test drives the
 * same sequences through the host's window-system events.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Messages.h"
#include "platform/ui/Platform.h"
#include "tests/controls/button/ButtonFixture.h"
#include "tests/controls/button/btTestAccess.h"

namespace kestrin {
namespace {

using testing::AddButton;
using testing::EventLog;
using Events = std::vector<std::string>;

constexpr std::int16_t kLeft = ui::vbLeftButton;
constexpr std::int16_t kRight = ui::vbRightButton;

// Every test starts with the pointer already on the button and an empty log, so the first events
// logged are the test's own.
class btInput : public testing::ShownButton {
  protected:
    void SetUp() override {
        ShownButton::SetUp();
        testing::EnterButton(button); // hovered from here on
        // Drops the MouseMove and MouseEnter that the entry raised.
        log.names.clear();
    }
    // The press is always at 10,10, inside the button; only the release point varies, so a release
    // outside can be tested.
    void Click(float x = 10, float y = 10) {
        button.MouseDown(kLeft, 0, 10, 10);
        button.MouseUp(kLeft, 0, x, y);
    }
    // shift goes to both halves, so Alt applies to the key down and the key up alike.
    void Space(std::int16_t shift = 0) {
        button.KeyDown(ui::VK_SPACE, shift);
        button.KeyUp(ui::VK_SPACE, shift);
    }
};

// The transitions of mState, row by row as the table above bt's input handlers gives them.
enum class Trigger {
    LeftDown,
    MouseMove,
    LeftUp,
    DoubleClick,
    SpaceDown,
    SpaceUp,
    AccessKey,
    FocusGained,
    FocusLost,
    MouseEnters,
    MouseLeaves,
    LeaveAndComeBack, // the pointer leaves, comes back (the hook's enter) and moves on the button
    ParentActivated,
    ParentDeactivated,
};

// The defaults describe an enabled, unchecked button in an active window with nothing held; each
// row sets only what it needs.
struct Given {
    bool hover = false, leftDown = false, spaceDown = false, checkBox = false, value = false, enabled = true,
         parentActive = true;
    int state = 0;
    bool captured = false; // the button holds the mouse capture
};

struct Row {
    const char* name;
    Trigger trigger;
    Given given;
    // The mState the trigger must leave behind.
    int expected;
    // Whether the trigger must repaint; StateTable sees this as a rebuilt mClientRect.
    bool redraw;
    std::optional<bool> capturedAfter = {}; // checked when given
};

// Public handlers stand in for the host's events. The hook triggers call zSubclass_Proc with false
// as the first argument, an after call, so no real window message is needed.
void Fire(bt& button, Trigger trigger) {
    ui::LRESULT result = 0;
    bool handled = false;
    ui::HWND hWnd = button.hWnd();
    ui::WPARAM wParam = 0;
    ui::LPARAM lParam = 0;
    // Sends one message into the subclass procedure; only WM_ACTIVATE needs a wParam, to say
    // active or inactive.
    auto hook = [&](ui::UINT msg, ui::WPARAM w) {
        wParam = w;
        button.zSubclass_Proc(false, handled, result, hWnd, msg, wParam, lParam);
    };
    switch (trigger) {
    case Trigger::LeftDown:
        button.MouseDown(kLeft, 0, 10, 10);
        break;
    case Trigger::MouseMove:
        button.MouseMove(0, 0, 10, 10);
        break;
    case Trigger::LeftUp:
        button.MouseUp(kLeft, 0, 10, 10);
        break;
    case Trigger::DoubleClick:
        // DblClick acts on the last button recorded, so the left button is set as if a left press
        // had come first.
        Inside(button).mLastButton = kLeft;
        button.DblClick();
        break;
    case Trigger::SpaceDown:
        button.KeyDown(ui::VK_SPACE, 0);
        break;
    case Trigger::SpaceUp:
        button.KeyUp(ui::VK_SPACE, 0);
        break;
    case Trigger::AccessKey:
        button.AccessKeyPress('s');
        break;
    case Trigger::FocusGained:
        button.GotFocus();
        break;
    case Trigger::FocusLost:
        button.LostFocus();
        break;
    case Trigger::MouseEnters:
        hook(ui::WM_MOUSEMOVE, 0);
        break;
    case Trigger::MouseLeaves:
        hook(ui::WM_MOUSELEAVE, 0);
        break;
    // The hook's enter follows a host move, as it does for real moves. The row checks that the
    // held left button brings state 2 back.
    case Trigger::LeaveAndComeBack:
        hook(ui::WM_MOUSELEAVE, 0);
        button.MouseMove(kLeft, 0, 10, 10);
        hook(ui::WM_MOUSEMOVE, 0);
        button.MouseMove(kLeft, 0, 10, 10);
        break;
    case Trigger::ParentActivated:
        hook(ui::WM_ACTIVATE, ui::WA_ACTIVE);
        break;
    case Trigger::ParentDeactivated:
        hook(ui::WM_ACTIVATE, ui::WA_INACTIVE);
        break;
    }
}

TEST_F(btInput, StateTable) {
    // Shared by rows that need only the pointer over the button.
    const Given hover{.hover = true};
    // Each row starts from Given, fires its trigger and names the state it expects. For example,
    // "left down, elsewhere" keeps state 1 because the pointer is not over the button, while
    // "space down, check box" leaves 0 without any repaint.
    const Row rows[] = {
        {"left down, hover", Trigger::LeftDown, {.hover = true, .state = 1}, 2, true},
        {"left down, elsewhere", Trigger::LeftDown, {.state = 1}, 1, true},
        {"move, hover, left down", Trigger::MouseMove, {.hover = true, .leftDown = true}, 2, true},
        {"move, hover", Trigger::MouseMove, hover, 1, true},
        {"move, hover, space down",
         Trigger::MouseMove,
         {.hover = true, .spaceDown = true, .state = 2},
         2,
         true},
        {"left up", Trigger::LeftUp, {.hover = true, .leftDown = true, .state = 2}, 2, true},
        {"double click", Trigger::DoubleClick, {}, 2, true},
        {"space down", Trigger::SpaceDown, {}, 2, true},
        {"space down, check box", Trigger::SpaceDown, {.checkBox = true}, 0, false},
        {"space up, elsewhere", Trigger::SpaceUp, {.spaceDown = true, .state = 2}, 0, true},
        {"space up, hover, left down",
         Trigger::SpaceUp,
         {.hover = true, .leftDown = true, .spaceDown = true},
         2,
         true},
        {"space up, hover", Trigger::SpaceUp, {.hover = true, .spaceDown = true, .state = 2}, 1, true},
        {"space up, left down: the capture stays",
         Trigger::SpaceUp,
         {.hover = true, .leftDown = true, .spaceDown = true, .state = 2, .captured = true},
         2,
         true,
         true},
        {"space up: the capture goes",
         Trigger::SpaceUp,
         {.hover = true, .spaceDown = true, .state = 2, .captured = true},
         1,
         true,
         false},
        {"access key unchecks", Trigger::AccessKey, {.checkBox = true, .value = true, .state = 2}, 0, true},
        {"focus gained, hover", Trigger::FocusGained, {.hover = true}, 1, false},
        {"focus gained, elsewhere", Trigger::FocusGained, {.state = 1}, 0, false},
        {"focus gained, left down", Trigger::FocusGained, {.leftDown = true, .state = 2}, 2, false},
        {"focus lost, active, hover", Trigger::FocusLost, {.hover = true, .state = 2}, 1, true},
        {"focus lost, inactive, hover",
         Trigger::FocusLost,
         {.hover = true, .parentActive = false, .state = 2},
         0,
         true},
        {"focus lost, elsewhere", Trigger::FocusLost, {.state = 2}, 0, true},
        {"mouse enters", Trigger::MouseEnters, {}, 1, true},
        {"mouse enters, space down", Trigger::MouseEnters, {.spaceDown = true, .state = 2}, 2, true},
        {"mouse leaves", Trigger::MouseLeaves, {.hover = true, .state = 1}, 0, true},
        {"mouse leaves, left down",
         Trigger::MouseLeaves,
         {.hover = true, .leftDown = true, .state = 2},
         0,
         true},
        {"mouse leaves and comes back, left down",
         Trigger::LeaveAndComeBack,
         {.hover = true, .leftDown = true, .state = 2},
         2,
         true},
        {"mouse leaves, space down",
         Trigger::MouseLeaves,
         {.hover = true, .spaceDown = true, .state = 2},
         2,
         false},
        {"mouse leaves, disabled",
         Trigger::MouseLeaves,
         {.hover = true, .enabled = false, .state = 1},
         1,
         true},
        {"parent activated", Trigger::ParentActivated, {.parentActive = false, .state = 2}, 0, true},
        {"parent deactivated",
         Trigger::ParentDeactivated,
         {.hover = true, .leftDown = true, .state = 2},
         0,
         true},
    };
    // Reset before every row so that one row's repaint does not count for the next.
    const gdi::RECT untouched{-7, -7, -7, -7};
    // The button is reused for every row, so each field a trigger might change is set again first;
    // a field left out would carry over the previous row's result.
    for (const Row& row : rows) {
        Inside(button).mHover = row.given.hover;
        Inside(button).mLeftDown = row.given.leftDown;
        Inside(button).mSpaceDown = row.given.spaceDown;
        Inside(button).mCheckBoxMode = row.given.checkBox;
        Inside(button).mValue = row.given.value;
        Inside(button).mEnabled = row.given.enabled;
        Inside(button).mParentActive = row.given.parentActive;
        Inside(button).mState = row.given.state;
        Inside(button).mClientRect = untouched; // every Redraw rebuilds it
        // The capture is cleared on every row and taken only where the row asks, so the capture
        // checks start from a known owner.
        ui::ReleaseCapture();
        if (row.given.captured) ui::SetCapture(button.hWnd());
        Fire(button, row.trigger);
        EXPECT_EQ(Inside(button).mState, row.expected) << row.name;
        EXPECT_EQ(Inside(button).mClientRect != untouched, row.redraw) << row.name;
        if (row.capturedAfter) {
            EXPECT_EQ(ui::GetCapture() == button.hWnd(), *row.capturedAfter) << row.name;
        }
    }
}

TEST_F(btInput, ClickComesBeforeMouseUp) {
    Click();
    // Click is raised between MouseDown and MouseUp, not after MouseUp.
    EXPECT_EQ(log.names, (Events{"MouseDown", "Click", "MouseUp"}));
    EXPECT_EQ(Inside(button).mState, 2); // until the mouse moves
    button.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(Inside(button).mState, 1);
}

TEST_F(btInput, ReleasedOutsideRaisesMouseUpAndNoClick) {
    // Check-box mode makes a click counted by mistake show up as a changed Value as well.
    button.CheckBoxMode(true);
    const float w = static_cast<float>(button.ScaleWidth()), h = static_cast<float>(button.ScaleHeight());
    // The edges count as outside.
    for (auto [x, y] : {std::pair{-5.0f, 10.0f}, {0.0f, 10.0f}, {10.0f, 0.0f}, {w, 10.0f}, {10.0f, h}}) {
        log.names.clear();
        // The press stays at 10,10. A release at x 0, y 0, the width or the height all count as
        // outside, so inside means strictly between the edges; -5 is plainly outside.
        Click(x, y);
        EXPECT_EQ(log.names, (Events{"MouseDown", "MouseUp"})) << x << "," << y;
        EXPECT_FALSE(button.Value());
    }
}

// A right press raises neither MouseDown nor Click; only the release reaches the log.
TEST_F(btInput, RightClickRaisesOnlyMouseUp) {
    button.MouseDown(kRight, 0, 10, 10);
    button.MouseUp(kRight, 0, 10, 10);
    EXPECT_EQ(log.names, (Events{"MouseUp"}));
}

// The double click replays a MouseDown before DblClick, and the release after it clicks again, so
// one double click gives two Clicks.
TEST_F(btInput, DoubleClickReplaysMouseDownFirst) {
    Click();
    button.DblClick();
    button.MouseUp(kLeft, 0, 10, 10);
    EXPECT_EQ(log.names,
              (Events{"MouseDown", "Click", "MouseUp", "MouseDown", "DblClick", "Click", "MouseUp"}));
}

TEST_F(btInput, SpaceClicksBeforeKeyUp) {
    Space();
    EXPECT_EQ(log.names, (Events{"KeyDown", "Click", "KeyUp"}));
}

// With Alt held no KeyDown is raised, but the key down still starts the press, so the key up
// clicks.
TEST_F(btInput, AltSpaceRaisesNoKeyDownButStillClicks) {
    Space(ui::vbAltMask);
    EXPECT_EQ(log.names, (Events{"Click", "KeyUp"}));
}

// The left button holds the press while space goes up, so no Click is raised.
TEST_F(btInput, SpaceReleasedWhileTheLeftButtonIsHeldDoesNotClick) {
    Inside(button).mHover = true;
    button.MouseDown(kLeft, 0, 10, 10);
    Space();
    EXPECT_EQ(log.Count("Click"), 0);
}

// Hover is cleared between the two key halves as if the pointer had moved away. The key up still
// clicks and returns the state to 0, not 1.
TEST_F(btInput, SpaceReleasedWithTheCursorElsewhereClicksAndLooksNormal) {
    button.KeyDown(ui::VK_SPACE, 0);
    Inside(button).mHover = false;
    button.KeyUp(ui::VK_SPACE, 0);
    EXPECT_EQ(log.Count("Click"), 1);
    EXPECT_EQ(Inside(button).mState, 0);
}

TEST_F(btInput, CheckBoxModeToggles) {
    button.CheckBoxMode(true);
    Click();
    EXPECT_TRUE(button.Value()) << "a click inside checks";
    Click();
    EXPECT_FALSE(button.Value()) << "and unchecks";

    // Unlike a plain button, which clicks at key up, check-box mode acts on space at key down.
    button.KeyDown(ui::VK_SPACE, 0);
    EXPECT_TRUE(button.Value()) << "space toggles at key down";
    button.KeyUp(ui::VK_SPACE, 0);
    EXPECT_TRUE(button.Value()) << "and not again at key up";

    log.names.clear();
    // From Value true, the access key takes it back to false and raises only Click.
    button.AccessKeyPress('s');
    EXPECT_FALSE(button.Value()) << "an access key toggles";
    EXPECT_EQ(log.names, (Events{"Click"}));
}

// Enter and Escape passed as access keys raise nothing and leave Value alone.
TEST_F(btInput, EnterAndEscapeAsAccessKeysDoNothingInCheckBoxMode) {
    button.CheckBoxMode(true);
    button.AccessKeyPress(ui::VK_RETURN);
    button.AccessKeyPress(ui::VK_ESCAPE);
    EXPECT_FALSE(button.Value());
    EXPECT_TRUE(log.names.empty());
    // Enter as a key clicks without toggling.
    button.KeyDown(ui::VK_RETURN, 0);
    EXPECT_FALSE(button.Value());
    // Enter raises Click before KeyDown, the reverse of space's KeyDown then Click.
    EXPECT_EQ(log.names, (Events{"Click", "KeyDown"}));
}

TEST_F(btInput, DisabledButtonIgnoresAccessKeys) {
    button.Enabled(false);
    button.AccessKeyPress('s');
    EXPECT_TRUE(log.names.empty());
}

// The Click handler deletes the button. MouseUp must then not be raised, so the control must not
// touch itself once Click returns.
TEST_F(btInput, ClickHandlerMayDestroyTheButton) {
    auto owned = std::make_unique<bt>();
    // The size makes the release at 1,1 fall inside, where it counts as a click.
    owned->Move(0, 0, 1095, 315);
    bool mouseUp = false;
    owned->Event.Click = [&] { owned.reset(); };
    owned->Event.MouseUp = [&](std::int16_t&, std::int16_t&, float&, float&) { mouseUp = true; };
    // No MouseDown comes first, yet the release alone inside still raises Click, as the reset
    // shows.
    owned->MouseUp(kLeft, 0, 1, 1);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(mouseUp);
}

} // namespace
} // namespace kestrin

namespace kestrin {
namespace {

TEST_F(btInput, ArrowKeysMoveTheFocusAndStillRaiseKeyDown) {
    bt& next = testing::AddButton(form, "Command3", 1770, 2);
    // The button must hold the focus for the arrow key to move it on.
    ASSERT_TRUE(button.Surface().SetFocus());
    button.KeyDown(ui::VK_RIGHT, 0);
    // The focus moves only once pending events are processed.
    ui::testing::Harness::ProcessEvents();
    EXPECT_EQ(ui::GetFocus(), next.hWnd());
    EXPECT_EQ(log.Count("KeyDown"), 1);
    // Up goes back from the second button to the first.
    next.KeyDown(ui::VK_UP, 0);
    ui::testing::Harness::ProcessEvents();
    EXPECT_EQ(ui::GetFocus(), button.hWnd());
}

TEST_F(btInput, AccessKeyThroughTheFormClicks) {
    button.Caption("分割(&S)");
    // RouteAccessKey returns true once a control on the form takes the key; the button answers
    // with one Click and nothing else.
    EXPECT_TRUE(form.RouteAccessKey('s'));
    EXPECT_EQ(log.names, (Events{"Click"}));
}

TEST_F(btInput, SpaceHoldsTheMouseCaptureUntilReleased) {
    // Space down takes the mouse capture, and only the matching key up gives it back.
    button.KeyDown(ui::VK_SPACE, 0);
    EXPECT_EQ(ui::GetCapture(), button.hWnd());
    button.KeyUp(ui::VK_SPACE, 0);
    EXPECT_EQ(ui::GetCapture(), 0) << "the next click elsewhere must not land on the button";
}

TEST_F(btInput, MovesOutsideWhileCapturedRaiseOneMouseLeave) {
    button.MouseDown(kLeft, 0, 10, 10);
    ui::testing::Harness::MouseMove(form.Surface(), 2, 2); // the cursor is elsewhere now
    // Hover is set again after the harness move, so the next MouseMove is the one that has to
    // notice the leave.
    Inside(button).mHover = true;
    log.names.clear();
    button.MouseMove(ui::vbLeftButton, 0, -40, -40);
    button.MouseMove(ui::vbLeftButton, 0, -41, -40);
    // The first outside move raises MouseLeave before its MouseMove. The second raises none
    // because hover is already false.
    EXPECT_EQ(log.names, (Events{"MouseLeave", "MouseMove", "MouseMove"}));
    EXPECT_FALSE(Inside(button).mHover);
}

} // namespace
} // namespace kestrin

namespace kestrin {
namespace {

// The same orders through the host's own input path, from the window system's events.
TEST_F(btInput, HostInputKeepsTheEventOrder) {
    using ui::testing::Harness;
    struct Case {
        const char* name;
        std::function<void(ui::Window&)> act;
        Events expected;
    };
    const Case cases[] = {
        {"click", [](ui::Window& w) { Harness::Click(w, 12, 8); }, {"MouseDown", "Click", "MouseUp"}},
        {"double click",
         [](ui::Window& w) { Harness::DoubleClick(w, 12, 8); },
         {"MouseDown", "Click", "MouseUp", "MouseDown", "DblClick", "Click", "MouseUp"}},
        {"space",
         [](ui::Window& w) {
             Harness::KeyDown(w, ui::VK_SPACE);
             Harness::KeyUp(w, ui::VK_SPACE);
         },
         {"KeyDown", "Click", "KeyUp"}},
    };
    // Keys go to the focused window, so the button takes the focus before the space case.
    ASSERT_TRUE(button.Surface().SetFocus());
    for (const Case& c : cases) {
        log.names.clear();
        c.act(button.Surface());
        // The harness queues its events; processing them here runs the handlers before the log is
        // read.
        Harness::ProcessEvents();
        std::erase(log.names, "MouseMove"); // the cursor is moved to the point first
        EXPECT_EQ(log.names, c.expected) << c.name;
    }
}

} // namespace
} // namespace kestrin
