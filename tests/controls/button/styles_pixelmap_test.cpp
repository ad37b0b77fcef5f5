// Pixel tests of style 14 PixelMapped: the choice of map, the edge profiles, the example corner rows
// and the order in which overlapping parts of a small button are painted.
#include <gtest/gtest.h>

#include <optional>

#include "controls/button/styles/PixelMaps.h"
#include "tests/controls/button/StyleFlags.h"

namespace kestrin::testing_support {
namespace {

using gdi::Hex;

constexpr int W = 75;
constexpr int H = 30;

TEST(StylesPixelMapped, ProfilesOfEachMap) {
    ExpectLooks(
        W, H,
        {
            {"pixelmap_normal_profiles",
             {.style = 14},
             {{0, 15, Hex(0xF7F7F7)},
              {1, 15, Hex(0xA0A0A0)},
              {2, 15, Hex(0x999999)},
              {13, 15, Hex(0xE8E7EA)},
              {W - 13, 15, Hex(0xE7E7E7)},
              {W - 2, 15, Hex(0x9C9C9C)},
              {W - 1, 15, Hex(0xF6F6F6)},
              {30, 0, Hex(0x6A6967)},
              {30, 1, Hex(0xF6F4F5)},
              {30, 11, Hex(0xE9EBE8)},
              {30, H - 11, Hex(0xE9EBE8)},
              {30, H - 3, Hex(0xFBFBFB)},
              {30, H - 2, Hex(0x545454)},
              {30, H - 1, Hex(0xC5C5C5)},
              {30, 15, Hex(0xE8E7EA)}}},
            {"pixelmap_hot_profiles",
             {.style = 14, .state = 1},
             {{1, 15, Hex(0x9EA0B0)},
              {2, 15, Hex(0x132E71)},
              {W - 3, 15, Hex(0x14357C)},
              {W - 15, 15, Hex(0x64A4E1)},
              {30, 0, Hex(0x080645)},
              {30, 1, Hex(0xC9D4F1)},
              {30, H - 2, Hex(0x405D63)},
              {30, H - 1, Hex(0xC5C5C5)},
              {30, 15, Hex(0x6AA6E2)}}},
            {"pixelmap_down_profiles",
             {.style = 14, .state = 2},
             {{2, 15, Hex(0x172D63)},
              {W - 4, 15, Hex(0x1C58A8)},
              {30, 0, Hex(0x0A093C)},
              {30, H - 3, Hex(0xBAD2D7)},
              {30, H - 1, Hex(0xC5C5C5)},
              {30, 15, Hex(0x6A9BCC)}}},
            // A focused or default button at rest shows the hot map while its window is active.
            {"pixelmap_focused_shows_hot", {.style = 14, .focus = true}, {{30, 0, Hex(0x080645)}}},
            {"pixelmap_default_shows_hot", {.style = 14, .isDefault = true}, {{30, 0, Hex(0x080645)}}},
            {"pixelmap_focused_inactive_shows_normal",
             {.style = 14, .focus = true, .parentActive = false},
             {{30, 0, Hex(0x6A6967)}}},
            {"pixelmap_focused_pressed_shows_down",
             {.style = 14, .state = 2, .focus = true},
             {{30, 0, Hex(0x0A093C)}}},
            {"pixelmap_checked_shows_down", {.style = 14, .checked = true}, {{30, 0, Hex(0x0A093C)}}},
        });
}

TEST(StylesPixelMapped, ExampleCornerRowsAndTheSharedShadow) {
    HostedButton button(W, H);
    // Row 0 of the normal map's top-left patch, x = 6 to 16 (x = 17 belongs to the row line).
    const std::uint32_t normalRow0[] = {0xFEFEFE, 0xE6E6E6, 0xACACAC, 0x7A7A7A, 0x6C6C6C, 0x6B6B6B,
                                        0x6F6F6F, 0x6F6F71, 0x707072, 0x666867, 0x6B6D6C};
    std::vector<Px> normal;
    for (int i = 0; i < 11; ++i)
        normal.push_back({6 + i, 0, Hex(normalRow0[i])});
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, {.style = 14}), normal, "pixelmap_normal_example_row"));

    // Row 5 of the hot map's top-left patch, x = 1 to 16.
    const std::uint32_t hotRow5[] = {0xFEFEFE, 0xC9C9CD, 0x172588, 0x002192, 0x003AA1, 0x3373D5,
                                     0x6FA3DF, 0x76A8DD, 0x73A5D8, 0x80AEDF, 0x7DADDB, 0x84B0DF,
                                     0x86B2DF, 0x88B1DF, 0x8DB5E1, 0x8EB5E3};
    std::vector<Px> hot;
    for (int i = 0; i < 16; ++i)
        hot.push_back({1 + i, 5, Hex(hotRow5[i])});
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, {.style = 14, .state = 1}), hot, "pixelmap_hot_example_row"));

    // The bottom patches' last visible row is the same neutral shadow in every map, from #FCFCFC outside.
    const gdi::Canvas maps[] = {PaintFlags(button, {.style = 14}),
                                PaintFlags(button, {.style = 14, .state = 1}),
                                PaintFlags(button, {.style = 14, .state = 2})};
    for (const gdi::Canvas& map : maps) {
        EXPECT_EQ(map.GetPixel(5, H - 1), Hex(0xFCFCFC));
        for (int x = 5; x < 17; ++x)
            EXPECT_EQ(map.GetPixel(x, H - 1), maps[0].GetPixel(x, H - 1)) << x;
        for (int x = W - 17; x < W - 4; ++x)
            EXPECT_EQ(map.GetPixel(x, H - 1), maps[0].GetPixel(x, H - 1)) << x;
    }
}

TEST(StylesPixelMapped, CornerPatchesHaveTheirSizes) {
    struct Expected {
        const PixelMap* map;
        int sizes[4];
    };
    const Expected expected[] = {{&kPixelMapNormal, {212, 172, 210, 155}},
                                 {&kPixelMapHot, {176, 213, 174, 197}},
                                 {&kPixelMapDown, {176, 213, 174, 197}}};
    for (const Expected& e : expected)
        for (int c = 0; c < 4; ++c) {
            int pixels = 0;
            for (const PixelRun& run : e.map->corners[c])
                pixels += run.length;
            EXPECT_EQ(pixels, e.sizes[c]) << "corner " << c;
        }
}

// The colour a map's corner patch holds at (dx, dy), if it holds that pixel.
std::optional<gdi::COLORREF> PatchPixel(const PixelMap& map, int corner, int dx, int dy) {
    for (const PixelRun& run : map.corners[corner])
        if (run.dy == dy && dx >= run.dx && dx < run.dx + run.length)
            return Hex(map.colours[run.first + (dx - run.dx)]);
    return std::nullopt;
}

TEST(StylesPixelMapped, LaterPartsWinOnASmallButton) {
    // Order: fill, top-left, bottom-left, top-right, bottom-right, columns, rows.
    enum { TopLeft, BottomLeft, TopRight, BottomRight };
    const auto topRight = PatchPixel(kPixelMapHot, TopRight, 0, 5);
    const auto topLeft = PatchPixel(kPixelMapHot, TopLeft, 13, 5);
    ASSERT_TRUE(topRight && topLeft);
    ASSERT_NE(*topRight, *topLeft);
    // 30 x 30: the left and right patches and columns share x = 13 to 17.
    HostedButton narrow(30, 30);
    EXPECT_TRUE(PixelsMatch(PaintFlags(narrow, {.style = 14, .state = 1}),
                            {
                                {13, 5, *topRight},      // top-right over top-left
                                {14, 5, Hex(0x8EB4E3)},  // row 5 runs from 17 back to 14
                                {17, 5, Hex(0x8EB4E3)},  //
                                {13, 15, Hex(0x6AA6E2)}, // column W - 17 over column 13
                                {16, 15, Hex(0x63A3E0)}, // column W - 14 over column 16
                                {17, 15, Hex(0x63A3E0)}, // column W - 13 over column 17
                                {17, 11, Hex(0x76ACE6)}, // row 11 over column 17
                            },
                            "pixelmap_narrow_overlap_order"));

    // 30 x 20: the top and bottom patches share rows 8 to 10, the top and bottom rows 9 to 11.
    constexpr int h = 20;
    const auto bottomLeft = PatchPixel(kPixelMapHot, BottomLeft, 5, 9 - h);
    const auto topLeftLow = PatchPixel(kPixelMapHot, TopLeft, 5, 9);
    const auto bottomRight = PatchPixel(kPixelMapHot, BottomRight, 0, 9 - h);
    ASSERT_TRUE(bottomLeft && topLeftLow && bottomRight);
    ASSERT_NE(*bottomLeft, *topLeftLow);
    HostedButton small(30, h);
    EXPECT_TRUE(PixelsMatch(PaintFlags(small, {.style = 14, .state = 1}),
                            {
                                {5, 9, *bottomLeft},     // bottom-left over top-left
                                {13, 9, *bottomRight},   // bottom-right over all three
                                {17, 11, Hex(0x8ABDF3)}, // row H - 9 over row 11
                                {17, 9, Hex(0x76ACE6)},  // row H - 11 over row 9
                            },
                            "pixelmap_low_overlap_order"));
}

TEST(StylesPixelMapped, BackColorPlaysNoPart) {
    HostedButton button(W, H);
    PaintFlags(button, {.style = 14});
    button.Button().BackColor(gdi::RGB(255, 0, 0));
    EXPECT_TRUE(PixelsMatch(button.Button().Canvas(), {{30, 15, Hex(0xE8E7EA)}, {1, 15, Hex(0xA0A0A0)}},
                            "pixelmap_backcolor_ignored"));
}

} // namespace
} // namespace kestrin::testing_support
