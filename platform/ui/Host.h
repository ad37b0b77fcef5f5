#pragma once

// The windowing host behind platform/ui. Window, Form, the plain controls, Platform, Dialogs,
// Timer and Application call only what this header (and WindowThread.h) declares, and include
// no system header; the controls and the window above them never see the host at all. One
// backend folder per system implements it: platform/ui/qt (kestrin_ui_qt, Qt linked privately)
// and platform/ui/win32 (kestrin_ui_win32, the system's own windows). The backend is chosen at
// link time: a build links exactly one, which defines CreateWindowHost, CreateTimerHost and the
// host:: functions. The test harness's needs beyond these are in testing/HostDriver.h.
//
//   WindowHost  one per Window: the system's window for it (geometry, shape, enabled and visible
//               flags, focus, capture, cursor, the canvas it shows), with FormHost, EditHost or
//               LabelHost for what a form, a text box or a label has of its own. It turns the
//               system's input into the Window's messages: WM_MOUSEMOVE ... WM_MBUTTONDBLCLK,
//               WM_MOUSELEAVE after a request, WM_KEYDOWN/UP and WM_CHAR (WM_SYS... with Alt),
//               WM_SETFOCUS/KILLFOCUS, WM_NCACTIVATE and WM_ACTIVATE, WM_CLOSE and WM_PAINT.
//   TimerHost   a repeating timer on the window's thread.
//   host::      what needs no window: the application and its event loop, the cursor, the
//               window under a point, focus, capture, held keys, keystrokes to the focus, the
//               message box and the choosers. Posting to the window's thread: WindowThread.h.

#include "platform/ui/Dialogs.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrin::gdi {
class Canvas;
struct Font;
struct Picture;
class Region;
} // namespace kestrin::gdi

namespace kestrin::ui {

class Window;

// How a text box's edge looks.
enum class EditBorder { None, Single, Sunken };

// What a form's window has of its own: title, icon, activation.
class FormHost {
  public:
    virtual void SetTitle(const std::string& title) = 0;
    // nullptr or an empty picture: no icon of our own.
    virtual void SetIcon(const gdi::Picture* icon) = 0;
    virtual void Activate() = 0;
    virtual bool Active() const = 0;

  protected:
    ~FormHost() = default;
};

// A text box's edit: its text (UTF-8), read-only flag, length limit (characters), caret
// position, edge and colours, and the handler that runs after every change of the text.
class EditHost {
  public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetMaxLength(int length) = 0;
    virtual int CaretPosition() const = 0;
    virtual void SetCaretPosition(int position) = 0;
    // The edit's own handling of a character (the default of WM_CHAR): the typed key when the
    // code is the one typed, another code inserted in its place, nothing for 0.
    virtual void DefaultChar(int code) = 0;
    virtual void SetEditLook(EditBorder border, std::uint32_t backRgb, std::uint32_t textRgb,
                             std::uint32_t disabledTextRgb) = 0;
    virtual void SetChangeHandler(std::function<void()> changed) = 0;

  protected:
    ~EditHost() = default;
};

// A label's caption as shown (prefixes resolved), its alignment (0 left, 1 right, 2 centre),
// word wrap, and a transparent or opaque background.
class LabelHost {
  public:
    virtual void SetCaption(const std::string& shown) = 0;
    virtual void SetAlignment(int alignment) = 0;
    virtual void SetWordWrap(bool wrap) = 0;
    virtual void SetLabelLook(bool transparent, std::uint32_t backRgb, std::uint32_t textRgb) = 0;

  protected:
    ~LabelHost() = default;
};

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // Follows Window::Parent(); a child shows only inside a parent.
    virtual void Reparent() = 0;
    // Pixels: relative to the parent's client area, or on the screen for a form (whose size is
    // its client area's, fixed).
    virtual void SetGeometry(int x, int y, int width, int height) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFocusable(bool focusable) = 0;
    virtual void Focus() = 0;
    virtual bool HasFocus() const = 0;
    // Whether the system shows the window now.
    virtual bool Shown() const = 0;
    // Shows the window's MousePointer (and MouseIcon for vbCustom).
    virtual void ApplyCursor() = 0;
    // A cursor set for the moment (the SetCursor service); the window's own pointer comes back
    // when the mouse leaves it.
    virtual void SetTransientCursor(int cursorId) = 0;
    // The window's shape; an empty region is none.
    virtual void SetMask(const gdi::Region& region) = 0;
    virtual void ClientToScreen(int& x, int& y) const = 0;
    virtual void ScreenToClient(int& x, int& y) const = 0;
    // The font of a text box's or a label's text.
    virtual void SetFont(const gdi::Font& font) = 0;

    // Surfaces and forms: the canvas shown (nullptr for none), a repaint of it (queued), and a
    // WM_PAINT before the next one is shown.
    virtual void ShowCanvas(const gdi::Canvas* canvas) = 0;
    virtual void Update() = 0;
    virtual void InvalidateCanvas() = 0;

    // Mouse-leave tracking: one WM_MOUSELEAVE after a request, then none until the next one.
    virtual void RequestLeaveNotice() = 0;
    virtual void CancelLeaveNotice() = 0;
    // Every mouse event goes to this window while a button is held (the capture).
    virtual void GrabMouse() = 0;
    virtual void ReleaseMouse() = 0;

    // The parts of a form, a text box or a label window; nullptr for a window of another kind.
    virtual FormHost* AsForm() = 0;
    virtual EditHost* AsEdit() = 0;
    virtual LabelHost* AsLabel() = 0;
};

// The system's window for a Window, of the window's kind, hidden and without a parent yet.
std::unique_ptr<WindowHost> CreateWindowHost(Window& window);

// A repeating timer; Start restarts the count.
class TimerHost {
  public:
    virtual ~TimerHost() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};
std::unique_ptr<TimerHost> CreateTimerHost(std::function<void()> tick);

namespace host {

// The application object: Create makes one when there is none (false when there was one
// already) and Destroy ends the one Create made. Prepare sets the program's font names and
// keeps the application running when its last window closes (the forms decide that).
bool HasApplication();
bool CreateApplication(int& argc, char** argv);
void DestroyApplication();
void PrepareApplication();
int RunEventLoop();
void ExitEventLoop(int exitCode);
// Asks the application to quit, as closing its last window does.
void RequestQuit();
// Runs the events that are waiting (painting, input, timers) and returns.
void ProcessEvents();

// Screen pixels.
void CursorPos(int& x, int& y);
// The innermost window of ours under a screen point; nullptr when none is there.
Window* WindowAt(int x, int y);
Window* FocusWindow();
Window* ActiveWindow();
// The window the system grabbed the mouse for, and whether a mouse button is held now.
Window* MouseGrabber();
bool MouseButtonHeld();
// The Shift argument for the modifier keys held, as the last input event left them.
int HeldShift();
// A key press and release to the focused window: a virtual key, Shift, the text it types.
void PressKey(int virtualKey, bool shift, std::u16string_view text);

// The modal message box: the button pressed (vbOK, ...).
int MessageBox(std::string_view text, int style, std::string_view title);
// The choosers: the chosen path or folder as the system gives it; empty when cancelled.
std::string ChooseFile(const FileRequest& request);
std::string ChooseFolder(const FolderRequest& request);

// Assistive technology (Accessible.h): tells it that what the control of the window reports
// (UserControl::Accessible) may have changed, so it hears the parts that did; names `labelled`
// by the caption of the label `label`.
void AccessibleChanged(Window& window);
void SetAccessibleLabel(Window& label, Window& labelled);

} // namespace host

} // namespace kestrin::ui
