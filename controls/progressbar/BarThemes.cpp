#include "controls/progressbar/BarThemes.h"

#include "platform/gdi/Color.h"

namespace kestrin::progressbar {

namespace {

// The painted colours of one theme, in palette order: background band 1 start and end, background
// band 2 start and end, fill band 1 start and end, fill band 2 start and end, outline.
using ThemeColours = std::array<Colour, 9>;

using gdi::Hex;

// Themes 1..9; Custom (10) is worked out from the two custom colours.
// clang-format off
constexpr std::array<ThemeColours, 9> kFixedThemes = {{
    // Amber
    {Hex(0xF8F6F2), Hex(0xE9E3D3), Hex(0xE2D7B6), Hex(0xEFE9D7), Hex(0xFBF4DF), Hex(0xEFD585), Hex(0xCBA639), Hex(0xEDE0BB), Hex(0xCCA83E)},
    // Olive
    {Hex(0xF7F8F2), Hex(0xE7E9D3), Hex(0xDEE2B6), Hex(0xEDEFD7), Hex(0xF9FBDF), Hex(0xE6EF85), Hex(0xBECB39), Hex(0xE9EDBB), Hex(0xC0CC3E)},
    // Green
    {Hex(0xF2F8F3), Hex(0xD3E9D5), Hex(0xB6E2BA), Hex(0xD7EFD9), Hex(0xDFFBE1), Hex(0x85EF8E), Hex(0x39CB46), Hex(0xBBEDBF), Hex(0x3ECC4A)},
    // Teal
    {Hex(0xF2F8F7), Hex(0xD3E9E7), Hex(0xB6E2DE), Hex(0xD7EFED), Hex(0xDFFBF9), Hex(0x85EFE6), Hex(0x39CBBE), Hex(0xBBEDE9), Hex(0x3ECCC0)},
    // Indigo
    {Hex(0xF3F2F8), Hex(0xD5D3E9), Hex(0xBAB6E2), Hex(0xD9D7EF), Hex(0xE1DFFB), Hex(0x8E85EF), Hex(0x4639CB), Hex(0xBFBBED), Hex(0x4A3ECC)},
    // Magenta
    {Hex(0xF8F2F7), Hex(0xE9D3E7), Hex(0xE2B6DE), Hex(0xEFD7ED), Hex(0xFBDFF9), Hex(0xEF85E6), Hex(0xCB39BE), Hex(0xEDBBE9), Hex(0xCC3EC0)},
    // Red
    {Hex(0xF8F2F2), Hex(0xE9D3D3), Hex(0xE2B6B6), Hex(0xEFD7D7), Hex(0xFBDFDF), Hex(0xEF8585), Hex(0xCB3939), Hex(0xEDBBBB), Hex(0xCC3E3E)},
    // SkyBlue
    {Hex(0xFAFDFE), Hex(0xE4F3FC), Hex(0xC7E6F9), Hex(0xEDF7FD), Hex(0xE1F7FF), Hex(0x43D0FF), Hex(0x3F70E9), Hex(0x3FE2F6), Hex(0x178BD3)},
    // BrightGreen
    {Hex(0xE7F3E8), Hex(0xE1DBE1), Hex(0xB3BDB3), Hex(0xE2EEE2), Hex(0xDFFBDF), Hex(0x6CFF6C), Hex(0x1AE41A), Hex(0xD9F4D9), Hex(0xBCB8BC)},
}};
// clang-format on

// Custom keeps the fixed themes' pattern: a light band fading down, then the base colour rising
// towards a lighter one, background from custom2 and fill from custom1.
ThemeColours CustomTheme(Colour custom1, Colour custom2) {
    return {Lighten(custom2, 180),
            Lighten(custom2, 50),
            custom2,
            Lighten(custom2, 80),
            Lighten(custom1, 180),
            Lighten(custom1, 50),
            custom1,
            Lighten(custom1, 80),
            custom1};
}

} // namespace

bool FillThemePalette(int theme, Colour custom1, Colour custom2, Palette& palette) {
    if (theme < Amber || theme > Custom) return false;
    const ThemeColours colours =
        theme == Custom ? CustomTheme(custom1, custom2) : kFixedThemes[static_cast<std::size_t>(theme - 1)];
    for (std::size_t i = 0; i < colours.size(); ++i) {
        palette[2 * i] = colours[i];
        if (2 * i + 1 < palette.size()) palette[2 * i + 1] = colours[i];
    }
    return true;
}

} // namespace kestrin::progressbar
