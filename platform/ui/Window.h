#pragma once

#include "platform/ui/Messages.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrin::gdi {
class Canvas;
struct Picture;
class Region;
} // namespace kestrin::gdi

namespace kestrin::ui {

using WndProc = std::function<LRESULT(HWND, UINT msg, WPARAM wParam, LPARAM lParam)>;

class Window;
class WindowHost;

// The owner of a window: its default procedure (the bottom of the procedure chain) hands every
// message to HandleMessage, which turns it into the owner's handlers.
class MessageTarget {
  public:
    virtual ~MessageTarget() = default;
    virtual LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

// What the host shows for a window.
enum class WindowKind {
    Surface, // an owner-drawn control surface showing its canvas
    Form,    // a top-level window with its own persistent canvas
    TextBox, // a single-line edit box
    Label,   // a static caption
};

// One window of the host. It has a handle, a parent and children, a position and size in twips
// (rounded to whole pixels on the screen), a region, enabled and visible flags, a place in the tab
// order, a mouse pointer, and a chain of window procedures.
//
// Procedures: SetWindowProc puts a procedure on top of the chain and returns the previous one, a
// callable that passes a message on to the procedure that is now below the new one. Handing that
// returned procedure back to SetWindowProc removes exactly the procedure it was returned for, even
// when later procedures were installed above it: hooks may be removed in any order and the chain
// stays whole. The bottom of the chain is the default procedure, which hands the message to the
// window's MessageTarget.
class Window {
  public:
    Window(WindowKind kind, MessageTarget* target, Window* parent = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hWnd() const { return handle_; }
    WindowKind Kind() const { return kind_; }
    static Window* FromHandle(HWND handle);
    MessageTarget* Target() const { return target_; }

    Window* Parent() const { return parent_; }
    void SetParent(Window* parent);
    const std::vector<Window*>& Children() const { return children_; }
    // The top-level window this one lives in (itself for a form).
    Window& TopLevel();

    // Position relative to the parent's client area (forms: on the screen) and outer size, in twips.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width, int height);
    void Resize(int width, int height) { Move(left_, top_, width, height); }
    // The same in whole pixels, as the screen shows it.
    int PixelLeft() const;
    int PixelTop() const;
    int PixelWidth() const;
    int PixelHeight() const;
    static int TwipsToPixels(int twips);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Tab order among the siblings; a window takes the focus only when it can and is a tab stop
    // (SetFocus itself needs only CanFocus).
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }
    bool CanFocus() const { return canFocus_; }
    void SetCanFocus(bool can);
    bool SetFocus();
    bool HasFocus() const;

    // Mouse pointer shape (vbDefault, vbArrow, ..., vbCustom with the icon).
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    const std::shared_ptr<gdi::Picture>& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(std::shared_ptr<gdi::Picture> icon);

    // The window's shape; the window owns the region from then on. An empty region is no shape.
    void SetRegion(const gdi::Region& region);
    void ClearRegion();
    bool HasRegion() const { return hasRegion_; }
    // The shape last given by SetRegion; an empty region when the window has none.
    gdi::Region GetWindowRgn() const;

    WndProc SetWindowProc(WndProc proc);
    // The procedure currently on top of the chain.
    WndProc GetWindowProc();
    LRESULT SendMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window procedure at the bottom of the chain: the owner's handlers.
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // The canvas a Surface or Form window shows (not owned; it must outlive the window or be reset).
    void ShowCanvas(const gdi::Canvas* canvas);

    // Asks for a repaint of what the window shows (queued; DoEvents or the message loop runs it).
    void Invalidate();

    // Pixel coordinates between this window's client area and the screen.
    void ClientToScreen(int& x, int& y) const;
    void ScreenToClient(int& x, int& y) const;

    // The system's side of the window (Host.h).
    WindowHost& Backend() const { return *backend_; }

  private:
    struct ProcNode;
    class ChainLink;
    friend class ChainLink;
    LRESULT CallBelow(const ProcNode* node, UINT msg, WPARAM wParam, LPARAM lParam);
    void RemoveProc(const ProcNode* node);
    void ApplyGeometry();

    HWND handle_;
    WindowKind kind_;
    MessageTarget* target_;
    Window* parent_ = nullptr;
    std::vector<Window*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool canFocus_ = false;
    int mousePointer_ = vbDefault;
    std::shared_ptr<gdi::Picture> mouseIcon_;
    bool hasRegion_ = false;
    std::shared_ptr<const gdi::Region> region_;
    std::vector<std::shared_ptr<ProcNode>> procs_; // bottom (index 0) to top
    std::unique_ptr<WindowHost> backend_;
};

// The same services by handle, as the hook code of the controls reaches windows.
WndProc SetWindowProc(HWND window, WndProc proc);
LRESULT CallWindowProc(const WndProc& proc, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace kestrin::ui
