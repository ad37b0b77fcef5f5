// What a form, a text box and a label window has of its own, and the painting of every kind, on
// the Windows side.

#include "platform/ui/win32/Win32Window.h"
#include "platform/file/win32/WidePath.h"
#include "platform/gdi/win32/FontHandle.h"
#include "platform/ui/win32/PictureCursor.h"

namespace kestrin::ui {

namespace {

// The top byte is masked off, since a COLORREF uses only its low three bytes.
COLORREF ToColorRef(std::uint32_t rgb) {
    // The host's colours are 0x00BBGGRR, as COLORREF.
    return static_cast<COLORREF>(rgb & 0xFFFFFFu);
}

std::wstring WindowText(::HWND hwnd) {
    // The buffer is sized to the text's length; the extra one passed to GetWindowTextW is the
    // terminator slot std::wstring keeps past its size.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)), L'\0');
    GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size() + 1));
    return text;
}

} // namespace

void Win32Window::SetTitle(const std::string& title) {
    SetWindowTextW(hwnd_, file::win32::Utf16Of(title).c_str());
}

void Win32Window::SetIcon(const gdi::Picture* icon) {
    // A null picture removes the icon. The new icon is set for both sizes before the old one is
    // destroyed, so the window never shows a freed icon.
    HICON next = icon ? IconOfPicture(*icon, false) : nullptr;
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(next));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(next));
    if (icon_) DestroyIcon(icon_);
    icon_ = next;
}

void Win32Window::Activate() {
    SetForegroundWindow(hwnd_);
    SetActiveWindow(hwnd_);
}

bool Win32Window::Active() const {
    return GetActiveWindow() == hwnd_;
}

void Win32Window::SetFont(const gdi::Font& font) {
    // Same order as the icon: the new font is handed over before the old one is deleted.
    HFONT next = gdi::CreateFontHandle(font);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(next), TRUE);
    if (font_) DeleteObject(font_);
    font_ = next;
}

void Win32Window::SetText(const std::string& text) {
    const std::wstring wide = file::win32::Utf16Of(text);
    // Setting text on an EDIT control raises EN_CHANGE, so an unchanged text is skipped and the
    // change handler does not run for nothing.
    if (WindowText(hwnd_) != wide) SetWindowTextW(hwnd_, wide.c_str());
}

void Win32Window::SetCaption(const std::string& shown) {
    // Kept for PaintLabel, which draws it on the next paint.
    labelText_ = file::win32::Utf16Of(shown);
    Update();
}

std::string Win32Window::Text() const {
    return file::win32::Utf8Of(WindowText(hwnd_));
}

void Win32Window::SetReadOnly(bool readOnly) {
    SendMessageW(hwnd_, EM_SETREADONLY, readOnly, 0);
}

void Win32Window::SetMaxLength(int length) {
    // 0 is no limit of our own, as with the system's.
    SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(length > 0 ? length : 0), 0);
}

int Win32Window::CaretPosition() const {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The end of the selection is the caret, so a selection from 2 to 5 reports 5.
    return static_cast<int>(end);
}

void Win32Window::SetCaretPosition(int position) {
    // Start and end at the same position collapse the selection to a caret there.
    SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(position), position);
}

void Win32Window::DefaultChar(int code) {
    // The character goes straight to the EDIT control's own procedure, passing over Procedure so
    // RelayInput does not relay it again; 1 is the repeat count, and code 0 sends nothing.
    if (code != 0 && editProc_) CallWindowProcW(editProc_, hwnd_, WM_CHAR, static_cast<WPARAM>(code), 1);
}

void Win32Window::ReplaceStyle(LONG_PTR remove, LONG_PTR add, bool extended) {
    const int which = extended ? GWL_EXSTYLE : GWL_STYLE;
    SetWindowLongPtrW(hwnd_, which, (GetWindowLongPtrW(hwnd_, which) & ~remove) | add);
    // SWP_FRAMECHANGED makes the system recompute the frame, without which a changed border would
    // not appear.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Win32Window::SetEditLook(EditBorder border, std::uint32_t backRgb, std::uint32_t textRgb, std::uint32_t) {
    // The disabled text is the system's grey: the EDIT control draws it so itself.
    ReplaceStyle(WS_BORDER, border == EditBorder::Single ? WS_BORDER : 0, false);
    ReplaceStyle(WS_EX_CLIENTEDGE, border == EditBorder::Sunken ? WS_EX_CLIENTEDGE : 0, true);
    // A text box shares the label's colour fields and brush, which Colours reads when the EDIT
    // control asks.
    SetLabelLook(false, backRgb, textRgb);
}

void Win32Window::SetAlignment(int alignment) {
    alignment_ = alignment;
    Update();
}

void Win32Window::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Update();
}

void Win32Window::SetLabelLook(bool transparent, std::uint32_t backRgb, std::uint32_t textRgb) {
    transparent_ = transparent;
    backRgb_ = backRgb;
    textRgb_ = textRgb;
    if (backBrush_) DeleteObject(backBrush_);
    // A new brush is made for each call; the old one is deleted first, so only one is held.
    backBrush_ = CreateSolidBrush(ToColorRef(backRgb));
    Update();
}

// A text box's colours, asked of its parent by the EDIT control before it paints.
LRESULT Win32Window::ChildColours(UINT msg, HDC dc, ::HWND child) {
    // The child's own backend supplies the colours; a foreign child gets the default handling.
    if (Win32Window* box = FromSystem(child)) return box->Colours(dc);
    return Default(msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
}

LRESULT Win32Window::Colours(HDC dc) {
    SetTextColor(dc, ToColorRef(textRgb_));
    SetBkColor(dc, ToColorRef(backRgb_));
    // With no brush yet, the system's window colour fills the background.
    return reinterpret_cast<LRESULT>(backBrush_ ? backBrush_ : GetSysColorBrush(COLOR_WINDOW));
}

bool Win32Window::SetSystemCursor() {
    // Order of precedence: the transient cursor, then the custom one for vbCustom, then the cursor
    // for the pointer; false leaves the choice to default handling.
    if (transientCursor_) {
        ::SetCursor(transientCursor_);
        return true;
    }
    const int pointer = window_.MousePointer();
    if (pointer == vbCustom && customCursor_) {
        ::SetCursor(customCursor_);
        return true;
    }
    ::HCURSOR cursor = CursorOfPointer(pointer);
    if (!cursor) return false;
    ::SetCursor(cursor);
    return true;
}

} // namespace kestrin::ui
