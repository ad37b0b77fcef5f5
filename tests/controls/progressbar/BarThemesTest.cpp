/*
 * Checks FillThemePalette. Each theme fills pairs of equal entries, themes outside the range are
 * refused without writing, Custom derives its colours from the two it is given, and SkyBlue keeps
 * red in the low byte.
 */
#include "controls/progressbar/BarThemes.h"

#include <gtest/gtest.h>

namespace kestrin::progressbar {
namespace {

TEST(BarThemes, EveryOddEntryCopiesTheEvenOneBeforeIt) {
    for (int theme = Amber; theme <= Custom; ++theme) {
        Palette palette{};
        ASSERT_TRUE(FillThemePalette(theme, 0x123456, 0x654321, palette));
        for (std::size_t i = 1; i < palette.size(); i += 2)
            EXPECT_EQ(palette[i], palette[i - 1]) << theme;
    }
}

TEST(BarThemes, ThemesOutsideOneToTenLeaveThePaletteAlone) {
    for (int theme : {0, 11, -1}) {
        Palette palette{};
        palette.fill(0xABCDEF);
        // Refusal returns false and leaves every entry as it was.
        EXPECT_FALSE(FillThemePalette(theme, 0, 0, palette));
        for (Colour c : palette)
            EXPECT_EQ(c, 0xABCDEFu);
    }
}

TEST(BarThemes, CustomThemeBuildsFillFromTheFirstAndBackgroundFromTheSecondColour) {
    Palette palette{};
    ASSERT_TRUE(FillThemePalette(Custom, 0xFF0000 /* #0000FF */, 0x000080 /* #800000 */, palette));
    const Colour expected[9] = {
        0xB4B4FF, 0x3232B2, 0x000080, 0x5050D0, // background from #800000
        0xFFB4B4, 0xFF3232, 0xFF0000, 0xFF5050, // fill: #B4B4FF..#3232FF, #0000FF..#5050FF
        0xFF0000};                              // outline #0000FF
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(palette[2 * i], expected[i]) << std::hex << 2 * i;
}

TEST(BarThemes, SkyBlueIsStoredRedInTheLowByte) {
    Palette palette{};
    ASSERT_TRUE(FillThemePalette(SkyBlue, 0, 0, palette));
    // Entry 10 is the sixth colour, fill band 1 end, and entry 16 is the outline, matching the
    // column order of the paint test's theme table.
    EXPECT_EQ(palette[10], 0xFFD043u); // #43D0FF
    EXPECT_EQ(palette[16], 0xD38B17u); // #178BD3
}

} // namespace
} // namespace kestrin::progressbar
