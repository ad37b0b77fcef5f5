#pragma once

#include "platform/gdi/Canvas.h"
#include "platform/ui/Messages.h"

#include <string>
#include <string_view>

namespace kestrin::ui {
class Form;
class Window;
} // namespace kestrin::ui

namespace kestrin::ui::testing {

// Drives windows as a user would, through the windowing host's own input path (so the widget under
// the point gets the event, regions and enter/leave included), and grabs what they show. Works on
// Qt's offscreen platform; create the application first (TestMain does).
class Harness {
  public:
    // Shows the form and waits until it is the active window.
    static bool ShowForm(Form& form);
    // Another top-level window takes the activation from the form, or gives it back.
    static bool Deactivate(Form& form);
    static bool Activate(Form& form);

    // Mouse, at client pixel (x, y) of the window; button is vbLeftButton, vbRightButton or
    // vbMiddleButton, shift a sum of vbShiftMask and vbCtrlMask.
    static void MouseMove(Window& window, int x, int y);
    static void MouseDown(Window& window, int x, int y, int button = vbLeftButton, int shift = 0);
    static void MouseUp(Window& window, int x, int y, int button = vbLeftButton, int shift = 0);
    static void Click(Window& window, int x, int y, int button = vbLeftButton);
    static void DoubleClick(Window& window, int x, int y);
    // The mouse leaves the window's form altogether (onto no window of ours).
    static void MouseOut(Window& window);

    // Keys to the window that has the focus in the window's form: a virtual key code with the
    // Shift argument, and the character it types (0 for none).
    static void KeyDown(Window& window, int virtualKey, int shift = 0, char16_t character = 0);
    static void KeyUp(Window& window, int virtualKey, int shift = 0);
    static void KeyPress(Window& window, int virtualKey, int shift = 0, char16_t character = 0);
    // Types each character of the text (UTF-8) as a key press.
    static void Type(Window& window, std::string_view text);

    // Runs pending events, painting included.
    static void ProcessEvents();
    // What the window shows now, its children included, rendered by the host.
    static gdi::Canvas Grab(Window& window);
    // What the screen shows of the window's top-level form, frame excluded.
    static gdi::Canvas GrabScreen(Window& window);
    static bool SavePng(Window& window, const std::string& path);
};

} // namespace kestrin::ui::testing
