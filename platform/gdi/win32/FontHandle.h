#pragma once

#include "platform/gdi/win32/SystemHeaders.h"

namespace kestrin::gdi {

// The GDI font of a Font: its face by name (宋体 is the system's own SimSun), the em's height in
// pixels at 96 dpi (9 pt = 12 px), its styles and charset, drawn without antialiasing. The caller
// deletes it.
HFONT CreateFontHandle(const Font& font);

} // namespace kestrin::gdi
