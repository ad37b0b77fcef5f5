/*
 * Binds each Window to one Qt widget chosen by the window's kind and turns that widget's Qt events
 * into the window's messages. The constructor builds the widget and tags it with the window's
 * handle, so WindowOf can walk up from any widget to its Window. It keeps the widget hidden until
 * Reparent or SetVisible shows it. The widgets call RelayEvent, RelayKey, RelayKeyOnly and
 * PaintCanvas, which all end in Window::SendMessage. Three flags carry state between calls:
 * leaveRequested_ links RequestLeaveNotice to a later leave, paintPending_ (set by
 * InvalidateCanvas) makes the next paint send WM_PAINT first, and transientCursor_ makes the next
 * Leave restore the window's own cursor.
 */
#include "platform/ui/qt/WindowBackend.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Platform.h"
#include "platform/ui/qt/EditWidget.h"
#include "platform/ui/qt/FormWidget.h"
#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/LabelWidget.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/SurfaceWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace kestrin::ui {

namespace {

// Name of the widget property that holds the window's handle; the constructor writes it and
// WindowOf reads it.
constexpr const char* kHandleProperty = "kestrinWindow";

// Builds a mouse message's wParam from the held buttons plus Shift and Ctrl; Alt has no bit here.
// Left held with Ctrl gives MK_LBUTTON | MK_CONTROL.
WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// The message of a press, release or double click of one button; 0 for other buttons.
UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button) {
    // Counts on each button's down, up and double-click messages being three consecutive values,
    // in left, right, middle order. A right release gives row 1, first = WM_LBUTTONDOWN + 3, and
    // the result first + 1.
    const int row = button == Qt::LeftButton     ? 0
                    : button == Qt::RightButton  ? 1
                    : button == Qt::MiddleButton ? 2
                                                 : -1;
    // Other buttons give 0, and RelayMouse then sends no message for them.
    if (row < 0) return 0;
    const UINT first = WM_LBUTTONDOWN + static_cast<UINT>(row) * 3;
    switch (type) {
    case QEvent::MouseButtonPress:
        return first;
    case QEvent::MouseButtonRelease:
        return first + 1;
    case QEvent::MouseButtonDblClick:
        return first + 2;
    default:
        return 0;
    }
}

} // namespace

WindowBackend::WindowBackend(Window& window) : window_(window) {
    widget_ = CreateWidget();
    // The handle is stored as a qlonglong, so WindowOf can cast it back to HWND.
    widget_->setProperty(kHandleProperty, QVariant::fromValue(static_cast<qlonglong>(window.hWnd())));
    widget_->setVisible(false);
}

WindowBackend::~WindowBackend() {
    // widget_ is a QPointer, so this is null, and deletes nothing, when Qt has already destroyed
    // the widget, for instance with its parent.
    delete widget_.data();
}

std::unique_ptr<WindowHost> CreateWindowHost(Window& window) {
    return std::make_unique<WindowBackend>(window);
}

// A text box's edits reach changed_, and a surface starts without focus until SetFocusable changes
// that. Surface, and any kind not listed, falls through to a SurfaceWidget.
QWidget* WindowBackend::CreateWidget() {
    switch (window_.Kind()) {
    case WindowKind::Form:
        return new FormWidget(*this);
    case WindowKind::TextBox: {
        auto* edit = new EditWidget(*this, nullptr);
        QObject::connect(edit, &QLineEdit::textChanged, [this] {
            // The call goes through a copy, so the handler may replace itself through
            // SetChangeHandler while it runs. An empty handler is skipped.
            if (auto changed = changed_) changed();
        });
        return edit;
    }
    case WindowKind::Label:
        return new LabelWidget(*this, nullptr);
    case WindowKind::Surface:
        break;
    }
    auto* surface = new SurfaceWidget(*this, nullptr);
    surface->setFocusPolicy(Qt::NoFocus);
    return surface;
}

Window* WindowBackend::WindowOf(const QWidget* widget) {
    // An inner part of a composite widget carries no property, so the walk goes up to the nearest
    // tagged ancestor.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant handle = widget->property(kHandleProperty);
        if (handle.isValid()) return Window::FromHandle(static_cast<HWND>(handle.toLongLong()));
    }
    return nullptr;
}

void WindowBackend::Reparent() {
    Window* parent = window_.Parent();
    // Forms stay top-level and keep their parentless widget.
    if (window_.Kind() == WindowKind::Form) return;
    widget_->setParent(parent ? Of(*parent).Widget() : nullptr);
    // setParent hides a widget, so visibility is applied again afterwards. A window with no parent
    // stays hidden, because a parentless widget would appear as a window of its own.
    widget_->setVisible(parent && window_.Visible());
}

void WindowBackend::SetGeometry(int x, int y, int width, int height) {
    if (window_.Kind() == WindowKind::Form) {
        widget_->setFixedSize(width, height);
        // A form gets a fixed size; position (0, 0) leaves placement to the window system.
        if (x != 0 || y != 0) widget_->move(x, y);
        return;
    }
    widget_->setGeometry(x, y, width, height);
}

void WindowBackend::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void WindowBackend::SetVisible(bool visible) {
    // A parentless child stays hidden for the same reason as in Reparent, which shows it later
    // from window_.Visible().
    if (window_.Kind() != WindowKind::Form && !window_.Parent()) return;
    widget_->setVisible(visible);
}

void WindowBackend::SetFocusable(bool focusable) {
    widget_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

void WindowBackend::Focus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool WindowBackend::HasFocus() const {
    return widget_->hasFocus();
}

bool WindowBackend::Shown() const {
    return widget_->isVisible();
}

void WindowBackend::GrabMouse() {
    widget_->grabMouse();
}

void WindowBackend::ReleaseMouse() {
    widget_->releaseMouse();
}

void WindowBackend::ApplyCursor() {
    transientCursor_ = false;
    const int pointer = window_.MousePointer();
    // A custom pointer with a non-empty icon uses that icon. Default, or custom without a usable
    // icon, inherits the parent's cursor. Any other number maps to a standard shape.
    if (pointer == vbCustom && window_.MouseIcon() && !window_.MouseIcon()->Image.Empty()) {
        widget_->setCursor(QtConvert::ToCursor(*window_.MouseIcon()));
    } else if (pointer == vbDefault || pointer == vbCustom) {
        widget_->unsetCursor();
    } else {
        widget_->setCursor(QtConvert::ToCursorShape(pointer));
    }
}

void WindowBackend::SetTransientCursor(int cursorId) {
    transientCursor_ = true;
    // Lasts only until the mouse leaves, because the Leave case in RelayEvent calls ApplyCursor.
    widget_->setCursor(QtConvert::ToCursorShape(cursorId));
}

void WindowBackend::SetMask(const gdi::Region& region) {
    // An empty region means no mask, so the whole widget shows rather than none of it.
    if (region.Empty())
        widget_->clearMask();
    else
        widget_->setMask(QtConvert::ToQRegion(region));
}

void WindowBackend::ShowCanvas(const gdi::Canvas* canvas) {
    // The canvas is only pointed to, not owned, and must stay alive while shown, since PaintCanvas
    // draws from it.
    canvas_ = canvas;
    widget_->update();
}

void WindowBackend::Update() {
    widget_->update();
}

void WindowBackend::ClientToScreen(int& x, int& y) const {
    const QPoint p = widget_->mapToGlobal(QPoint(x, y));
    x = p.x();
    y = p.y();
}

void WindowBackend::ScreenToClient(int& x, int& y) const {
    const QPoint p = widget_->mapFromGlobal(QPoint(x, y));
    x = p.x();
    y = p.y();
}

void WindowBackend::RequestLeaveNotice() {
    leaveRequested_ = true;
    if (widget_->underMouse()) return;
    // The mouse is elsewhere already: the notice follows at once, as a posted message.
    QTimer::singleShot(0, [handle = window_.hWnd()] {
        if (Window* window = Window::FromHandle(handle)) Of(*window).RelayEvent(nullptr);
    });
}

bool WindowBackend::RelayEvent(QEvent* event) {
    // A null event is the posted leave check from RequestLeaveNotice.
    if (!event) {
        if (leaveRequested_ && !widget_->underMouse()) {
            leaveRequested_ = false;
            window_.SendMessage(WM_MOUSELEAVE, 0, 0);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        RelayMouse(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Leave:
        if (transientCursor_) ApplyCursor();
        if (leaveRequested_) {
            leaveRequested_ = false;
            window_.SendMessage(WM_MOUSELEAVE, 0, 0);
        }
        break;
    case QEvent::FocusIn:
        window_.SendMessage(WM_SETFOCUS, 0, 0);
        break;
    case QEvent::FocusOut:
        window_.SendMessage(WM_KILLFOCUS, 0, 0);
        break;
    default:
        break;
    }
    return false;
}

void WindowBackend::RelayMouse(QMouseEvent* event) {
    KeyMap::Note(*event);
    const QPoint pos = event->position().toPoint();
    // MAKELPARAM packs x in the low word and y in the high word: (10, 20) gives 20 << 16 | 10.
    const LPARAM lParam = MAKELPARAM(pos.x(), pos.y());
    const WPARAM flags = MouseFlags(event->buttons(), event->modifiers());
    const UINT msg =
        event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event->type(), event->button());
    if (msg) window_.SendMessage(msg, flags, lParam);
    // Once a release leaves no button held, any mouse capture still set is released.
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton && GetCapture() != 0)
        ReleaseCapture();
}

void WindowBackend::RelayKeyOnly(QKeyEvent* event, bool down) {
    // Auto-repeat releases are dropped, so a held key sends repeated downs and a single up. Keys
    // with no virtual key (vk 0) send nothing.
    if (!down && event->isAutoRepeat()) return;
    KeyMap::Note(*event);
    const int vk = KeyMap::ToVirtualKey(event->key());
    if (vk == 0) return;
    const bool alt = event->modifiers() & Qt::AltModifier;
    const UINT msg = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    // lParam: repeat count 1, bit 29 with Alt, bit 31 for a release.
    const LPARAM lParam = 1 | (alt ? (1L << 29) : 0) | (down ? 0 : (1L << 31));
    window_.SendMessage(msg, static_cast<WPARAM>(vk), lParam);
}

void WindowBackend::RelayKey(QKeyEvent* event, bool down) {
    RelayKeyOnly(event, down);
    if (!down) return;
    const bool alt = event->modifiers() & Qt::AltModifier;
    int code = KeyMap::CharCode(*event);
    // With Alt, letters give lowercase whatever the Shift state, so Alt+Shift+F sends WM_SYSCHAR
    // 'f'. Digits give '0' to '9', and a code of 0 sends no character message.
    if (alt && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        code = 'a' + (event->key() - Qt::Key_A);
    if (alt && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) code = event->key();
    if (code) window_.SendMessage(alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(code), 1);
}

void WindowBackend::PaintCanvas(QPainter& painter) {
    // paintPending_ starts true, so the first paint always runs WM_PAINT, letting the window fill
    // its canvas before it is drawn.
    if (paintPending_) {
        paintPending_ = false;
        window_.SendMessage(WM_PAINT, 0, 0);
    }
    // With no canvas, or an empty one, the widget is filled with its palette's window colour
    // instead.
    if (canvas_ && !canvas_->Empty())
        painter.drawImage(0, 0, QtConvert::View(*canvas_));
    else
        painter.fillRect(widget_->rect(), widget_->palette().window());
}

} // namespace kestrin::ui
