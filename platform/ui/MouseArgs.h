#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>

namespace kestrin::ui {

// The Button argument of the mouse handlers, from a mouse message (Shift is HeldShift()).

// The buttons held during a move (vbLeftButton + vbRightButton + vbMiddleButton).
std::int16_t HeldButtons(WPARAM flags);
// The one button a press, release or double click is about.
std::int16_t ButtonOf(UINT msg);

} // namespace kestrin::ui
