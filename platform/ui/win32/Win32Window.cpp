/*
 * Creates and drives the system window behind one Window. The constructor makes a top-level window
 * for a form, an EDIT control for a text box, or a child window of the shared class for a label or
 * surface. Children start under SystemWindows::Parking() until Reparent gives them a parent. The
 * backend pointer kept in GWLP_USERDATA is how FromSystem and OwnerOf map a handle back to its
 * Window. Geometry, visibility, focus, capture, cursor, mask and coordinate calls go to the
 * matching system functions. Update only invalidates, so drawing waits for the next WM_PAINT.
 */
#include "platform/ui/win32/Win32Window.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Region.h"
#include "platform/ui/win32/PictureCursor.h"
#include "platform/ui/win32/SystemWindows.h"

namespace kestrin::ui {

namespace {

// A top-level window with a fixed-size frame, a title bar, a system menu and a minimise box.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

} // namespace

Win32Window::Win32Window(Window& window) : window_(window) {
    hwnd_ = CreateSystemWindow();
    // Stored so FromSystem can turn this handle back into its backend; the destructor zeroes it
    // first, so FromSystem yields nullptr for the handle from then on.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A text box's EDIT control is subclassed: the procedure it had is kept in editProc_, which
    // Default and DefaultChar use to hand messages on.
    if (window_.Kind() == WindowKind::TextBox)
        editProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SystemWindows::Procedure)));
}

Win32Window::~Win32Window() {
    if (hwnd_) {
        // The Window is going: the system's last messages (focus, destruction) stay with the
        // system, and an EDIT control gets its own procedure back to clean up after itself.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        if (editProc_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
        DestroyWindow(hwnd_);
    }
    // The handles are released only after DestroyWindow, so the window never holds a font, icon,
    // cursor or brush that is already deleted.
    if (font_) DeleteObject(font_);
    if (icon_) DestroyIcon(icon_);
    if (customCursor_) DestroyCursor(customCursor_);
    if (backBrush_) DeleteObject(backBrush_);
}

std::unique_ptr<WindowHost> CreateWindowHost(Window& window) {
    return std::make_unique<Win32Window>(window);
}

::HWND Win32Window::CreateSystemWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    switch (window_.Kind()) {
    case WindowKind::Form: {
        ::HWND form = CreateWindowExW(WS_EX_ACCEPTFILES, SystemWindows::kClassName, L"", kFormStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
        return form;
    }
    case WindowKind::TextBox:
        return CreateWindowExW(0, L"EDIT", L"", kChildStyle | ES_AUTOHSCROLL | ES_LEFT, 0, 0, 0, 0,
                               SystemWindows::Parking(), nullptr, instance, nullptr);
    // Labels and surfaces fall through to a plain child of our own class, which this backend
    // paints itself.
    case WindowKind::Label:
    case WindowKind::Surface:
        break;
    }
    return CreateWindowExW(0, SystemWindows::kClassName, L"", kChildStyle, 0, 0, 0, 0, SystemWindows::Parking(),
                           nullptr, instance, nullptr);
}

Win32Window* Win32Window::FromSystem(::HWND hwnd) {
    // Only our own class is trusted to hold a backend pointer in GWLP_USERDATA; a foreign window's
    // value there means something else.
    if (!hwnd || !SystemWindows::Ours(hwnd)) return nullptr;
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

Window* Win32Window::OwnerOf(::HWND hwnd) {
    // Walks up the parents, so a handle nested inside one of our surfaces still maps to that
    // surface's Window.
    for (; hwnd; hwnd = GetAncestor(hwnd, GA_PARENT))
        if (Win32Window* backend = FromSystem(hwnd)) return &backend->window_;
    return nullptr;
}

void Win32Window::Reparent() {
    if (window_.Kind() == WindowKind::Form) return;
    Window* parent = window_.Parent();
    ::SetParent(hwnd_, parent ? Of(*parent).Handle() : SystemWindows::Parking());
    ShowWindow(hwnd_, parent && window_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32Window::SetGeometry(int x, int y, int width, int height) {
    if (window_.Kind() != WindowKind::Form) {
        MoveWindow(hwnd_, x, y, width, height, TRUE);
        return;
    }
    // The form's size is its client area's.
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    // A position of (0,0) keeps the form where it is, so a form cannot be moved to the screen
    // origin this way.
    if (x == 0 && y == 0) flags |= SWP_NOMOVE;
    SetWindowPos(hwnd_, nullptr, x, y, frame.right - frame.left, frame.bottom - frame.top, flags);
}

void Win32Window::SetEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled);
}

void Win32Window::SetVisible(bool visible) {
    // A parentless child stays hidden; Reparent applies Visible once it has a parent.
    if (window_.Kind() != WindowKind::Form && !window_.Parent()) return;
    ShowWindow(hwnd_, visible ? (window_.Kind() == WindowKind::Form ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
}

void Win32Window::Focus() {
    ::SetFocus(hwnd_);
}

bool Win32Window::HasFocus() const {
    return ::GetFocus() == hwnd_;
}

bool Win32Window::Shown() const {
    return IsWindowVisible(hwnd_);
}

void Win32Window::GrabMouse() {
    ::SetCapture(hwnd_);
}

void Win32Window::ReleaseMouse() {
    // Capture held by some other window is left alone.
    if (::GetCapture() == hwnd_) ::ReleaseCapture();
}

void Win32Window::ApplyCursor() {
    // The transient cursor is dropped, and the custom cursor is rebuilt from MouseIcon only while
    // MousePointer is vbCustom and an icon exists.
    transientCursor_ = nullptr;
    if (customCursor_) DestroyCursor(customCursor_);
    customCursor_ = nullptr;
    const auto& icon = window_.MouseIcon();
    if (window_.MousePointer() == vbCustom && icon) customCursor_ = IconOfPicture(*icon, true);
    POINT p;
    // The cursor changes now only when the mouse is over this very window; elsewhere WM_SETCURSOR
    // applies it later.
    if (GetCursorPos(&p) && WindowFromPoint(p) == hwnd_) SetSystemCursor();
}

void Win32Window::SetTransientCursor(int cursorId) {
    transientCursor_ = LoadCursorW(nullptr, MAKEINTRESOURCEW(cursorId));
    ::SetCursor(transientCursor_);
    // The window's own pointer comes back when the mouse leaves: the system is to say when.
    if (!tracking_) {
        TrackLeave();
    }
}

void Win32Window::SetMask(const gdi::Region& region) {
    if (region.Empty()) {
        SetWindowRgn(hwnd_, nullptr, TRUE);
        return;
    }
    // The mask is built as the union of its rectangles, starting from an empty region, so
    // (0,0,10,10) and (10,0,20,5) give one L shape.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    for (const gdi::RECT& r : region.Rects()) {
        HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(shape, shape, part, RGN_OR);
        DeleteObject(part);
    }
    // The system owns the region from here on.
    SetWindowRgn(hwnd_, shape, TRUE);
}

void Win32Window::ClientToScreen(int& x, int& y) const {
    POINT p{x, y};
    ::ClientToScreen(hwnd_, &p);
    x = p.x;
    y = p.y;
}

void Win32Window::ScreenToClient(int& x, int& y) const {
    POINT p{x, y};
    ::ScreenToClient(hwnd_, &p);
    x = p.x;
    y = p.y;
}

void Win32Window::ShowCanvas(const gdi::Canvas* canvas) {
    // The canvas is not owned: the pointer must stay valid while it is shown.
    canvas_ = canvas;
    Update();
}

void Win32Window::Update() {
    // FALSE: no erase is asked, since the paint covers the whole client area.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Window::TrackLeave() {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
    // tracking_ keeps whether the system accepted the request, so a second request is not made
    // while one is pending.
    tracking_ = TrackMouseEvent(&track);
}

void Win32Window::RequestLeaveNotice() {
    leaveRequested_ = true;
    POINT p;
    GetCursorPos(&p);
    // While the mouse is over the window or captured by it, a real leave is still to come, so the
    // system is asked to report it.
    if (WindowFromPoint(p) == hwnd_ || ::GetCapture() == hwnd_) {
        TrackLeave();
        return;
    }
    // The mouse is elsewhere already: the notice follows at once, as a posted message.
    PostMessageW(hwnd_, WM_MOUSELEAVE, 0, 0);
}

} // namespace kestrin::ui
