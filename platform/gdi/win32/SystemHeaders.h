#pragma once

// windows.h for the drawing layer's Windows backend. The layer's own headers name their types and
// helpers as GDI does (RGB, COLORREF, TEXTMETRIC, the charsets), and windows.h defines some of
// those names as macros: so they come first, here.
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Rect.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextRenderer.h"

#include <windows.h>

#undef TEXTMETRIC
