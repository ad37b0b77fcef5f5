/*
 * Checks the eight option glyph pictures from GlyphPicture: sampled colours at the ends of each
 * shading and in flat areas, transparency outside the circle, one round mask shared by all eight,
 * and that each selected picture adds only a central dot to its unselected look. GlyphStrip builds
 * every picture once per test and answers per-pixel queries through the mask. The fixture saves
 * the strip as a PNG only when a test fails. Pictures 0 to 3 are the unselected looks, and index +
 * 4 is each one's selected counterpart.
 */
#include "controls/option/OptionGlyphs.h"

#include "platform/gdi/Png.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace kestrin {
namespace {

constexpr gdi::COLORREF kMaskWhite = gdi::RGB(255, 255, 255);

// The eight pictures side by side, as an icon shows them: colour where the mask is black.
class GlyphStrip {
  public:
    GlyphStrip() {
        for (int index = 0; index < kGlyphCount; ++index)
            pictures_[index] = GlyphPicture(index);
    }
    // Returns nothing where the mask is white, else the image colour, so an optional comparison
    // treats transparent as a value of its own; x and y are expected to lie inside kGlyphSize.
    std::optional<gdi::COLORREF> Pixel(int index, int x, int y) const {
        const gdi::Picture& picture = *pictures_[index];
        if (picture.Mask.GetPixel(x, y) == kMaskWhite) return std::nullopt;
        return picture.Image.GetPixel(x, y);
    }
    // The strip, magenta where transparent.
    gdi::Canvas Draw() const {
        // Pictures sit left to right, each kGlyphSize wide, with transparent pixels painted
        // magenta so they stand out in the saved image.
        gdi::Canvas strip(kGlyphCount * kGlyphSize, kGlyphSize);
        for (int index = 0; index < kGlyphCount; ++index)
            for (int y = 0; y < kGlyphSize; ++y)
                for (int x = 0; x < kGlyphSize; ++x)
                    strip.SetPixel(index * kGlyphSize + x, y,
                                   Pixel(index, x, y).value_or(gdi::RGB(255, 0, 255)));
        return strip;
    }

  private:
    std::array<std::shared_ptr<gdi::Picture>, kGlyphCount> pictures_;
};

// Writes what the failing test saw to <temp>/<test name>.png.
class OptionGlyphs : public ::testing::Test {
  protected:
    void TearDown() override {
        // A passing test writes nothing, and the file name is built from TempDir and the current
        // test's name.
        if (!HasFailure()) return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        gdi::SavePng(strip.Draw(), ::testing::TempDir() + "OptionGlyphs_" + test->name() + ".png");
    }
    GlyphStrip strip;
};

// Swaps the red and blue bytes to give COLORREF order, with red in the low byte: 0x215481 becomes
// 0x815421.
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

TEST_F(OptionGlyphs, ShadingEndsAndFlatAreas) {
    for (const GlyphPoint& p : kGlyphPoints)
        EXPECT_EQ(strip.Pixel(p.index, p.x, p.y), p.colour) << p.what << " of picture " << p.index;
}

TEST_F(OptionGlyphs, CornersOutsideTheCircleAreTransparentInEveryPicture) {
    // Points just past the rounded corners must be transparent in every picture, while edge
    // midpoints, the ring and the centre must be opaque.
    const std::vector<std::pair<int, int>> outside = {{0, 0},  {3, 0},  {1, 1},   {0, 3},   {12, 0}, {9, 0},
                                                      {11, 1}, {0, 12}, {12, 12}, {11, 11}, {12, 9}};
    const std::vector<std::pair<int, int>> inside = {{4, 0}, {0, 4}, {8, 12}, {12, 8}, {2, 1}, {6, 6}};
    for (int index = 0; index < kGlyphCount; ++index) {
        for (auto [x, y] : outside)
            EXPECT_FALSE(strip.Pixel(index, x, y)) << index << " at " << x << "," << y;
        for (auto [x, y] : inside)
            EXPECT_TRUE(strip.Pixel(index, x, y)) << index << " at " << x << "," << y;
    }
}

// Each pixel's opacity must match picture 0, its left-right mirror and its transposed position, so
// the mask is shared and symmetric about both the vertical axis and the diagonal.
TEST_F(OptionGlyphs, TheMaskIsRoundAndTheSameForAllEight) {
    for (int index = 0; index < kGlyphCount; ++index)
        for (int y = 0; y < kGlyphSize; ++y)
            for (int x = 0; x < kGlyphSize; ++x) {
                const bool opaque = strip.Pixel(index, x, y).has_value();
                EXPECT_EQ(opaque, strip.Pixel(0, x, y).has_value()) << index << " at " << x << "," << y;
                EXPECT_EQ(opaque, strip.Pixel(index, kGlyphSize - 1 - x, y).has_value());
                EXPECT_EQ(opaque, strip.Pixel(index, y, x).has_value());
            }
}

// A selected picture is its unselected look with a dot of about five pixels across in the centre.
TEST_F(OptionGlyphs, SelectedPicturesAddOnlyTheDot) {
    // Compares each unselected look with index + 4, where transparency on both sides counts as
    // equal.
    for (int look = 0; look < 4; ++look) {
        int differing = 0;
        for (int y = 0; y < kGlyphSize; ++y)
            for (int x = 0; x < kGlyphSize; ++x) {
                if (strip.Pixel(look, x, y) == strip.Pixel(look + 4, x, y)) continue;
                ++differing;
                // Every differing pixel must lie within 2 of the centre (6, 6), that is inside the
                // 5 x 5 square from 4 to 8.
                EXPECT_LE(std::abs(x - 6), 2) << look << " at " << x << "," << y;
                EXPECT_LE(std::abs(y - 6), 2) << look << " at " << x << "," << y;
            }
        // At least 15 of those 25 pixels must change, so a dot is really present.
        EXPECT_GE(differing, 15) << "look " << look;
    }
}

} // namespace
} // namespace kestrin
