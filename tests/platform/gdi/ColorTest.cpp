#include <gtest/gtest.h>

#include "platform/gdi/Color.h"

namespace kestrin::gdi {
namespace {

TEST(Color, RgbAndChannelsRoundTrip) {
    constexpr COLORREF c = RGB(0x12, 0x34, 0x56);
    static_assert(c == 0x563412);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
}

TEST(Color, TranslateColorPassesRgbAndLooksUpSystemColours) {
    struct Case {
        std::uint32_t ole;
        std::int64_t expected;
    };
    const Case cases[] = {
        {0x00000000, 0x000000},
        {0x00563412, 0x563412},
        {0x00FFFFFF, 0xFFFFFF},
        {SystemColor(COLOR_BTNFACE), RGB(0xF0, 0xF0, 0xF0)},
        {0x80000012, RGB(0, 0, 0)},          // button text
        {0x80000011, RGB(0x6D, 0x6D, 0x6D)}, // grey text
        {0x8000000C, RGB(0xAB, 0xAB, 0xAB)}, // application workspace
        {0x80000016, RGB(0xE3, 0xE3, 0xE3)}, // 3-D light
        {0x80000010, RGB(0xA0, 0xA0, 0xA0)}, // 3-D shadow
        {0x80000015, RGB(0x69, 0x69, 0x69)}, // 3-D dark shadow
        {0x80000014, RGB(0xFF, 0xFF, 0xFF)}, // 3-D highlight
        {0x80000005, RGB(0xFF, 0xFF, 0xFF)}, // window
        {0x80000008, RGB(0, 0, 0)},          // window text
        {0x80000019, -1},                    // no colour at index 25
        {0x8000001F, -1},                    // past the table
        {0x80010000, -1},                    // junk in the index bits
        {0x01000005, -1},                    // palette index: no palette
        {0xFFFFFFFF, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateColor(c.ole), c.expected) << std::hex << c.ole;
}

TEST(Color, GetSysColorOfUnknownIndexIsBlack) {
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(0xE3, 0xE3, 0xE3));
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(31), 0u);
}

} // namespace
} // namespace kestrin::gdi
