#include "controls/option/OptionGlyphs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kestrin {
namespace {

constexpr std::uint32_t Hex(std::uint32_t rrggbb) {
    return (rrggbb >> 16 & 0xFF) | (rrggbb & 0xFF00) | (rrggbb & 0xFF) << 16;
}

struct GlyphPoint {
    int index;
    int x, y;
    std::optional<std::uint32_t> colour; // nothing: transparent
    const char* what;
};

// Upper-left and lower-right ends of each shading, and the flat areas.
const std::vector<GlyphPoint> kGlyphPoints = {
    {0, 2, 1, Hex(0x215481), "normal ring, upper left"},
    {0, 10, 11, Hex(0x235682), "normal ring, lower right"},
    {0, 2, 2, Hex(0xE0E0DB), "normal interior, upper left"},
    {0, 10, 10, Hex(0xFDFDFC), "normal interior, lower right"},
    {1, 2, 1, Hex(0x215481), "hover ring, upper left"},
    {1, 2, 2, Hex(0xFEDF9C), "hover band, upper left"},
    {1, 10, 10, Hex(0xF9B93E), "hover band, lower right"},
    {1, 3, 2, Hex(0xFEDD96), "hover band, second pixel"},
    {1, 4, 3, Hex(0xF1F1EF), "hover interior"},
    {1, 6, 6, Hex(0xF1F1EF), "hover interior, centre"},
    {2, 6, 0, Hex(0x1C5180), "pressed ring, top"},
    {2, 10, 11, Hex(0x1C5180), "pressed ring, lower right"},
    {2, 2, 2, Hex(0xB7B7AD), "pressed interior, upper left"},
    {2, 10, 10, Hex(0xEDEBDB), "pressed interior, lower right"},
    {3, 2, 1, Hex(0xCBC9BB), "disabled ring, upper left"},
    {3, 10, 11, Hex(0xE8E5D5), "disabled ring, lower right"},
    {3, 2, 2, Hex(0xF1F1EF), "disabled interior"},
    {4, 5, 4, Hex(0x55D551), "green dot highlight"},
    {4, 7, 8, Hex(0x139210), "green dot shade"},
    {5, 5, 4, Hex(0x55D551), "hover, green dot highlight"},
    {5, 2, 2, Hex(0xFEDF9C), "hover selected, band"},
    {6, 8, 7, Hex(0x139210), "pressed, green dot shade"},
    {7, 5, 4, Hex(0xC0BFB5), "disabled dot"},
    {7, 6, 6, Hex(0xC0BFB5), "disabled dot, centre"},
    {7, 7, 8, Hex(0xC0BFB5), "disabled dot, lower right"},
};

TEST(OptionGlyphs, ShadingEndsAndFlatAreas) {
    for (const GlyphPoint& p : kGlyphPoints)
        EXPECT_EQ(GlyphPixel(p.index, p.x, p.y), p.colour) << p.what << " of picture " << p.index;
}

TEST(OptionGlyphs, CornersOutsideTheCircleAreTransparentInEveryPicture) {
    const std::vector<std::pair<int, int>> outside = {{0, 0},  {3, 0},  {1, 1},   {0, 3},   {12, 0}, {9, 0},
                                                      {11, 1}, {0, 12}, {12, 12}, {11, 11}, {12, 9}};
    const std::vector<std::pair<int, int>> inside = {{4, 0}, {0, 4}, {8, 12}, {12, 8}, {2, 1}, {6, 6}};
    for (int index = 0; index < kGlyphCount; ++index) {
        for (auto [x, y] : outside)
            EXPECT_FALSE(GlyphPixel(index, x, y)) << index << " at " << x << "," << y;
        for (auto [x, y] : inside)
            EXPECT_TRUE(GlyphPixel(index, x, y)) << index << " at " << x << "," << y;
    }
}

TEST(OptionGlyphs, TheMaskIsRoundAndTheSameForAllEight) {
    for (int index = 0; index < kGlyphCount; ++index)
        for (int y = 0; y < kGlyphSize; ++y)
            for (int x = 0; x < kGlyphSize; ++x) {
                const bool opaque = GlyphPixel(index, x, y).has_value();
                EXPECT_EQ(opaque, GlyphPixel(0, x, y).has_value()) << index << " at " << x << "," << y;
                EXPECT_EQ(opaque, GlyphPixel(index, kGlyphSize - 1 - x, y).has_value());
                EXPECT_EQ(opaque, GlyphPixel(index, y, x).has_value());
            }
}

// A selected picture is its unselected look with a dot of about five pixels across in the centre.
TEST(OptionGlyphs, SelectedPicturesAddOnlyTheDot) {
    for (int look = 0; look < 4; ++look) {
        int differing = 0;
        for (int y = 0; y < kGlyphSize; ++y)
            for (int x = 0; x < kGlyphSize; ++x) {
                if (GlyphPixel(look, x, y) == GlyphPixel(look + 4, x, y)) continue;
                ++differing;
                EXPECT_LE(std::abs(x - 6), 2) << look << " at " << x << "," << y;
                EXPECT_LE(std::abs(y - 6), 2) << look << " at " << x << "," << y;
            }
        EXPECT_GE(differing, 15) << "look " << look;
    }
}

} // namespace
} // namespace kestrin
