// The host's services that need no window of their own, on Windows: the application and its
// message loop, the cursor, the window under a point, focus, the mouse capture and the keys.

#include "platform/ui/win32/SystemWindows.h"
#include "platform/ui/win32/Win32Window.h"

namespace kestrin::ui::host {

namespace {

bool& ApplicationMade() {
    static bool made = false;
    return made;
}

Window* OursOrNull(::HWND hwnd) {
    return hwnd ? Win32Window::OwnerOf(hwnd) : nullptr;
}

} // namespace

bool HasApplication() {
    return ApplicationMade();
}

bool CreateApplication(int&, char**) {
    if (ApplicationMade()) return false;
    ApplicationMade() = true;
    SystemWindows::Start();
    return true;
}

void DestroyApplication() {
    ApplicationMade() = false;
}

void PrepareApplication() {
    // The fonts are the system's own: 宋体 is installed with every Chinese Windows.
    SystemWindows::Start();
}

int RunEventLoop() {
    MSG msg;
    int exitCode = 0;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        if (!SystemWindows::Dispatch(msg, exitCode)) break;
    if (msg.message == WM_QUIT) exitCode = static_cast<int>(msg.wParam);
    return exitCode;
}

void ExitEventLoop(int exitCode) {
    PostQuitMessage(exitCode);
}

void RequestQuit() {
    PostQuitMessage(0);
}

void ProcessEvents() {
    MSG msg;
    int exitCode = 0;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!SystemWindows::Dispatch(msg, exitCode)) {
            // The quit is the running loop's: hand it back for it to take.
            PostQuitMessage(exitCode);
            return;
        }
    }
}

void CursorPos(int& x, int& y) {
    POINT p{0, 0};
    GetCursorPos(&p);
    x = p.x;
    y = p.y;
}

Window* WindowAt(int x, int y) {
    // Down from the top-level window under the point through its visible children, the
    // disabled ones included (WindowFromPoint passes over those).
    const POINT screen{x, y};
    ::HWND hwnd = WindowFromPoint(screen);
    if (!hwnd) return nullptr;
    hwnd = GetAncestor(hwnd, GA_ROOT);
    for (;;) {
        POINT client = screen;
        ::ScreenToClient(hwnd, &client);
        ::HWND child = ChildWindowFromPointEx(hwnd, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == hwnd) break;
        hwnd = child;
    }
    return OursOrNull(hwnd);
}

Window* FocusWindow() {
    return OursOrNull(::GetFocus());
}

Window* ActiveWindow() {
    return OursOrNull(GetActiveWindow());
}

Window* MouseGrabber() {
    return OursOrNull(::GetCapture());
}

bool MouseButtonHeld() {
    return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0 || GetAsyncKeyState(VK_MBUTTON) < 0;
}

int HeldShift() {
    return (GetKeyState(VK_SHIFT) < 0 ? vbShiftMask : 0) | (GetKeyState(VK_CONTROL) < 0 ? vbCtrlMask : 0) |
           (GetKeyState(VK_MENU) < 0 ? vbAltMask : 0);
}

void PressKey(int virtualKey, bool, std::u16string_view text) {
    ::HWND target = ::GetFocus();
    if (!target) return;
    SendMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    for (char16_t c : text)
        SendMessageW(target, WM_CHAR, static_cast<WPARAM>(c), 1);
    SendMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(0xC0000001u));
}

// Assistive technology reads the system's windows: the captions of forms, text boxes and
// labels. The owner-drawn controls do not describe themselves to it on Windows yet.
void AccessibleChanged(Window&) {}
void SetAccessibleLabel(Window&, Window&) {}

} // namespace kestrin::ui::host
