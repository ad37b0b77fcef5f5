// The system's messages of one of our windows, turned into the Window's: input, focus, the
// mouse's leaving, activation, closing and painting. What the window does not take goes on to
// the system's default (the EDIT control's own procedure for a text box).

#include "platform/ui/Form.h"
#include "platform/ui/win32/SystemWindows.h"
#include "platform/ui/win32/Win32Window.h"
#include "platform/file/win32/WidePath.h"

#include <shellapi.h>

#include <string>
#include <vector>

namespace kestrin::ui {

LRESULT Win32Window::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (editProc_) return CallWindowProcW(editProc_, hwnd_, msg, wParam, lParam);
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT Win32Window::Procedure(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (RelayInput(msg, wParam, lParam)) return 0;
    switch (msg) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && SetSystemCursor()) return TRUE;
        break;
    case WM_MOUSELEAVE:
        if (RelayLeave()) return 0;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = Default(msg, wParam, lParam);
        window_.SendMessage(msg, 0, 0);
        return result;
    }
    case WM_ACTIVATE: {
        // The frame is told first, then the window, as the classic platform does.
        const WPARAM active = LOWORD(wParam) == WA_INACTIVE ? WA_INACTIVE : WA_ACTIVE;
        window_.SendMessage(WM_NCACTIVATE, active, 0);
        window_.SendMessage(WM_ACTIVATE, active, 0);
        break;
    }
    case WM_CLOSE:
        // The form decides (QueryUnload) and hides itself when it unloads.
        window_.SendMessage(WM_CLOSE, 0, 0);
        return 0;
    case WM_ERASEBKGND:
        if (!editProc_) return 1;
        break;
    case WM_PAINT:
        if (editProc_) break;
        Paint();
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return ChildColours(msg, reinterpret_cast<HDC>(wParam), reinterpret_cast<::HWND>(lParam));
    case WM_COMMAND:
        Command(wParam, lParam);
        return 0;
    case WM_DROPFILES:
        DropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    default:
        break;
    }
    return Default(msg, wParam, lParam);
}

// Mouse and key messages: the Window's first. A text box's EDIT control then handles them as
// usual, except its characters, which go through the box's own handling (DefaultChar).
bool Win32Window::RelayInput(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) {
        const bool edit = editProc_ != nullptr;
        const HWND handle = window_.hWnd();
        RelayMouse(msg, wParam, lParam);
        // A handler may have destroyed the window: then nothing more happens to it.
        return !edit || !Window::FromHandle(handle);
    }
    switch (msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        window_.SendMessage(msg, wParam, lParam);
        return false;
    case WM_CHAR:
    case WM_SYSCHAR:
        window_.SendMessage(msg, wParam, lParam);
        return msg == WM_CHAR || !editProc_;
    default:
        return false;
    }
}

void Win32Window::RelayMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
                       msg == WM_LBUTTONDBLCLK;
    if (press && focusable_ && !editProc_ && ::GetFocus() != hwnd_) ::SetFocus(hwnd_);
    if (msg == WM_MOUSEMOVE && leaveRequested_ && !tracking_) {
        TrackLeave();
    }
    const HWND handle = window_.hWnd();
    window_.SendMessage(msg, wParam, lParam);
    // The button's release ends the capture it held, unless the handler has let it go already.
    const bool release = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
    if (release && Window::FromHandle(handle) &&
        !(GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0) &&
        ::GetCapture() == hwnd_)
        ::ReleaseCapture();
}

// The system's notice that the mouse left: the Window's when it asked for one.
bool Win32Window::RelayLeave() {
    tracking_ = false;
    if (transientCursor_) transientCursor_ = nullptr;
    if (!leaveRequested_) return false;
    POINT p;
    GetCursorPos(&p);
    if (WindowFromPoint(p) == hwnd_) {
        // A posted notice while the mouse came back: wait for the real leaving.
        TrackLeave();
        return true;
    }
    leaveRequested_ = false;
    window_.SendMessage(WM_MOUSELEAVE, 0, 0);
    return true;
}

void Win32Window::Command(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != EN_CHANGE) return;
    Win32Window* child = FromSystem(reinterpret_cast<::HWND>(lParam));
    if (!child || !child->changed_) return;
    auto changed = child->changed_;
    changed();
}

// Files dropped on a form from the desktop or a file manager.
void Win32Window::DropFiles(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(file::win32::Utf8Of(path));
    }
    DragFinish(drop);
    if (auto* form = dynamic_cast<ui::Form*>(window_.Target())) form->FilesDropped(paths);
}

} // namespace kestrin::ui
