#pragma once

#include "platform/ui/Window.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace kestrin::ui {

// The Qt side of a Window: the widget that shows it, and the translation of the widget's events
// into the window's messages.
class WindowBackend {
  public:
    explicit WindowBackend(Window& window);
    ~WindowBackend();

    Window& Owner() { return window_; }
    QWidget* Widget() const { return widget_; }
    // The window a widget (or one of its inner parts) shows; nullptr for a foreign widget.
    static Window* WindowOf(const QWidget* widget);

    void Reparent();
    void SetGeometry(int x, int y, int width, int height);
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    void SetFocusable(bool focusable);
    void Focus();
    bool HasFocus() const;
    void ApplyCursor();
    // A cursor set for the moment (the SetCursor service); the window's own pointer comes back
    // when the mouse leaves it.
    void SetTransientCursor(int cursorId);
    void SetMask(const gdi::Region& region);
    void ShowCanvas(const gdi::Canvas* canvas);
    void Update();
    void ClientToScreen(int& x, int& y) const;
    void ScreenToClient(int& x, int& y) const;

    // Mouse-leave tracking: one WM_MOUSELEAVE after a request, then none until the next one.
    void RequestLeaveNotice();
    void CancelLeaveNotice() { leaveRequested_ = false; }
    bool LeaveRequested() const { return leaveRequested_; }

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
    void InvalidateCanvas() { paintPending_ = true; }

  private:
    QWidget* CreateWidget();
    void RelayMouse(QMouseEvent* event);

    Window& window_;
    QPointer<QWidget> widget_;
    const gdi::Canvas* canvas_ = nullptr;
    bool leaveRequested_ = false;
    bool paintPending_ = true;
    bool transientCursor_ = false;
};

} // namespace kestrin::ui
