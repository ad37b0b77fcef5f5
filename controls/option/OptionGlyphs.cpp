#include "controls/option/OptionGlyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace kestrin {
namespace {

// Where each pixel of a glyph lies: '.' outside the circle (transparent), 'R' the ring, 'B' the
// two-pixel band just inside the ring, 'I' the rest of the interior, 'D' the dot of a selected option.
constexpr std::array<std::string_view, kGlyphSize> kZones = {
    "....RRRRR....", //
    "..RRBBBBBRR..", //
    ".RBBBBBBBBBR.", //
    ".RBBIIIIIBBR.", //
    "RBBIIDDDIIBBR", //
    "RBBIDDDDDIBBR", //
    "RBBIDDDDDIBBR", //
    "RBBIDDDDDIBBR", //
    "RBBIIDDDIIBBR", //
    ".RBBIIIIIBBR.", //
    ".RBBBBBBBBBR.", //
    "..RRBBBBBRR..", //
    "....RRRRR....", //
};

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b) << 16;
}

// A shading from the upper-left pixel of its area to the lower-right one; `from` == `to` is flat.
struct Shade {
    std::uint32_t from;
    std::uint32_t to;
};

// The band either has its own shading (the amber hover band) or belongs to the interior.
struct GlyphColours {
    Shade ring;
    Shade interior;
    std::optional<Shade> band;
};

constexpr Shade Flat(std::uint32_t colour) {
    return {colour, colour};
}

constexpr Shade kBlueRing{Rgb(0x21, 0x54, 0x81), Rgb(0x23, 0x56, 0x82)};
constexpr Shade kPressedRing = Flat(Rgb(0x1C, 0x51, 0x80));
constexpr Shade kBeigeRing{Rgb(0xCB, 0xC9, 0xBB), Rgb(0xE8, 0xE5, 0xD5)};
constexpr Shade kLightInterior{Rgb(0xE0, 0xE0, 0xDB), Rgb(0xFD, 0xFD, 0xFC)};
constexpr Shade kPressedInterior{Rgb(0xB7, 0xB7, 0xAD), Rgb(0xED, 0xEB, 0xDB)};
constexpr Shade kFlatInterior = Flat(Rgb(0xF1, 0xF1, 0xEF));
constexpr Shade kAmberBand{Rgb(0xFE, 0xDF, 0x9C), Rgb(0xF9, 0xB9, 0x3E)};

// Indexed by GlyphLook.
constexpr std::array<GlyphColours, 4> kLooks = {{
    {kBlueRing, kLightInterior, std::nullopt},
    {kBlueRing, kFlatInterior, kAmberBand},
    {kPressedRing, kPressedInterior, std::nullopt},
    {kBeigeRing, kFlatInterior, std::nullopt},
}};

constexpr Shade kGreenDot{Rgb(0x55, 0xD5, 0x51), Rgb(0x13, 0x92, 0x10)};
constexpr Shade kGreyDot = Flat(Rgb(0xC0, 0xBF, 0xB5));

char ZoneAt(int x, int y) {
    return kZones[y][x];
}

// The diagonal extent (smallest and largest x + y) of the pixels whose zone is in `zones`.
std::array<int, 2> DiagonalExtent(std::string_view zones) {
    std::array<int, 2> extent{2 * kGlyphSize, -1};
    for (int y = 0; y < kGlyphSize; ++y)
        for (int x = 0; x < kGlyphSize; ++x)
            if (zones.find(ZoneAt(x, y)) != std::string_view::npos) {
                extent[0] = std::min(extent[0], x + y);
                extent[1] = std::max(extent[1], x + y);
            }
    return extent;
}

std::uint32_t Channel(std::uint32_t colour, int shift) {
    return colour >> shift & 0xFF;
}

// The shading's colour at (x, y) of an area made of `zones`: linear along the diagonal, halves to even.
std::uint32_t ShadeAt(const Shade& shade, std::string_view zones, int x, int y) {
    const auto [lo, hi] = DiagonalExtent(zones);
    const double t = hi == lo ? 0.0 : static_cast<double>(x + y - lo) / (hi - lo);
    std::uint32_t colour = 0;
    for (int shift : {0, 8, 16}) {
        const double a = Channel(shade.from, shift);
        const double b = Channel(shade.to, shift);
        colour |= static_cast<std::uint32_t>(std::nearbyint(a + (b - a) * t)) << shift;
    }
    return colour;
}

} // namespace

std::optional<std::uint32_t> GlyphPixel(int index, int x, int y) {
    if (index < 0 || index >= kGlyphCount || x < 0 || y < 0 || x >= kGlyphSize || y >= kGlyphSize)
        return std::nullopt;
    const GlyphLook look = static_cast<GlyphLook>(index % 4);
    const bool selected = index >= 4;
    const GlyphColours& colours = kLooks[index % 4];
    const std::string_view interior = colours.band ? "ID" : "BID";
    switch (char zone = ZoneAt(x, y)) {
    case '.':
        return std::nullopt;
    case 'R':
        return ShadeAt(colours.ring, "R", x, y);
    case 'D':
        if (selected) return ShadeAt(look == GlyphLook::Disabled ? kGreyDot : kGreenDot, "D", x, y);
        [[fallthrough]];
    default:
        if (zone == 'B' && colours.band) return ShadeAt(*colours.band, "B", x, y);
        return ShadeAt(colours.interior, interior, x, y);
    }
}

} // namespace kestrin
