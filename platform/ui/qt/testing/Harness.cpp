// The test harness on Qt: input goes in through Qt's own input path, pictures come from the
// widgets or the screen.
#include "platform/ui/testing/Harness.h"

#include "platform/gdi/Png.h"
#include "platform/ui/Form.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cctype>

namespace kestrin::ui::testing {

namespace {

Qt::MouseButtons gButtons;
int gTimestamp = 1000;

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

// Sends a mouse event the way the windowing system would: to the top-level window, at the
// point's position in it, with the cursor moved there first.
void Inject(Window& window, int x, int y, QEvent::Type type, Qt::MouseButton button, int shift) {
    QWidget* widget = WindowBackend::Of(window).Widget();
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (!handle) return;
    const QPoint local = widget->mapTo(top, QPoint(x, y));
    const QPoint global = top->mapToGlobal(local);
    QCursor::setPos(global);
    if (type == QEvent::MouseButtonPress) gButtons |= button;
    if (type == QEvent::MouseButtonRelease) gButtons &= ~button;
    // Events further apart than a double-click interval unless a double click is wanted.
    gTimestamp += type == QEvent::MouseButtonPress ? 1000 : 1;
    qt_handleMouseEvent(handle, local, global, gButtons, type == QEvent::MouseMove ? Qt::NoButton : button,
                        type, QtModifiers(shift), gTimestamp);
    QApplication::processEvents();
}

QWindow* TopHandle(Window& window) {
    return WindowBackend::Of(window).Widget()->window()->windowHandle();
}

// The text a key types: letters by the Shift state, digits and space as they are.
QString KeyText(Qt::Key key, int shift) {
    if (shift & (vbCtrlMask | vbAltMask)) return {};
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar((shift & vbShiftMask) ? 'A' + (key - Qt::Key_A) : 'a' + (key - Qt::Key_A)));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space) return QString(QChar(key));
    return {};
}

} // namespace

bool Harness::ShowForm(Form& form) {
    form.Show();
    QWidget* widget = WindowBackend::Of(form.Surface()).Widget();
    return QTest::qWaitForWindowExposed(widget) && QTest::qWaitForWindowActive(widget);
}

bool Harness::Deactivate(Form& form) {
    // A small window of its own takes the activation, as another program's window would.
    static QWidget* other = nullptr;
    if (!other) {
        other = new QWidget;
        other->setGeometry(WindowBackend::Of(form.Surface()).Widget()->geometry().right() + 50, 0, 20, 20);
    }
    other->show();
    other->activateWindow();
    return QTest::qWaitForWindowActive(other);
}

bool Harness::Activate(Form& form) {
    QWidget* widget = WindowBackend::Of(form.Surface()).Widget();
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}

void Harness::MouseMove(Window& window, int x, int y) {
    Inject(window, x, y, QEvent::MouseMove, Qt::NoButton, 0);
}

void Harness::MouseDown(Window& window, int x, int y, int button, int shift) {
    Inject(window, x, y, QEvent::MouseButtonPress, QtButton(button), shift);
}

void Harness::MouseUp(Window& window, int x, int y, int button, int shift) {
    Inject(window, x, y, QEvent::MouseButtonRelease, QtButton(button), shift);
}

void Harness::Click(Window& window, int x, int y, int button) {
    MouseDown(window, x, y, button);
    MouseUp(window, x, y, button);
}

void Harness::DoubleClick(Window& window, int x, int y) {
    Click(window, x, y);
    // The second press follows at once, so the host reports it as a double click.
    gTimestamp -= 1000 - 10;
    MouseDown(window, x, y);
    MouseUp(window, x, y);
}

void Harness::MouseOut(Window& window) {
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

void Harness::KeyDown(Window& window, int virtualKey, int shift, char16_t character) {
    const auto key = static_cast<Qt::Key>(KeyMap::ToQtKey(virtualKey));
    const QString text = character ? QString(QChar(character)) : KeyText(key, shift);
    QTest::sendKeyEvent(QTest::Press, TopHandle(window), key, text, QtModifiers(shift));
}

void Harness::KeyUp(Window& window, int virtualKey, int shift) {
    const auto key = static_cast<Qt::Key>(KeyMap::ToQtKey(virtualKey));
    QTest::sendKeyEvent(QTest::Release, TopHandle(window), key, KeyText(key, shift), QtModifiers(shift));
}

void Harness::KeyPress(Window& window, int virtualKey, int shift, char16_t character) {
    KeyDown(window, virtualKey, shift, character);
    KeyUp(window, virtualKey, shift);
}

void Harness::Type(Window& window, std::string_view text) {
    for (const QChar c : QtConvert::ToQString(text)) {
        const char16_t code = c.unicode();
        const bool letter = code < 128 && std::isalpha(code);
        const int key = letter                                              ? std::toupper(code)
                        : (code < 128 && std::isdigit(code)) || code == ' ' ? code
                                                                            : 0;
        const int shift = letter && std::isupper(code) ? vbShiftMask : 0;
        const auto qtKey = key ? static_cast<Qt::Key>(KeyMap::ToQtKey(key)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, TopHandle(window), qtKey, QString(c), QtModifiers(shift));
    }
}

void Harness::ProcessEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

gdi::Canvas Harness::Grab(Window& window) {
    ProcessEvents();
    return QtConvert::ToCanvas(WindowBackend::Of(window).Widget()->grab().toImage());
}

gdi::Canvas Harness::GrabScreen(Window& window) {
    ProcessEvents();
    QWidget* top = WindowBackend::Of(window).Widget()->window();
    QScreen* screen = top->screen();
    const QPoint origin = WindowBackend::Of(window).Widget()->mapToGlobal(QPoint(0, 0));
    const QSize size = WindowBackend::Of(window).Widget()->size();
    const QPixmap shot = screen->grabWindow(0, origin.x(), origin.y(), size.width(), size.height());
    return QtConvert::ToCanvas(shot.toImage());
}

bool Harness::SavePng(Window& window, const std::string& path) {
    return gdi::SavePng(Grab(window), path);
}

} // namespace kestrin::ui::testing
