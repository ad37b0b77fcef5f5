#pragma once

#include <cstdint>
#include <optional>

namespace kestrin {

// The four looks of an option glyph. The eight pictures are indexed look + 4 for a selected option:
// 0..3 unselected normal, hover, pressed, disabled; 4..7 the same looks with the dot.
enum class GlyphLook { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

constexpr int kGlyphSize = 13;
constexpr int kGlyphCount = 8;

constexpr int GlyphIndex(bool value, GlyphLook look) {
    return static_cast<int>(look) + (value ? 4 : 0);
}

// Colour (0x00BBGGRR) of pixel (x, y) of glyph picture `index`, or nothing where the corner outside
// the circle is transparent.
std::optional<std::uint32_t> GlyphPixel(int index, int x, int y);

} // namespace kestrin
