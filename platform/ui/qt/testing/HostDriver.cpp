// The test harness's driver on Qt: input goes in through Qt's own input path, pictures come from
// the widgets or the screen.
#include "platform/ui/testing/HostDriver.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>

namespace kestrin::ui::testing::driver {

namespace {

// Buttons held across calls, since each injected event carries the full button state. The
// timestamp only grows, spacing events apart in time.
Qt::MouseButtons gButtons;
int gTimestamp = 1000;

QWidget* WidgetOf(const Window& window) {
    return WindowBackend::Of(window).Widget();
}

// Any value other than right or middle maps to the left button.
Qt::MouseButton QtButton(int button) {
    return button == vbRightButton    ? Qt::RightButton
           : button == vbMiddleButton ? Qt::MiddleButton
                                      : Qt::LeftButton;
}

Qt::KeyboardModifiers QtModifiers(int shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift & vbShiftMask) modifiers |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) modifiers |= Qt::ControlModifier;
    if (shift & vbAltMask) modifiers |= Qt::AltModifier;
    return modifiers;
}

QWindow* TopHandle(Window& window) {
    return WidgetOf(window)->window()->windowHandle();
}

} // namespace

// False when the widget is not exposed, or not active, within QTest's wait.
bool WaitShownAndActive(Window& form) {
    QWidget* widget = WidgetOf(form);
    return QTest::qWaitForWindowExposed(widget) && QTest::qWaitForWindowActive(widget);
}

bool ActivateAnotherWindow(Window& form) {
    // One helper window, made on the first call and reused later, placed 50 px right of the form.
    // Activating it takes activation from the form.
    static QWidget* other = nullptr;
    if (!other) {
        other = new QWidget;
        other->setGeometry(WidgetOf(form)->geometry().right() + 50, 0, 20, 20);
    }
    other->show();
    other->activateWindow();
    return QTest::qWaitForWindowActive(other);
}

bool ActivateAndWait(Window& form) {
    QWidget* widget = WidgetOf(form);
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}

// Sent the way the windowing system would: to the top-level window, at the point's position in
// it, with the cursor moved there first.
void Mouse(Window& window, int x, int y, MouseAction action, int button, int shift, bool quick) {
    QWidget* widget = WidgetOf(window);
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    // Without a native top-level window no event is sent.
    if (!handle) return;
    const QEvent::Type type = action == MouseAction::Press     ? QEvent::MouseButtonPress
                              : action == MouseAction::Release ? QEvent::MouseButtonRelease
                                                               : QEvent::MouseMove;
    const Qt::MouseButton qtButton = action == MouseAction::Move ? Qt::NoButton : QtButton(button);
    // The point in the widget's coordinates becomes a point in the top-level window, as the window
    // system delivers it.
    const QPoint local = widget->mapTo(top, QPoint(x, y));
    const QPoint global = top->mapToGlobal(local);
    QCursor::setPos(global);
    if (type == QEvent::MouseButtonPress) gButtons |= qtButton;
    if (type == QEvent::MouseButtonRelease) gButtons &= ~qtButton;
    // Presses are 1000 ms apart unless quick, where a 10 ms gap lets Qt report a double click. In
    // press, release, quick press, the second press comes 11 ms after the first.
    gTimestamp += type != QEvent::MouseButtonPress ? 1 : quick ? 10 : 1000;
    qt_handleMouseEvent(handle, local, global, gButtons, type == QEvent::MouseMove ? Qt::NoButton : qtButton,
                        type, QtModifiers(shift), gTimestamp);
    QApplication::processEvents();
}

void MouseOut(Window& window) {
    QWindow* handle = TopHandle(window);
    if (!handle) return;
    // A corner of the screen the form does not cover (a real screen clamps points beyond it).
    const QRect screen = handle->screen()->geometry();
    const QPoint away =
        handle->geometry().contains(screen.bottomRight()) ? screen.topLeft() : screen.bottomRight();
    QCursor::setPos(away);
    // The top-level window hands the leave on to the widgets the mouse was in.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(handle, &leave);
    QApplication::processEvents();
}

void Key(Window& window, KeyAction action, int virtualKey, int shift, std::u16string_view text) {
    // A virtual key of 0 sends Key_unknown carrying only the text. Click sends a press and then a
    // release.
    const auto key = virtualKey ? static_cast<Qt::Key>(KeyMap::ToQtKey(virtualKey)) : Qt::Key_unknown;
    const QTest::KeyAction qtAction = action == KeyAction::Press     ? QTest::Press
                                      : action == KeyAction::Release ? QTest::Release
                                                                     : QTest::Click;
    QTest::sendKeyEvent(qtAction, TopHandle(window), key, QString::fromStdU16String(std::u16string(text)),
                        QtModifiers(shift));
}

void ProcessEvents() {
    // Posted events are delivered first, then pending events are processed.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

gdi::Canvas Grab(Window& window) {
    // Renders the widget itself, so windows lying over it do not appear.
    return QtConvert::ToCanvas(WidgetOf(window)->grab().toImage());
}

// Copies the screen area at the widget's position and size, so it shows what is actually on
// screen, including anything covering the widget.
gdi::Canvas GrabScreen(Window& window) {
    QWidget* widget = WidgetOf(window);
    QScreen* screen = widget->window()->screen();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QSize size = widget->size();
    const QPixmap shot = screen->grabWindow(0, origin.x(), origin.y(), size.width(), size.height());
    return QtConvert::ToCanvas(shot.toImage());
}

} // namespace kestrin::ui::testing::driver
