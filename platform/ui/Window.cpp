/*
 * Keeps each window's geometry, flags, parent and children and a chain of window procedures,
 * forwarding what the screen needs to the WindowHost backend. A static registry maps handles to
 * live windows, so the free functions, ChainLink and the GetWindowProc callable reach a window by
 * handle and find nothing once it is destroyed. Procedures sit in procs_ from bottom to top;
 * SendMessage starts at the top, each ChainLink passes a message to the node below the one it was
 * handed out for, and the empty bottom node hands it to DefWindowProc and the MessageTarget.
 */
#include "platform/ui/Window.h"

#include "platform/gdi/Region.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kestrin::ui {

namespace {

// A function-local static, so the map exists before any window registers, whatever the order of
// static initialisation.
std::unordered_map<HWND, Window*>& Registry() {
    static std::unordered_map<HWND, Window*> windows;
    return windows;
}

HWND NextHandle() {
    // Handles look like the platform's: small, even, never reused within a run.
    static HWND next = 0x10010;
    next += 4;
    return next;
}

} // namespace

struct Window::ProcNode {
    WndProc proc; // empty for the default procedure at the bottom
};

// The "previous procedure" handed out by SetWindowProc: calling it passes the message to the
// procedure currently below the one it was handed out for; handing it back to SetWindowProc
// removes that procedure.
class Window::ChainLink {
  public:
    ChainLink(HWND window, std::weak_ptr<ProcNode> above) : window_(window), above_(std::move(above)) {}
    LRESULT operator()(HWND, UINT msg, WPARAM wParam, LPARAM lParam) const {
        Window* window = Window::FromHandle(window_);
        if (!window) return 0;
        return window->CallBelow(above_.lock().get(), msg, wParam, lParam);
    }
    HWND window() const { return window_; }
    std::shared_ptr<ProcNode> above() const { return above_.lock(); }

  private:
    HWND window_;
    std::weak_ptr<ProcNode> above_;
};

Window::Window(WindowKind kind, MessageTarget* target, Window* parent)
    : handle_(NextHandle()), kind_(kind), target_(target) {
    // The bottom node with an empty procedure; RemoveProc never erases it, so procs_ is never
    // empty and SendMessage can always read back().
    procs_.push_back(std::make_shared<ProcNode>());
    // Forms start hidden and every other kind visible; only text boxes can take the focus from the
    // start.
    visible_ = kind != WindowKind::Form;
    canFocus_ = kind == WindowKind::TextBox;
    // Registered before the backend is created, so FromHandle already finds the window while
    // CreateWindowHost runs.
    Registry()[handle_] = this;
    backend_ = CreateWindowHost(*this);
    if (parent) SetParent(parent);
}

Window::~Window() {
    target_ = nullptr; // the owner is being destroyed: nothing reaches it from here on
    for (Window* child : children_)
        child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
    backend_.reset();
    // Removed last, so messages sent by handle during backend teardown still find the window but
    // reach no owner.
    Registry().erase(handle_);
}

Window* Window::FromHandle(HWND handle) {
    auto it = Registry().find(handle);
    return it == Registry().end() ? nullptr : it->second;
}

void Window::SetParent(Window* parent) {
    if (parent_ == parent) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    backend_->Reparent();
    ApplyGeometry();
}

Window& Window::TopLevel() {
    Window* window = this;
    while (window->parent_)
        window = window->parent_;
    return *window;
}

int Window::TwipsToPixels(int twips) {
    // Rounds to nearest in the current rounding mode, which by default sends exact halves to the
    // even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / TwipsPerPixel));
}

int Window::PixelLeft() const {
    return TwipsToPixels(left_);
}
int Window::PixelTop() const {
    return TwipsToPixels(top_);
}
int Window::PixelWidth() const {
    return std::max(0, TwipsToPixels(width_));
}
int Window::PixelHeight() const {
    return std::max(0, TwipsToPixels(height_));
}

void Window::Move(int left, int top, int width, int height) {
    // Compared in pixels before the fields change: a twip change that rounds to the same pixel
    // size sends no WM_SIZE, and a move alone never does.
    const bool resized = PixelWidth() != std::max(0, TwipsToPixels(width)) ||
                         PixelHeight() != std::max(0, TwipsToPixels(height));
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // Goes through the whole procedure chain after the backend has the new geometry, with the new
    // pixel size packed into lParam.
    if (resized) SendMessage(WM_SIZE, 0, MAKELPARAM(PixelWidth(), PixelHeight()));
}

void Window::ApplyGeometry() {
    backend_->SetGeometry(PixelLeft(), PixelTop(), PixelWidth(), PixelHeight());
}

void Window::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    backend_->SetEnabled(enabled);
    SendMessage(WM_ENABLE, enabled ? 1 : 0, 0);
}

void Window::SetVisible(bool visible) {
    visible_ = visible;
    backend_->SetVisible(visible);
}

void Window::SetCanFocus(bool can) {
    canFocus_ = can;
    backend_->SetFocusable(can);
}

bool Window::SetFocus() {
    if (!canFocus_ || !enabled_) return false;
    backend_->Focus();
    return true;
}

bool Window::HasFocus() const {
    return backend_->HasFocus();
}

void Window::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    backend_->ApplyCursor();
}

void Window::SetMouseIcon(std::shared_ptr<gdi::Picture> icon) {
    mouseIcon_ = std::move(icon);
    backend_->ApplyCursor();
}

void Window::SetRegion(const gdi::Region& region) {
    // An empty region is still stored and returned by GetWindowRgn, but HasRegion reports false.
    hasRegion_ = !region.Empty();
    region_ = std::make_shared<const gdi::Region>(region);
    backend_->SetMask(region);
}

void Window::ClearRegion() {
    hasRegion_ = false;
    region_.reset();
    backend_->SetMask(gdi::Region());
}

void Window::ShowCanvas(const gdi::Canvas* canvas) {
    backend_->ShowCanvas(canvas);
}

void Window::Invalidate() {
    backend_->Update();
}

void Window::ClientToScreen(int& x, int& y) const {
    backend_->ClientToScreen(x, y);
}
void Window::ScreenToClient(int& x, int& y) const {
    backend_->ScreenToClient(x, y);
}

WndProc Window::SetWindowProc(WndProc proc) {
    // Only a link made by this window counts as a removal; a link from another window is pushed as
    // a new procedure.
    if (const ChainLink* link = proc.target<ChainLink>(); link && link->window() == handle_) {
        // The previous procedure comes back: remove the procedure it was handed out for.
        std::shared_ptr<ProcNode> above = link->above();
        // The procedure was already removed: nothing changes and an empty procedure comes back.
        if (!above) return WndProc();
        WndProc removed = above->proc;
        RemoveProc(above.get());
        return removed;
    }
    auto node = std::make_shared<ProcNode>();
    node->proc = std::move(proc);
    procs_.push_back(node);
    // With procs_ holding default, A and B, installing C returns a link for C; calling it reaches
    // B, and once B is removed, A.
    return ChainLink(handle_, node);
}

WndProc Window::GetWindowProc() {
    // The top procedure, reached through a link that stays valid however the chain changes.
    return [handle = handle_](HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
        Window* window = Window::FromHandle(handle);
        return window ? window->SendMessage(msg, wParam, lParam) : 0;
    };
}

void Window::RemoveProc(const ProcNode* node) {
    // Matching by address, and the check on proc keeps the bottom node from ever being erased.
    std::erase_if(procs_, [&](const std::shared_ptr<ProcNode>& n) { return n.get() == node && n->proc; });
}

LRESULT Window::CallBelow(const ProcNode* node, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Looked up at call time, so the link follows the chain as procedures are added or removed
    // around it.
    auto it = std::find_if(procs_.begin(), procs_.end(), [&](const auto& n) { return n.get() == node; });
    // A procedure that was removed while it ran passes its messages straight to the default one.
    if (it == procs_.end() || it == procs_.begin()) return DefWindowProc(msg, wParam, lParam);
    // A shared copy keeps the node alive while its procedure runs, even if that procedure removes
    // itself.
    std::shared_ptr<ProcNode> below = *std::prev(it);
    if (!below->proc) return DefWindowProc(msg, wParam, lParam);
    return below->proc(handle_, msg, wParam, lParam);
}

LRESULT Window::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<ProcNode> top = procs_.back();
    if (!top->proc) return DefWindowProc(msg, wParam, lParam);
    return top->proc(handle_, msg, wParam, lParam);
}

LRESULT Window::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return target_ ? target_->HandleMessage(*this, msg, wParam, lParam) : 0;
}

WndProc SetWindowProc(HWND window, WndProc proc) {
    Window* w = Window::FromHandle(window);
    return w ? w->SetWindowProc(std::move(proc)) : WndProc();
}

LRESULT CallWindowProc(const WndProc& proc, HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // An empty procedure, as returned for an already removed link, yields 0.
    return proc ? proc(window, msg, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Window::FromHandle(window);
    return w ? w->SendMessage(msg, wParam, lParam) : 0;
}

gdi::Region Window::GetWindowRgn() const {
    return region_ ? *region_ : gdi::Region();
}

} // namespace kestrin::ui
