#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/Window.h"

#include <functional>
#include <string>

#include "platform/ui/win32/SystemHeaders.h"

namespace kestrin::ui {

// The Windows side of a Window: a real window of the system for it (a top-level window for a
// form, a child window for each control, an EDIT control for a text box) and the translation of
// the system's messages into the window's. It serves as its kind's FormHost, EditHost or
// LabelHost too.
class Win32Window final : public WindowHost, public FormHost, public EditHost, public LabelHost {
  public:
    explicit Win32Window(Window& window);
    ~Win32Window() override;

    static Win32Window& Of(const Window& window) { return static_cast<Win32Window&>(window.Backend()); }
    // The backend of one of our system windows; nullptr for a foreign one.
    static Win32Window* FromSystem(::HWND hwnd);
    // The innermost window of ours that holds the system window (itself or an ancestor).
    static Window* OwnerOf(::HWND hwnd);
    Window& Owner() { return window_; }
    ::HWND Handle() const { return hwnd_; }

    void Reparent() override;
    void SetGeometry(int x, int y, int width, int height) override;
    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;
    void SetFocusable(bool focusable) override { focusable_ = focusable; }
    void Focus() override;
    bool HasFocus() const override;
    bool Shown() const override;
    void ApplyCursor() override;
    void SetTransientCursor(int cursorId) override;
    void SetMask(const gdi::Region& region) override;
    void ClientToScreen(int& x, int& y) const override;
    void ScreenToClient(int& x, int& y) const override;
    void ShowCanvas(const gdi::Canvas* canvas) override;
    void Update() override;
    void InvalidateCanvas() override { paintPending_ = true; }
    void RequestLeaveNotice() override;
    void CancelLeaveNotice() override { leaveRequested_ = false; }
    void GrabMouse() override;
    void ReleaseMouse() override;
    FormHost* AsForm() override { return window_.Kind() == WindowKind::Form ? this : nullptr; }
    EditHost* AsEdit() override { return window_.Kind() == WindowKind::TextBox ? this : nullptr; }
    LabelHost* AsLabel() override { return window_.Kind() == WindowKind::Label ? this : nullptr; }

    void SetTitle(const std::string& title) override;
    void SetIcon(const gdi::Picture* icon) override;
    void Activate() override;
    bool Active() const override;

    void SetFont(const gdi::Font& font) override;
    void SetText(const std::string& text) override;
    void SetCaption(const std::string& shown) override;
    std::string Text() const override;
    void SetReadOnly(bool readOnly) override;
    void SetMaxLength(int length) override;
    int CaretPosition() const override;
    void SetCaretPosition(int position) override;
    void DefaultChar(int code) override;
    void SetEditLook(EditBorder border, std::uint32_t backRgb, std::uint32_t textRgb,
                     std::uint32_t disabledTextRgb) override;
    void SetChangeHandler(std::function<void()> changed) override { changed_ = std::move(changed); }
    void SetAlignment(int alignment) override;
    void SetWordWrap(bool wrap) override;
    void SetLabelLook(bool transparent, std::uint32_t backRgb, std::uint32_t textRgb) override;

    // The system's messages for this window (WindowProc.cpp).
    LRESULT Procedure(UINT msg, WPARAM wParam, LPARAM lParam);

  private:
    ::HWND CreateSystemWindow();
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
    bool RelayInput(UINT msg, WPARAM wParam, LPARAM lParam);
    void RelayMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    bool RelayLeave();
    // Asks the system for a WM_MOUSELEAVE when the mouse leaves the window.
    void TrackLeave();
    bool SetSystemCursor();
    void Paint();
    void PaintCanvas(HDC dc);
    void PaintLabel(HDC dc);
    LRESULT ChildColours(UINT msg, HDC dc, ::HWND child);
    LRESULT Colours(HDC dc);
    void Command(WPARAM wParam, LPARAM lParam);
    void DropFiles(HDROP drop);
    void ReplaceStyle(LONG_PTR remove, LONG_PTR add, bool extended);

    Window& window_;
    ::HWND hwnd_ = nullptr;
    WNDPROC editProc_ = nullptr; // the EDIT control's own procedure, under ours
    const gdi::Canvas* canvas_ = nullptr;
    std::function<void()> changed_;
    bool focusable_ = false;
    bool paintPending_ = true;
    bool leaveRequested_ = false;
    bool tracking_ = false;
    ::HCURSOR transientCursor_ = nullptr;
    HICON customCursor_ = nullptr; // the MouseIcon's, for vbCustom
    HFONT font_ = nullptr;
    HICON icon_ = nullptr;
    HBRUSH backBrush_ = nullptr;
    std::uint32_t backRgb_ = 0xFFFFFF;
    std::uint32_t textRgb_ = 0;
    bool transparent_ = false;
    int alignment_ = 0;
    bool wordWrap_ = false;
    std::wstring labelText_;
};

} // namespace kestrin::ui
