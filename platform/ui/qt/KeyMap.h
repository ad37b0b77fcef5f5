#pragma once

#include <QInputEvent>
#include <QKeyEvent>

namespace kestrin::ui {

// Qt keys and the host's virtual key codes and character codes.
class KeyMap {
  public:
    // The virtual key code of a Qt key; 0 for a key the host has no code for.
    static int ToVirtualKey(int qtKey);
    static int ToQtKey(int virtualKey);
    // The character code a key press produces (KeyAscii), 0 for none: control characters for
    // Ctrl + letter, Backspace 8, Enter 13, Escape 27, otherwise the typed character.
    static int CharCode(const QKeyEvent& event);
    // Shift argument of the handlers (1 Shift, 2 Ctrl, 4 Alt).
    static int ShiftState(Qt::KeyboardModifiers modifiers);

    // The modifier keys held, as the last input event left them: a Shift, Ctrl or Alt key counts
    // as held from its own key down on, and as released from its own key up on.
    static void Note(const QInputEvent& event);
    static Qt::KeyboardModifiers Held() { return held_; }

  private:
    static inline Qt::KeyboardModifiers held_;
};

} // namespace kestrin::ui
