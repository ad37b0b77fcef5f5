#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/Window.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace kestrin::ui {

class EditWidget;
class LabelWidget;

// The Qt side of a Window: the widget that shows it, and the translation of the widget's events
// into the window's messages.
class WindowBackend final : public WindowHost, public FormHost, public EditHost, public LabelHost {
  public:
    explicit WindowBackend(Window& window);
    ~WindowBackend() override;

    // The Qt side of any window of this build.
    static WindowBackend& Of(const Window& window) { return static_cast<WindowBackend&>(window.Backend()); }
    Window& Owner() { return window_; }
    QWidget* Widget() const { return widget_; }
    // The window a widget (or one of its inner parts) shows; nullptr for a foreign widget.
    static Window* WindowOf(const QWidget* widget);

    void Reparent() override;
    void SetGeometry(int x, int y, int width, int height) override;
    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;
    void SetFocusable(bool focusable) override;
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
    bool LeaveRequested() const { return leaveRequested_; }
    void GrabMouse() override;
    void ReleaseMouse() override;

    void SetFont(const gdi::Font& font) override;
    FormHost* AsForm() override;
    EditHost* AsEdit() override;
    LabelHost* AsLabel() override;

    void SetTitle(const std::string& title) override;
    void SetIcon(const gdi::Picture* icon) override;
    void Activate() override;
    bool Active() const override;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SetMaxLength(int length) override;
    int CaretPosition() const override;
    void SetCaretPosition(int position) override;
    void DefaultChar(int code) override;
    void SetEditLook(EditBorder border, std::uint32_t backRgb, std::uint32_t textRgb,
                     std::uint32_t disabledTextRgb) override;
    void SetChangeHandler(std::function<void()> changed) override { changed_ = std::move(changed); }
    void SetCaption(const std::string& shown) override;
    void SetAlignment(int alignment) override;
    void SetWordWrap(bool wrap) override;
    void SetLabelLook(bool transparent, std::uint32_t backRgb, std::uint32_t textRgb) override;

    // Event relays, called by the widgets. RelayEvent sends the messages of mouse, leave and
    // focus events; the widget then handles the event as it would anyway. Returns true for a mouse
    // event: a surface or a label keeps it (a child window's mouse messages are its own), where
    // Qt would otherwise pass the ignored event on to the parent widget as well.
    bool RelayEvent(QEvent* event);
    // Sends WM_KEYDOWN / WM_KEYUP (WM_SYS... with Alt) and, for a key down, the WM_CHAR (or
    // WM_SYSCHAR) of its character.
    void RelayKey(QKeyEvent* event, bool down);
    // WM_KEYDOWN or WM_KEYUP alone.
    void RelayKeyOnly(QKeyEvent* event, bool down);
    // Runs the WM_PAINT of a surface whose canvas was invalidated, then draws the canvas.
    void PaintCanvas(QPainter& painter);

  private:
    QWidget* CreateWidget();
    void RelayMouse(QMouseEvent* event);
    EditWidget& LineEdit() const;
    LabelWidget& LabelView() const;

    Window& window_;
    QPointer<QWidget> widget_;
    const gdi::Canvas* canvas_ = nullptr;
    std::function<void()> changed_;
    bool leaveRequested_ = false;
    bool paintPending_ = true;
    bool transientCursor_ = false;
};

} // namespace kestrin::ui
