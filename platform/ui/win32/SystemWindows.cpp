/*
 * Owns the one window class that all our windows share, and the hidden parking window. Procedure
 * hands a message for a window of ours to its Win32Window, and runs posted work when the parking
 * window gets kRunPosted or its kRunTimer tick. Everything else goes to DefWindowProcW. Dispatch,
 * which the event loops call, stops on WM_QUIT and offers Tab to the form before translation.
 * Start runs on the window's thread and registers the class that every window of ours is created
 * with.
 */
#include "platform/ui/Form.h"
#include "platform/ui/win32/Win32Window.h"
#include "platform/ui/win32/SystemWindows.h"

namespace kestrin::ui::SystemWindows {

namespace {

::HWND& ParkingHandle() {
    static ::HWND parking = nullptr;
    return parking;
}

DWORD& StartedThread() {
    static DWORD id = 0;
    return id;
}

// Tab and Shift+Tab move the focus through the form's controls in their tab order; a text box
// reached so has its text selected, as in the system's dialogs.
bool MovesFocus(const MSG& msg) {
    // Only the key-down of Tab is taken; its key-up passes through as usual.
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
    Window* window = Win32Window::OwnerOf(msg.hwnd);
    if (!window) return false;
    auto* form = dynamic_cast<Form*>(window->TopLevel().Target());
    // GetKeyState is negative while Shift is down, so the argument is true for Tab alone and false
    // for Shift+Tab. When the form moves no focus, the Tab goes on to its window.
    if (!form || !form->MoveFocus(GetKeyState(VK_SHIFT) >= 0)) return false;
    Window* focus = Win32Window::OwnerOf(::GetFocus());
    if (focus && focus->Kind() == WindowKind::TextBox)
        SendMessageW(Win32Window::Of(*focus).Handle(), EM_SETSEL, 0, -1);
    return true;
}

} // namespace

::LRESULT CALLBACK Procedure(::HWND hwnd, ::UINT msg, ::WPARAM wParam, ::LPARAM lParam) {
    // A window with no Win32Window falls through to the parking window's checks below.
    if (Win32Window* window = Win32Window::FromSystem(hwnd)) return window->Procedure(msg, wParam, lParam);
    // The timer test also matches wParam, so any other timer of the parking window goes to
    // DefWindowProcW.
    const bool runTimer = msg == WM_TIMER && wParam == kRunTimer;
    if ((msg == kRunPosted || runTimer) && hwnd == ParkingHandle()) {
        RunPosted(runTimer);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void Start() {
    // A later call returns at once, so the thread id stays the first caller's.
    if (ParkingHandle()) return;
    StartedThread() = GetCurrentThreadId();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // CS_DBLCLKS lets the class's windows receive double-click messages.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);
    // It has zero size, the popup style and the tool-window style, and is never shown.
    ParkingHandle() = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      wc.hInstance, nullptr);
}

DWORD ThreadId() {
    return StartedThread();
}

::HWND Parking() {
    return ParkingHandle();
}

bool Ours(::HWND hwnd) {
    // A window counts as ours when its procedure is this one, which covers the EDIT controls
    // subclassed with it.
    return GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure);
}

bool Dispatch(const MSG& msg, int& exitCode) {
    if (msg.message == WM_QUIT) {
        exitCode = static_cast<int>(msg.wParam);
        return false;
    }
    if (MovesFocus(msg)) return true;
    // TranslateMessage makes WM_CHAR from key messages; a Tab that moved the focus returns before
    // it, so it types no tab.
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

} // namespace kestrin::ui::SystemWindows
