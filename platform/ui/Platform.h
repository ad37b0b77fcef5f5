#pragma once

#include "platform/gdi/Color.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin::ui {

// The platform services the controls and the window call, by their classic names. Coordinates
// are screen pixels unless a window is named.

struct POINTAPI {
    int x = 0;
    int y = 0;
};

bool GetCursorPos(POINTAPI& point);
// The innermost window of ours under a screen point; 0 when none is there.
HWND WindowFromPoint(POINTAPI point);
bool ScreenToClient(HWND window, POINTAPI& point);
bool ClientToScreen(HWND window, POINTAPI& point);

// The capture window gets the mouse while a button is held, wherever the mouse is; the capture
// ends when the last button is released (or at ReleaseCapture).
HWND SetCapture(HWND window); // returns the window that had the capture
HWND GetCapture();
bool ReleaseCapture();
HWND GetFocus();
HWND SetFocus(HWND window); // returns the window that had the focus
HWND GetActiveWindow();     // the active form's window

// System cursors by number (IDC_HAND 32649, ...): the cursor handle, 0 for an unknown number.
HCURSOR LoadCursor(int cursorId);
// Shows the cursor over the window the mouse is in until it leaves; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);

// The mouse-leave request: flags TME_LEAVE asks for one WM_MOUSELEAVE when the mouse leaves
// the window (at once when it is not over it); TME_CANCEL withdraws the request.
constexpr std::uint32_t TME_LEAVE = 0x2;
constexpr std::uint32_t TME_CANCEL = 0x80000000;
struct TRACKMOUSEEVENT {
    std::uint32_t cbSize = 16;
    std::uint32_t dwFlags = 0;
    HWND hwndTrack = 0;
    std::uint32_t dwHoverTime = 0;
};
bool TrackMouseEvent(TRACKMOUSEEVENT& request);

// Whether the platform offers a function by that name in that module (module names compare
// without regard to case and to a ".dll" ending). Our platform answers from its own table: it
// offers "TrackMouseEvent" in "User32", among others.
bool IsFunctionExported(std::string_view functionName, std::string_view moduleName);

// The OS version record (dwOSVersionInfoSize must be 148). Our platform reports the NT family.
struct OSVERSIONINFO {
    std::uint32_t dwOSVersionInfoSize = 148;
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    std::string szCSDVersion;
};
constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;
bool GetVersionEx(OSVERSIONINFO& info);

// Keystrokes to the active form: "{TAB}" moves the focus to the next control in tab order,
// "+{TAB}" to the previous one; "{ENTER}", "{ESC}", "{BACKSPACE}", "{LEFT}"... and plain
// characters go to the focused window as key presses. Returns false on text it cannot parse.
bool SendKeys(std::string_view keys);

// Runs the events that are waiting (painting, input, timers) and returns.
void DoEvents();

// Whether a key is down now (VK_SHIFT, VK_CONTROL, VK_MENU), as the last input event left it.
bool IsKeyDown(int virtualKey);
// The Shift argument of the handlers for the keys held now: vbShiftMask + vbCtrlMask + vbAltMask.
std::int16_t HeldShift();

// An OLE colour as RGB: a system colour through the system colour table; `fallback` for a value
// that names no colour.
gdi::COLORREF ToRgb(OLE_COLOR color, gdi::COLORREF fallback);

} // namespace kestrin::ui
