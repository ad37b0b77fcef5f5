/*
 * Maps the classic platform calls onto the host and the Window objects, turning handles into
 * windows through Window::FromHandle; an unknown handle makes a call fail or just return the
 * previous state. Capture and cursor state live in two file-level variables that GetCapture and
 * SetCursor consult before asking the host. SendKeys parses its text into key presses, resolving
 * braced names through kNamedKeys and turning Tab into focus moves on the focused form. The other
 * calls answer from fixed tables or values, or pass straight to the host.
 */
#include "platform/ui/Platform.h"

#include "platform/file/Utf8.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace kestrin::ui {

namespace {

// Holds the handle recorded by the last successful SetCapture, and 0 after ReleaseCapture;
// GetCapture ignores it once no window has that handle.
HWND gCapture = 0;
HCURSOR gCursor = 0;

HWND HandleOf(const Window* window) {
    return window ? window->hWnd() : 0;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Characters outside ASCII become '?', so a key name that holds one matches no entry of
// kNamedKeys.
std::string Upper(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out += c < 128 ? static_cast<char>(std::toupper(c)) : '?';
    return out;
}

// What our platform offers, by module.
constexpr std::array<std::pair<const char*, const char*>, 10> kExports{{
    {"user32", "TrackMouseEvent"},
    {"user32", "SetWindowLongA"},
    {"user32", "CallWindowProcA"},
    {"user32", "GetCursorPos"},
    {"user32", "WindowFromPoint"},
    {"user32", "SetCapture"},
    {"user32", "ReleaseCapture"},
    {"user32", "LoadCursorA"},
    {"user32", "SetCursor"},
    {"comctl32", "_TrackMouseEvent"},
}};

constexpr std::array<std::pair<const char*, int>, 12> kNamedKeys{{
    {"TAB", VK_TAB},
    {"ENTER", VK_RETURN},
    {"ESC", VK_ESCAPE},
    {"BACKSPACE", VK_BACK},
    {"BS", VK_BACK},
    {"DELETE", VK_DELETE},
    {"DEL", VK_DELETE},
    {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},
    {"UP", VK_UP},
    {"DOWN", VK_DOWN},
    {"HOME", VK_HOME},
}};

// Falls back to the active window when nothing has the focus, and gives nullptr when the top-level
// target is not a Form.
Form* FocusForm() {
    Window* window = host::FocusWindow();
    if (!window) window = host::ActiveWindow();
    return window ? dynamic_cast<Form*>(window->TopLevel().Target()) : nullptr;
}

bool SendNamedKey(std::string_view name, bool shift) {
    for (auto [keyName, vk] : kNamedKeys) {
        if (name != keyName) continue;
        // Tab sends no key press: it moves the focus forward, or backward with Shift, and it fails
        // when there is no form or the move fails.
        if (vk == VK_TAB) {
            Form* form = FocusForm();
            return form && form->MoveFocus(!shift);
        }
        // Enter, Esc and Backspace carry their control character as text; the arrows, Delete and
        // Home send only the key code, with empty text.
        const char16_t text = vk == VK_RETURN ? u'\r' : vk == VK_ESCAPE ? u'\x1b' : vk == VK_BACK ? u'\b' : 0;
        host::PressKey(vk, shift, text ? std::u16string_view(&text, 1) : std::u16string_view());
        return true;
    }
    return false;
}

} // namespace

bool GetCursorPos(POINTAPI& point) {
    host::CursorPos(point.x, point.y);
    return true;
}

HWND WindowFromPoint(POINTAPI point) {
    return HandleOf(host::WindowAt(point.x, point.y));
}

bool ScreenToClient(HWND handle, POINTAPI& point) {
    Window* window = Window::FromHandle(handle);
    if (!window) return false;
    window->ScreenToClient(point.x, point.y);
    return true;
}

bool ClientToScreen(HWND handle, POINTAPI& point) {
    Window* window = Window::FromHandle(handle);
    if (!window) return false;
    window->ClientToScreen(point.x, point.y);
    return true;
}

// An unknown handle changes nothing; otherwise the old capture window's grab is released before
// the new handle is recorded.
HWND SetCapture(HWND handle) {
    const HWND previous = GetCapture();
    Window* window = Window::FromHandle(handle);
    if (!window) return previous;
    if (Window* old = Window::FromHandle(gCapture)) old->Backend().ReleaseMouse();
    gCapture = handle;
    // Only a held button takes the mouse from every other window; the capture ends with the
    // buttons' release, so a capture taken at the keyboard never locks the mouse in.
    if (host::MouseButtonHeld() && window->Backend().Shown()) window->Backend().GrabMouse();
    return previous;
}

HWND GetCapture() {
    if (gCapture && Window::FromHandle(gCapture)) return gCapture;
    // A button held over a window captures the mouse to it, as on the classic platform.
    return HandleOf(host::MouseGrabber());
}

bool ReleaseCapture() {
    if (Window* window = Window::FromHandle(gCapture)) window->Backend().ReleaseMouse();
    gCapture = 0;
    return true;
}

HWND GetFocus() {
    return HandleOf(host::FocusWindow());
}

HWND SetFocus(HWND handle) {
    const HWND previous = GetFocus();
    if (Window* window = Window::FromHandle(handle)) window->SetFocus();
    return previous;
}

HWND GetActiveWindow() {
    return HandleOf(host::ActiveWindow());
}

HCURSOR LoadCursor(int cursorId) {
    switch (cursorId) {
    case IDC_ARROW:
    case IDC_IBEAM:
    case IDC_WAIT:
    case IDC_CROSS:
    case IDC_HAND:
        return cursorId;
    default:
        return 0;
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = gCursor;
    gCursor = cursor;
    // The cursor goes to the capture window, or else to our window under the mouse; a 0 cursor is
    // recorded but shown nowhere.
    HWND target = GetCapture();
    if (!target) {
        POINTAPI point;
        GetCursorPos(point);
        target = WindowFromPoint(point);
    }
    if (Window* window = Window::FromHandle(target); window && cursor)
        window->Backend().SetTransientCursor(static_cast<int>(cursor));
    return previous;
}

bool TrackMouseEvent(TRACKMOUSEEVENT& request) {
    Window* window = Window::FromHandle(request.hwndTrack);
    // cbSize must be exactly 16, and dwHoverTime is not read. With TME_CANCEL but no TME_LEAVE,
    // the call succeeds and changes nothing.
    if (request.cbSize != 16 || !window) return false;
    if (request.dwFlags & TME_CANCEL) {
        if (request.dwFlags & TME_LEAVE) window->Backend().CancelLeaveNotice();
        return true;
    }
    if (request.dwFlags & TME_LEAVE) window->Backend().RequestLeaveNotice();
    return true;
}

bool IsFunctionExported(std::string_view functionName, std::string_view moduleName) {
    std::string module = Lower(moduleName);
    // Only the module name is folded and trimmed, so "User32.DLL" becomes "user32", while the
    // function name must match exactly.
    if (module.ends_with(".dll")) module.resize(module.size() - 4);
    return std::any_of(kExports.begin(), kExports.end(),
                       [&](const auto& e) { return module == e.first && functionName == e.second; });
}

bool GetVersionEx(OSVERSIONINFO& info) {
    // Any other size fails and leaves the record untouched; on success the fields get fixed values
    // and the service-pack text is emptied.
    if (info.dwOSVersionInfoSize != 148) return false;
    info.dwMajorVersion = 10;
    info.dwMinorVersion = 0;
    info.dwBuildNumber = 19045;
    info.dwPlatformId = VER_PLATFORM_WIN32_NT;
    info.szCSDVersion.clear();
    return true;
}

bool SendKeys(std::string_view keys) {
    const std::u16string text = file::Utf8::ToUtf16(keys);
    bool shift = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A plus applies Shift only to the next key or braced name, since shift is cleared after
        // each one; "+a" presses 'A' with Shift and the text "a".
        if (c == u'+') {
            shift = true;
            continue;
        }
        if (c == u'{') {
            const std::size_t end = text.find(u'}', i + 1);
            // Keys sent before a parse failure stay sent; an unclosed brace or an unknown name,
            // "{}" included, ends the call with false.
            if (end == std::u16string::npos) return false;
            const std::string name = Upper(std::u16string_view(text).substr(i + 1, end - i - 1));
            if (!SendNamedKey(name, shift)) return false;
            i = end;
        } else {
            // ASCII letters and digits give their upper-case code as the key; every other
            // character goes with key 0 and only its text.
            const int vk = (c < 128 && std::isalnum(c)) ? std::toupper(c) : 0;
            host::PressKey(vk, shift, std::u16string_view(&text[i], 1));
        }
        shift = false;
    }
    return true;
}

void DoEvents() {
    host::ProcessEvents();
}

bool IsKeyDown(int virtualKey) {
    const int held = host::HeldShift();
    switch (virtualKey) {
    case VK_SHIFT:
        return held & vbShiftMask;
    case VK_CONTROL:
        return held & vbCtrlMask;
    case VK_MENU:
        return held & vbAltMask;
    default:
        return false;
    }
}

std::int16_t HeldShift() {
    return static_cast<std::int16_t>((IsKeyDown(VK_SHIFT) ? vbShiftMask : 0) |
                                     (IsKeyDown(VK_CONTROL) ? vbCtrlMask : 0) |
                                     (IsKeyDown(VK_MENU) ? vbAltMask : 0));
}

gdi::COLORREF ToRgb(OLE_COLOR color, gdi::COLORREF fallback) {
    // TranslateColor answers a negative number for a value that names no colour, and that value
    // becomes the fallback.
    const std::int64_t rgb = gdi::TranslateColor(color);
    return rgb < 0 ? fallback : static_cast<gdi::COLORREF>(rgb);
}

} // namespace kestrin::ui
