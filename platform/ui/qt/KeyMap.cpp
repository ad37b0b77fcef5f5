/*
 * Translates between Qt key events and the host's key vocabulary. It covers virtual key codes both
 * ways, the character code a press yields, the Shift argument bitmask, and a running record of
 * which modifier keys are held. Letters and digits share codes on both sides, and F1–F12 are
 * computed by offset. Every other key goes through kNamedKeys in order, so the first matching pair
 * wins. Note must see each input event for Held to stay current.
 */
#include "platform/ui/qt/KeyMap.h"

#include "platform/ui/Messages.h"

#include <array>
#include <utility>

namespace kestrin::ui {

namespace {

// Some Qt keys share a virtual key (Tab and Backtab, Return and Enter). ToQtKey returns the first
// one listed, so VK_TAB maps back to Qt::Key_Tab and VK_RETURN to Qt::Key_Return. The F1 and F12
// entries are never reached, because both lookups handle the whole F range first.
constexpr std::array<std::pair<int, int>, 22> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_F1, VK_F1},
    {Qt::Key_F12, VK_F1 + 11},
}};

} // namespace

int KeyMap::ToVirtualKey(int qtKey) {
    // Qt's values for A–Z and 0–9 equal their ASCII codes, which are also the virtual key codes,
    // so they pass through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    for (auto [qt, vk] : kNamedKeys)
        if (qt == qtKey) return vk;
    return 0;
}

int KeyMap::ToQtKey(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12) return Qt::Key_F1 + (virtualKey - VK_F1);
    for (auto [qt, vk] : kNamedKeys)
        if (vk == virtualKey) return qt;
    return 0;
}

int KeyMap::CharCode(const QKeyEvent& event) {
    const int key = event.key();
    // Ctrl+letter gives the control character whatever text Qt attached: Ctrl+A is 1, Ctrl+C is 3,
    // Ctrl+Z is 26.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    // Any other Ctrl combination produces no character. Only the first UTF-16 unit of the text
    // counts.
    if (text.isEmpty() || (event.modifiers() & Qt::ControlModifier)) return 0;
    const char16_t c = text.at(0).unicode();
    // A DEL (127) in the text yields 0, the same result as the Delete case above.
    return c == 127 ? 0 : c;
}

int KeyMap::ShiftState(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? vbShiftMask : 0) |
           ((modifiers & Qt::ControlModifier) ? vbCtrlMask : 0) |
           ((modifiers & Qt::AltModifier) ? vbAltMask : 0);
}

void KeyMap::Note(const QInputEvent& event) {
    Qt::KeyboardModifiers held = event.modifiers();
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        const Qt::KeyboardModifier own = key == Qt::Key_Shift     ? Qt::ShiftModifier
                                         : key == Qt::Key_Control ? Qt::ControlModifier
                                         : key == Qt::Key_Alt     ? Qt::AltModifier
                                                                  : Qt::NoModifier;
        // The modifier key's own bit is forced on for its press and off for its release, whatever
        // event.modifiers() says. For other keys own is NoModifier, and setFlag leaves held
        // unchanged.
        held.setFlag(own, event.type() == QEvent::KeyPress);
    }
    // Other modifier bits are dropped, so Held only ever contains Shift, Ctrl and Alt.
    held_ = held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace kestrin::ui
