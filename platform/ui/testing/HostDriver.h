#pragma once

#include "platform/gdi/Canvas.h"

#include <string_view>

namespace kestrin::ui {
class Window;
} // namespace kestrin::ui

// What the test harness needs from the windowing system besides Host.h: input put in through
// the system's own input path (so the window under the point gets it, regions and enter/leave
// included), waits for the system's window states, and pictures of what a window shows. Each
// backend implements it next to its host (platform/ui/qt/testing); the harness itself
// (Harness.cpp) is the same for every system.
namespace kestrin::ui::testing::driver {

enum class MouseAction { Move, Press, Release };
enum class KeyAction { Press, Release, Click };

// Waits until the form's window is on the screen, then until it is the active window.
bool WaitShownAndActive(Window& form);
// Another top-level window (of the test's own) takes the activation, as another program's would.
bool ActivateAnotherWindow(Window& form);
bool ActivateAndWait(Window& form);

// A mouse event at client pixel (x, y) of the window, the pointer moved there first; button is
// vbLeftButton, vbRightButton or vbMiddleButton, shift a sum of vbShiftMask, vbCtrlMask and
// vbAltMask. Presses lie further apart than a double-click interval unless `quick`, which puts
// a press within it of the event before.
void Mouse(Window& window, int x, int y, MouseAction action, int button, int shift, bool quick = false);
// The pointer leaves the window's form for a place where no window of ours is.
void MouseOut(Window& window);
// A key to whatever has the focus in the window's form: a virtual key (0: a key with no code)
// with the Shift argument, and the text it types.
void Key(Window& window, KeyAction action, int virtualKey, int shift, std::u16string_view text);

// Runs pending events, posted ones and painting included.
void ProcessEvents();
// What the window shows now, its children included, rendered by the system.
gdi::Canvas Grab(Window& window);
// What the screen shows of the window.
gdi::Canvas GrabScreen(Window& window);

} // namespace kestrin::ui::testing::driver
