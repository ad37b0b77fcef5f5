/*
 * Turns user-level actions into the backend driver's primitives. A click is a press and a release
 * at the same point, a key press is a down and an up, and typed text is one Click key action per
 * UTF-16 unit. Unless the caller gives a character, a key's text is derived from its virtual key
 * and Shift state. Grabs run pending events first, so the picture includes the painting that the
 * input just queued.
 */
#include "platform/ui/testing/Harness.h"

#include "platform/file/Utf8.h"
#include "platform/gdi/Png.h"
#include "platform/ui/Form.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/HostDriver.h"

#include <cctype>

namespace kestrin::ui::testing {

namespace {

using driver::KeyAction;
using driver::MouseAction;

// The text a key types: letters by the Shift state, digits and space as they are.
std::u16string KeyText(int virtualKey, int shift) {
    // With Ctrl or Alt held, a key types nothing; for example, Ctrl+'C' gives empty text.
    if (shift & (vbCtrlMask | vbAltMask)) return {};
    // Letter keys are the uppercase codes 'A'..'Z' and are lowered without Shift, so 'Q' gives
    // u"q" and Shift+'Q' gives u"Q".
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return std::u16string(1, static_cast<char16_t>((shift & vbShiftMask) ? virtualKey : virtualKey - 'A' + 'a'));
    if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
        return std::u16string(1, static_cast<char16_t>(virtualKey));
    return {};
}

} // namespace

bool Harness::ShowForm(Form& form) {
    form.Show();
    return driver::WaitShownAndActive(form.Surface());
}

bool Harness::Deactivate(Form& form) {
    return driver::ActivateAnotherWindow(form.Surface());
}

bool Harness::Activate(Form& form) {
    return driver::ActivateAndWait(form.Surface());
}

void Harness::MouseMove(Window& window, int x, int y) {
    driver::Mouse(window, x, y, MouseAction::Move, 0, 0);
}

void Harness::MouseDown(Window& window, int x, int y, int button, int shift) {
    driver::Mouse(window, x, y, MouseAction::Press, button, shift);
}

void Harness::MouseUp(Window& window, int x, int y, int button, int shift) {
    driver::Mouse(window, x, y, MouseAction::Release, button, shift);
}

void Harness::Click(Window& window, int x, int y, int button) {
    MouseDown(window, x, y, button);
    MouseUp(window, x, y, button);
}

void Harness::DoubleClick(Window& window, int x, int y) {
    Click(window, x, y);
    // The second press follows at once, so the host reports it as a double click.
    driver::Mouse(window, x, y, MouseAction::Press, vbLeftButton, 0, true);
    // The release uses the default left button, which matches the quick press before it.
    MouseUp(window, x, y);
}

void Harness::MouseOut(Window& window) {
    driver::MouseOut(window);
}

void Harness::KeyDown(Window& window, int virtualKey, int shift, char16_t character) {
    // An explicit character wins over the derived text, so keys that KeyText gives no text for,
    // such as punctuation, can still type.
    const std::u16string text = character ? std::u16string(1, character) : KeyText(virtualKey, shift);
    driver::Key(window, KeyAction::Press, virtualKey, shift, text);
}

void Harness::KeyUp(Window& window, int virtualKey, int shift) {
    // The release carries only the derived text, not a character that was passed to KeyDown.
    driver::Key(window, KeyAction::Release, virtualKey, shift, KeyText(virtualKey, shift));
}

void Harness::KeyPress(Window& window, int virtualKey, int shift, char16_t character) {
    KeyDown(window, virtualKey, shift, character);
    KeyUp(window, virtualKey, shift);
}

void Harness::Type(Window& window, std::string_view text) {
    for (const char16_t code : file::Utf8::ToUtf16(text)) {
        // Only ASCII letters and digits have their own virtual key. The code < 128 test keeps the
        // <cctype> calls within the range of unsigned char.
        const bool letter = code < 128 && std::isalpha(code);
        // For example, 'a' gives key 'A' with no Shift and 'B' gives 'B' with vbShiftMask. '7' and
        // ' ' keep their codes, and anything else goes as key 0 carrying only its text.
        const int key = letter                                              ? std::toupper(code)
                        : (code < 128 && std::isdigit(code)) || code == ' ' ? code
                                                                            : 0;
        const int shift = letter && std::isupper(code) ? vbShiftMask : 0;
        // Each UTF-16 unit is sent alone, so a character outside the BMP goes as two Click
        // actions, one per surrogate.
        driver::Key(window, KeyAction::Click, key, shift, std::u16string_view(&code, 1));
    }
}

void Harness::ProcessEvents() {
    driver::ProcessEvents();
}

gdi::Canvas Harness::Grab(Window& window) {
    // Runs pending painting first, so the picture shows the effect of the input just sent.
    ProcessEvents();
    return driver::Grab(window);
}

gdi::Canvas Harness::GrabScreen(Window& window) {
    ProcessEvents();
    return driver::GrabScreen(window);
}

bool Harness::SavePng(Window& window, const std::string& path) {
    return gdi::SavePng(Grab(window), path);
}

} // namespace kestrin::ui::testing
