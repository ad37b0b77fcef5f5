#pragma once

#include <optional>
#include <string_view>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Region.h"

// The canvas's text and image services come from the system: glyphs here, image files in Png.h.
// Each system has one backend folder that implements both (platform/gdi/qt today, built as
// kestrin_gdi_qt), chosen at link time; this library itself includes no system header. Layout
// (lines, alignment, "&" prefixes, background boxes) is Dc's own, so every backend places text
// alike.
namespace kestrin::gdi {

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// A font's glyphs, measured and drawn by the system's font engine. Text is UTF-8. The backend
// may need its application object first (see its own notes); without one it throws
// std::logic_error.
class TextRenderer {
  public:
    static TEXTMETRIC Metrics(const Font& font);
    // The advance width of the text in pixels.
    static int Width(const Font& font, std::string_view text);
    // Draws the glyphs in `color`, the pen starting at x on the baseline y, with nothing behind
    // them; only pixels inside `clip` (the whole canvas when there is none) change.
    static void Draw(Canvas& canvas, const std::optional<Region>& clip, const Font& font, int x, int baseline,
                     std::string_view text, COLORREF color);
};

} // namespace kestrin::gdi
