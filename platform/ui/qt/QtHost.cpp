// The host's services that need no window of their own, on Qt: the application and its event
// loop, the cursor, the window under a point, focus, the mouse grab and the keys.

#include "platform/gdi/Font.h"
#include "platform/ui/Host.h"
#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/Translations.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace kestrin::ui::host {

namespace {

// Holds the QApplication that CreateApplication made, so DestroyApplication can delete it; it
// stays null when the instance came from elsewhere.
std::unique_ptr<QApplication>& OwnedApp() {
    static std::unique_ptr<QApplication> app;
    return app;
}

} // namespace

bool HasApplication() {
    return QApplication::instance() != nullptr;
}

bool CreateApplication(int& argc, char** argv) {
    // An existing QApplication is left alone and false is returned. argc is taken by reference
    // because QApplication keeps referring to it, so it must outlive the application.
    if (QApplication::instance()) return false;
    OwnedApp() = std::make_unique<QApplication>(argc, argv);
    return true;
}

void DestroyApplication() {
    // Only the instance made by CreateApplication is destroyed; any other is untouched.
    OwnedApp().reset();
}

void PrepareApplication() {
    // The program's font names its Song face by its Chinese and English names.
    QFont::insertSubstitution(QStringLiteral("宋体"), QString::fromLatin1(gdi::kSongFamily));
    QFont::insertSubstitution(QStringLiteral("SimSun"), QString::fromLatin1(gdi::kSongFamily));
    // Closing the last window does not end the event loop, so ending it is left to ExitEventLoop
    // or RequestQuit.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseTranslations();
}

int RunEventLoop() {
    // Blocks until ExitEventLoop or RequestQuit and returns the code they gave; RequestQuit gives
    // 0.
    return QApplication::exec();
}

void ExitEventLoop(int exitCode) {
    QApplication::exit(exitCode);
}

void RequestQuit() {
    QApplication::quit();
}

void ProcessEvents() {
    // Runs the events waiting now and returns without sleeping for more.
    QApplication::processEvents(QEventLoop::AllEvents);
}

void CursorPos(int& x, int& y) {
    const QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}

Window* WindowAt(int x, int y) {
    // Coordinates are global screen pixels, the same ones CursorPos reports.
    return WindowBackend::WindowOf(QApplication::widgetAt(x, y));
}

Window* FocusWindow() {
    return WindowBackend::WindowOf(QApplication::focusWidget());
}

Window* ActiveWindow() {
    return WindowBackend::WindowOf(QApplication::activeWindow());
}

Window* MouseGrabber() {
    return WindowBackend::WindowOf(QWidget::mouseGrabber());
}

bool MouseButtonHeld() {
    return QApplication::mouseButtons() != Qt::NoButton;
}

int HeldShift() {
    // Reads the modifiers KeyMap::Note last recorded, not Qt's live keyboard state, as a 1/2/4
    // mask.
    return KeyMap::ShiftState(KeyMap::Held());
}

void PressKey(int virtualKey, bool shift, std::u16string_view text) {
    QWidget* target = QApplication::focusWidget();
    // With nothing focused, the key is dropped.
    if (!target) return;
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QString qtext = QString::fromStdU16String(std::u16string(text));
    // A virtual key with no Qt equivalent becomes key 0, but the text still goes with it.
    const int key = KeyMap::ToQtKey(virtualKey);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, qtext);
    // The press and then the release are delivered synchronously to the focus widget, so its
    // handlers have run by the time PressKey returns.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, qtext);
    QApplication::sendEvent(target, &release);
}

} // namespace kestrin::ui::host
