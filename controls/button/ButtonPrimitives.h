#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Rect.h"
#include "platform/gdi/Rounding.h"

// The small drawing steps every bt style renderer is built from. Colours are plain RGB (0x00BBGGRR);
// callers translate system colours with TranslateColor first. Each function creates the pen or brush it
// needs, uses it and lets it go again, leaving the device context as it found it.
namespace kestrin::ButtonPrimitives {

using gdi::COLORREF;

enum GradientDirection : int {
    LeftToRight = 0,
    TopToBottom = 1,
    TopLeftToBottomRight = 2,
    BottomLeftToTopRight = 3
};

// The nearest integer, halves to the even neighbour (r(x) of the style renderers).
using gdi::RoundHalfEven;

// An OLE colour (RGB, or a system colour with the high bit set) as RGB; 0xFFFFFFFF (-1) when it names
// no colour, which callers then draw with as it stands.
COLORREF TranslateColor(std::uint32_t oleColor);

// Each channel moved by amount x 255, rounded half to even, then held to 255 (amount > 0) or to 0.
// The amount is single precision on purpose: 0.1f x 255 is just above 25.5, so 0.1 always adds 26.
COLORREF ShiftColor(COLORREF colour, float amount);

// The channel-wise average, rounded half to even.
COLORREF MidColor(COLORREF colour1, COLORREF colour2);

// The ramp DrawGradient paints, as 0x00RRGGBB pixels: n + 1 entries (n >= 0) from colour1 to colour2 where
// the step of entry i is truncated toward zero; n = 0 gives the single entry colour1 \ 2 + colour2 \ 2.
std::vector<std::uint32_t> GradientRamp(COLORREF colour1, COLORREF colour2, int n);

// A one-pixel solid line; the end point is not painted.
void DrawLine(gdi::Dc& dc, int x1, int y1, int x2, int y2, COLORREF colour);

// A one-pixel border just inside (left, top, left + width, top + height).
void DrawFrame(gdi::Dc& dc, int left, int top, int width, int height, COLORREF colour);

// A linear gradient over (x, y, width, height): left to right, top to bottom, or along one of the two
// diagonals; any other direction paints the rectangle black.
void DrawGradient(gdi::Dc& dc, int x, int y, int width, int height, COLORREF colour1, COLORREF colour2,
                  int direction);

// The four pixels one step inside each corner of a width x height surface.
void DrawCornerDots(gdi::Dc& dc, int width, int height, COLORREF colour);

// A solid fill of the rectangle, right and bottom edges excluded.
void FillRectangle(gdi::Dc& dc, COLORREF colour, const gdi::RECT& rect);

} // namespace kestrin::ButtonPrimitives
