/*
 * Checks the colour helpers behind the progress bar: ToGrey, Lighten, InterpolateColours and
 * ToRecord. They work on Colour values that keep red in the low byte, as the hex comments beside
 * the cases show.
 */
#include "controls/progressbar/BarColours.h"

#include <gtest/gtest.h>

namespace kestrin::progressbar {
namespace {

struct GreyCase {
    Colour colour;
    Colour grey;
};

// Each case pairs an input colour with the grey that ToGrey must return; the comments give the
// channel arithmetic.
TEST(BarColours, ToGreyAveragesWithTheCarriedRounding) {
    const GreyCase cases[] = {
        {0x000000, 0x000000},   {0xFFFFFF, 0xFFFFFF}, // 255 + 256 + 256 averages to 256, limited to 255
        {0xF2F6F8, 0xF6F6F6},                         // #F8F6F2: 248 + 247 + 243
        {0x00FF80, 0x808080},   // green 255.5 rounds to 256, blue 0.998 to 1: (128 + 256 + 1) / 3
        {0x0000FF, 0x555555},   // pure red: 255 / 3
        {0xFF0000, 0x555555},   // pure blue: 0 + 0 + 255
        {0x8000000F, 0x050505}, // a system colour reference counts by its low three bytes only
    };
    for (const GreyCase& c : cases)
        EXPECT_EQ(ToGrey(c.colour), c.grey) << std::hex << c.colour;
}

TEST(BarColours, LightenRaisesEachChannelUpTo255) {
    EXPECT_EQ(Lighten(0xFF0000, 180), 0xFFB4B4u); // #0000FF -> #B4B4FF
    EXPECT_EQ(Lighten(0xFF0000, 50), 0xFF3232u);
    EXPECT_EQ(Lighten(0xFF0000, 80), 0xFF5050u);
    EXPECT_EQ(Lighten(0x102030, 0), 0x102030u);
    // Channels move independently: 0x10 + 20 = 0x24, 0xE0 + 20 = 0xF4, and 0xF0 + 20 = 260 stops
    // at 0xFF.
    EXPECT_EQ(Lighten(0x10E0F0, 20), 0x24F4FFu);
    EXPECT_EQ(Lighten(0x000010, -32), 0x202010u); // absolute value of channel + amount
}

TEST(BarColours, InterpolateColoursStepsEveryChannelAndEndsOnTheSecondColour) {
    const ColourRecord black{0, 0, 0};
    const ColourRecord mixed{255, 10, 0}; // blue 255, green 10, red 0
    // A count of 4 gives 5 records with both ends included, the last one equal to the second
    // colour.
    const auto records = InterpolateColours(4, black, mixed);
    ASSERT_EQ(records.size(), 5u);
    const std::uint8_t blues[] = {0, 64, 128, 191, 255}; // 63.75 steps; 127.5 goes to the even 128
    const std::uint8_t greens[] = {0, 2, 5, 8, 10};      // 2.5 steps; 2.5 -> 2, 7.5 -> 8
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].blue, blues[i]) << i;
        EXPECT_EQ(records[i].green, greens[i]) << i;
        EXPECT_EQ(records[i].red, 0) << i;
    }
}

TEST(BarColours, InterpolateColoursDownwardsAndDegenerateCounts) {
    const ColourRecord white{255, 255, 255};
    const ColourRecord grey{128, 128, 128};
    const auto down = InterpolateColours(2, white, grey);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[1], (ColourRecord{192, 192, 192})); // 255 - 63.5 = 191.5 -> 192
    EXPECT_EQ(down[2], grey);

    // A count of zero yields only the first colour; a negative count yields none.
    const auto none = InterpolateColours(0, white, grey);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], white);
    EXPECT_TRUE(InterpolateColours(-1, white, grey).empty());
}

TEST(BarColours, ToRecordSplitsRedFromTheLowByte) {
    // ColourRecord lists blue, green, red, so blue comes from the high byte 0x33 and red from the
    // low byte 0x11.
    EXPECT_EQ(ToRecord(0x332211), (ColourRecord{0x33, 0x22, 0x11}));
}

} // namespace
} // namespace kestrin::progressbar
