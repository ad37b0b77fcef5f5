/*
 * Turns the button bits and message numbers of mouse messages into the Button argument values that
 * the handlers take.
 */
#include "platform/ui/MouseArgs.h"

namespace kestrin::ui {

std::int16_t HeldButtons(WPARAM flags) {
    return static_cast<std::int16_t>(((flags & MK_LBUTTON) ? vbLeftButton : 0) |
                                     ((flags & MK_RBUTTON) ? vbRightButton : 0) |
                                     ((flags & MK_MBUTTON) ? vbMiddleButton : 0));
}

// Any message other than the left and right ones, including each middle-button message, answers
// vbMiddleButton.
std::int16_t ButtonOf(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return vbLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return vbRightButton;
    default:
        return vbMiddleButton;
    }
}

} // namespace kestrin::ui
