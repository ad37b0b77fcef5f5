// WM_PAINT of a surface, a form and a label: a surface or a form runs the Window's WM_PAINT when
// its canvas was invalidated, then shows the canvas's pixels; a label draws its caption.

#include "platform/ui/win32/Win32Window.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/win32/Dib.h"

namespace kestrin::ui {

namespace {

// The canvas's pixels as a DIB.
BITMAPINFO CanvasInfo(const gdi::Canvas& canvas) {
    return gdi::TopDownDib(canvas.Stride(), canvas.Height());
}

} // namespace

void Win32Window::Paint() {
    const HWND handle = window_.hWnd();
    if (paintPending_ && window_.Kind() != WindowKind::Label) {
        paintPending_ = false;
        window_.SendMessage(WM_PAINT, 0, 0);
        if (!Window::FromHandle(handle)) return;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (window_.Kind() == WindowKind::Label)
        PaintLabel(dc);
    else
        PaintCanvas(dc);
    EndPaint(hwnd_, &ps);
}

void Win32Window::PaintCanvas(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!canvas_ || canvas_->Empty()) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    const BITMAPINFO info = CanvasInfo(*canvas_);
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(canvas_->Width()), static_cast<DWORD>(canvas_->Height()), 0, 0, 0,
                      static_cast<UINT>(canvas_->Height()), canvas_->Bits(), &info, DIB_RGB_COLORS);
}

// The caption in the label's font and colour, on its background or, when transparent, on what
// the parent's canvas shows behind it.
void Win32Window::PaintLabel(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    const Window* parent = window_.Parent();
    const gdi::Canvas* behind = parent ? Of(*parent).canvas_ : nullptr;
    if (transparent_ && behind && !behind->Empty()) {
        const BITMAPINFO info = CanvasInfo(*behind);
        POINT origin{0, 0};
        MapWindowPoints(hwnd_, Of(*parent).hwnd_, &origin, 1);
        SetDIBitsToDevice(dc, -origin.x, -origin.y, static_cast<DWORD>(behind->Width()),
                          static_cast<DWORD>(behind->Height()), 0, 0, 0, static_cast<UINT>(behind->Height()),
                          behind->Bits(), &info, DIB_RGB_COLORS);
    } else {
        FillRect(dc, &client, backBrush_ ? backBrush_ : GetSysColorBrush(COLOR_BTNFACE));
    }
    HGDIOBJ oldFont = font_ ? SelectObject(dc, font_) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(textRgb_ & 0xFFFFFFu));
    UINT format = alignment_ == 1 ? DT_RIGHT : alignment_ == 2 ? DT_CENTER : DT_LEFT;
    format |= wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextW(dc, labelText_.c_str(), static_cast<int>(labelText_.size()), &client, format | DT_NOPREFIX);
    if (oldFont) SelectObject(dc, oldFont);
}

} // namespace kestrin::ui
