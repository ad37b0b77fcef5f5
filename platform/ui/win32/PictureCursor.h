#pragma once

#include "platform/ui/win32/SystemHeaders.h"

namespace kestrin::ui {

// The system's icon (or cursor, hot spot in the middle) of a picture: an icon's mask makes its
// transparent pixels, a bitmap is opaque. nullptr for an empty picture. The caller destroys it.
HICON IconOfPicture(const gdi::Picture& picture, bool cursor);

// The system cursor a window's MousePointer shows; nullptr for vbDefault and vbCustom.
::HCURSOR CursorOfPointer(int pointer);

} // namespace kestrin::ui
