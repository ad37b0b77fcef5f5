#include "controls/option/OptionGlyphs.h"

#include "platform/gdi/Rounding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace kestrin {
namespace {

using gdi::RGB;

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

// A shading from the upper-left pixel of its area to the lower-right one; `from` == `to` is flat.
struct Shade {
    gdi::COLORREF from;
    gdi::COLORREF to;
};

// The band either has its own shading (the amber hover band) or belongs to the interior.
struct GlyphColours {
    Shade ring;
    Shade interior;
    std::optional<Shade> band;
};

constexpr Shade Flat(gdi::COLORREF colour) {
    return {colour, colour};
}

constexpr Shade kBlueRing{RGB(0x21, 0x54, 0x81), RGB(0x23, 0x56, 0x82)};
constexpr Shade kPressedRing = Flat(RGB(0x1C, 0x51, 0x80));
constexpr Shade kBeigeRing{RGB(0xCB, 0xC9, 0xBB), RGB(0xE8, 0xE5, 0xD5)};
constexpr Shade kLightInterior{RGB(0xE0, 0xE0, 0xDB), RGB(0xFD, 0xFD, 0xFC)};
constexpr Shade kPressedInterior{RGB(0xB7, 0xB7, 0xAD), RGB(0xED, 0xEB, 0xDB)};
constexpr Shade kFlatInterior = Flat(RGB(0xF1, 0xF1, 0xEF));
constexpr Shade kAmberBand{RGB(0xFE, 0xDF, 0x9C), RGB(0xF9, 0xB9, 0x3E)};

// Indexed by GlyphLook.
constexpr std::array<GlyphColours, 4> kLooks = {{
    {kBlueRing, kLightInterior, std::nullopt},
    {kBlueRing, kFlatInterior, kAmberBand},
    {kPressedRing, kPressedInterior, std::nullopt},
    {kBeigeRing, kFlatInterior, std::nullopt},
}};

constexpr Shade kGreenDot{RGB(0x55, 0xD5, 0x51), RGB(0x13, 0x92, 0x10)};
constexpr Shade kGreyDot = Flat(RGB(0xC0, 0xBF, 0xB5));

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

gdi::COLORREF Channel(gdi::COLORREF colour, int shift) {
    return colour >> shift & 0xFF;
}

// The shading's colour at (x, y) of an area made of `zones`: linear along the diagonal, halves to even.
gdi::COLORREF ShadeAt(const Shade& shade, std::string_view zones, int x, int y) {
    const auto [lo, hi] = DiagonalExtent(zones);
    const double t = hi == lo ? 0.0 : static_cast<double>(x + y - lo) / (hi - lo);
    gdi::COLORREF colour = 0;
    for (int shift : {0, 8, 16}) {
        const double a = Channel(shade.from, shift);
        const double b = Channel(shade.to, shift);
        colour |= static_cast<gdi::COLORREF>(gdi::RoundHalfEven(a + (b - a) * t)) << shift;
    }
    return colour;
}

// Colour of pixel (x, y) of glyph picture `index`, or nothing on the transparent corners.
std::optional<gdi::COLORREF> GlyphPixel(int index, int x, int y) {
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

} // namespace

std::shared_ptr<gdi::Picture> GlyphPicture(int index) {
    gdi::Canvas colour(kGlyphSize, kGlyphSize);
    gdi::Canvas mask(kGlyphSize, kGlyphSize, RGB(255, 255, 255));
    for (int y = 0; y < kGlyphSize; ++y)
        for (int x = 0; x < kGlyphSize; ++x)
            if (const auto pixel = GlyphPixel(index, x, y)) {
                colour.SetPixel(x, y, *pixel);
                mask.SetPixel(x, y, RGB(0, 0, 0));
            }
    return std::make_shared<gdi::Picture>(gdi::Picture::FromIcon(std::move(colour), std::move(mask)));
}

} // namespace kestrin
