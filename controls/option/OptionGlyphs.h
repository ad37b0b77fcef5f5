#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/Picture.h"

namespace kestrin {

// The four looks of an option glyph. The eight pictures are indexed look + 4 for a selected option:
// 0..3 unselected normal, hover, pressed, disabled; 4..7 the same looks with the dot.
enum class GlyphLook { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

constexpr int kGlyphSize = 13;
constexpr int kGlyphCount = 8;

constexpr int GlyphIndex(bool value, GlyphLook look) {
    return static_cast<int>(look) + (value ? 4 : 0);
}

// Glyph picture `index` as an icon: the colour image and a mask that is white on the corners.
std::shared_ptr<gdi::Picture> GlyphPicture(int index);

} // namespace kestrin
