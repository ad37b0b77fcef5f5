/*
 * Pins the colour arithmetic and drawing helpers in ButtonPrimitives with exact expected values.
 * The colour tests feed packed colours to ShiftColor, MidColor, TranslateColor and GradientRamp
 * and check their rounding, clamping and lookups. The Surface fixture draws through a Dc onto a
 * small Canvas that starts filled with a marker colour. PixelsMatch then checks both the painted
 * pixels and the marker pixels just outside each shape. Every TEST_F builds a fresh canvas, so one
 * test's drawing never leaks into another.
 */
#include "controls/button/ButtonPrimitives.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace {

using namespace kestrin;
using namespace kestrin::ButtonPrimitives;
using gdi::RGB;
using test::PixelsMatch;
using test::Px;

// One amount given to ShiftColor and the whole number it must add to, or take from, each channel.
struct ShiftRow {
    float amount;
    int step;
};

// The single-precision amounts the renderers use and the whole step each adds to every channel.
TEST(ShiftColor, AddsTheRoundedStepOfEveryUsedAmount) {
    // Each step is the amount times 255, rounded. For example, 0.05 x 255 = 12.75 gives 13 and
    // 0.34 x 255 = 86.7 gives 87. Bases of 120 and 121 stay well inside 0..255, so no row reaches
    // the clamp.
    const std::vector<ShiftRow> table{
        {0.01f, 3},  {0.02f, 5},  {0.03f, 8}, {0.04f, 10}, {0.05f, 13}, {0.06f, 15}, {0.07f, 18},
        {0.08f, 20}, {0.09f, 23}, {0.1f, 26}, {0.15f, 38}, {0.16f, 41}, {0.2f, 51},  {0.23f, 59},
        {0.25f, 64}, {0.28f, 71}, {0.3f, 77}, {0.33f, 84}, {0.34f, 87}, {0.36f, 92}, {0.4f, 102}};
    for (const ShiftRow& row : table) {
        // 0.1 x 255 is 25.5 in exact arithmetic; as single precision it is just above, so 26 on any channel.
        for (int channel : {120, 121}) {
            EXPECT_EQ(ShiftColor(RGB(channel, channel, channel), row.amount),
                      RGB(channel + row.step, channel + row.step, channel + row.step))
                << "+" << row.amount << " on " << channel;
            // The negated amount must take away the same step, so rounding is symmetric about zero
            // for these amounts.
            EXPECT_EQ(ShiftColor(RGB(channel, channel, channel), -row.amount),
                      RGB(channel - row.step, channel - row.step, channel - row.step))
                << "-" << row.amount << " on " << channel;
        }
    }
}

// At 0.5 the shift is exactly 127.5, so every channel meets a tie. This shows that rounding is
// done on each channel after the shift is added, not once on the step.
TEST(ShiftColor, HalfAddsHalfStepsRoundedToEvenPerChannel) {
    // 0 + 127.5 -> 128, 1 + 127.5 -> 128, 2 + 127.5 -> 130 (each half goes to the even neighbour).
    EXPECT_EQ(ShiftColor(RGB(0, 1, 2), 0.5f), RGB(128, 128, 130));
    // 255 - 127.5 -> 128, 254 - 127.5 -> 126, 200 - 127.5 -> 72.
    EXPECT_EQ(ShiftColor(RGB(255, 254, 200), -0.5f), RGB(128, 126, 72));
}

TEST(ShiftColor, ClampsByTheSignOfTheAmountAndKeepsChannelsApart) {
    // 250 + 26 is clamped to 255, while 5 + 26 = 31 and 128 + 26 = 154 are each computed on their
    // own.
    EXPECT_EQ(ShiftColor(RGB(250, 5, 128), 0.1f), RGB(255, 31, 154));
    // 5 - 26 is clamped to 0, while 250 and 128 each lose 26.
    EXPECT_EQ(ShiftColor(RGB(250, 5, 128), -0.1f), RGB(224, 0, 102));
    // A zero amount must return the colour unchanged.
    EXPECT_EQ(ShiftColor(RGB(10, 20, 30), 0.0f), RGB(10, 20, 30));
    // The Beveled face: (212, 212, 212) lightened by 0.06.
    EXPECT_EQ(ShiftColor(RGB(212, 212, 212), 0.06f), RGB(227, 227, 227));
    // A failed translation (-1) is used as a colour: all channels 255.
    EXPECT_EQ(ShiftColor(0xFFFFFFFF, -0.02f), RGB(250, 250, 250));
}

TEST(MidColor, AveragesChannelsRoundingHalvesToEven) {
    // (2 + 3) / 2 = 2.5 goes down to the even 2.
    EXPECT_EQ(MidColor(RGB(2, 2, 2), RGB(3, 3, 3)), RGB(2, 2, 2));
    // (1 + 2) / 2 = 1.5 goes up to the even 2.
    EXPECT_EQ(MidColor(RGB(1, 1, 1), RGB(2, 2, 2)), RGB(2, 2, 2));
    // Channels are averaged apart: 2.5 goes to 2, 1.5 goes to 2, and (0 + 255) / 2 = 127.5 goes to
    // 128.
    EXPECT_EQ(MidColor(RGB(2, 1, 0), RGB(3, 2, 255)), RGB(2, 2, 128));
    // (227 + 255) / 2 = 241 exactly, so no rounding is involved.
    EXPECT_EQ(MidColor(RGB(227, 227, 227), RGB(255, 255, 255)), RGB(241, 241, 241));
}

TEST(TranslateColor, PassesRgbAndLooksUpSystemColours) {
    // A plain RGB value comes back unchanged.
    EXPECT_EQ(TranslateColor(0x00123456), 0x00123456u);
    // System colour entries resolve to this test platform's fixed palette. Button face is (240,
    // 240, 240).
    EXPECT_EQ(TranslateColor(gdi::SystemColor(gdi::COLOR_BTNFACE)), RGB(240, 240, 240));
    EXPECT_EQ(TranslateColor(gdi::SystemColor(gdi::COLOR_BTNTEXT)), RGB(0, 0, 0));
    EXPECT_EQ(TranslateColor(gdi::SystemColor(gdi::COLOR_GRAYTEXT)), RGB(0x6D, 0x6D, 0x6D));
    // This value must produce 0xFFFFFFFF, the failed-translation result that ShiftColor accepts
    // above.
    EXPECT_EQ(TranslateColor(0x80000063), 0xFFFFFFFFu);
}

TEST(GradientRamp, TruncatesEachStepTowardZero) {
    // 30 down to 0 over four steps: -7.5 -> -7, -15, -22.5 -> -22, -30 (floor would give 22 and 7).
    const std::vector<std::uint32_t> ramp = GradientRamp(RGB(30, 0, 0), RGB(0, 0, 0), 4);
    // Four steps give five entries, both ends included. Here red sits in bits 16 to 23: 30 - 7 =
    // 23, 30 - 15 = 15, 30 - 22 = 8, then 0.
    const std::vector<std::uint32_t> expected{30u << 16, 23u << 16, 15u << 16, 8u << 16, 0};
    EXPECT_EQ(ramp, expected);
}

// Gives each test an 8 x 6 canvas prefilled with kBack, so any pixel still equal to kBack was not
// drawn.
class Surface : public testing::Test {
  protected:
    static constexpr gdi::COLORREF kBack = RGB(7, 7, 7);
    gdi::Canvas canvas{8, 6, kBack};
    // Declared after canvas because the Dc is built from it, and members are initialised in
    // declaration order.
    gdi::Dc dc{canvas};
};

TEST_F(Surface, GradientOfWidthOneIsTheHalvedSum) {
    // 10 \ 2 + 21 \ 2 = 15, 20 \ 2 + 41 \ 2 = 30, 31 \ 2 + 60 \ 2 = 45: not the rounded mean (16, 31, 46).
    DrawGradient(dc, 2, 1, 1, 3, RGB(10, 20, 31), RGB(21, 41, 60), LeftToRight);
    const gdi::COLORREF c = RGB(15, 30, 45);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{2, 1, c}, {2, 2, c}, {2, 3, c}, {1, 2, kBack}, {3, 2, kBack}, {2, 4, kBack}},
                            "gradient_width_1"));
}

TEST_F(Surface, GradientLeftToRight) {
    // The arguments are x, y, width, height. Four columns give a three-step ramp, 0, 10, 20, 30
    // per 30 units of change, one entry per column. Column 5 and row 3 lie outside the rectangle
    // and must keep kBack.
    DrawGradient(dc, 1, 1, 4, 2, RGB(0, 0, 0), RGB(30, 60, 90), LeftToRight);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{1, 1, RGB(0, 0, 0)},
                             {2, 1, RGB(10, 20, 30)},
                             {3, 2, RGB(20, 40, 60)},
                             {4, 2, RGB(30, 60, 90)},
                             {5, 1, kBack},
                             {1, 3, kBack}},
                            "gradient_left_to_right"));
}

TEST_F(Surface, GradientTopToBottom) {
    // Rows take the ramp entries in order. Each row is uniform, so checking one column per row is
    // enough.
    DrawGradient(dc, 0, 0, 2, 4, RGB(0, 0, 0), RGB(30, 60, 90), TopToBottom);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{0, 0, RGB(0, 0, 0)},
                             {1, 1, RGB(10, 20, 30)},
                             {0, 2, RGB(20, 40, 60)},
                             {1, 3, RGB(30, 60, 90)},
                             {2, 0, kBack},
                             {0, 4, kBack}},
                            "gradient_top_to_bottom"));
}

TEST_F(Surface, GradientDiagonals) {
    // 3 x 2, n = 3: entries 0, 10, 20, 30 in red.
    DrawGradient(dc, 0, 0, 3, 2, RGB(0, 0, 0), RGB(30, 0, 0), TopLeftToBottomRight);
    // Rows are counted from the bottom. Local (0, 1) gets entry 0, local (0, 0) gets 10 and local
    // (2, 0) gets 30.
    DrawGradient(dc, 4, 0, 3, 2, RGB(0, 0, 0), RGB(30, 0, 0), BottomLeftToTopRight);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{0, 0, RGB(0, 0, 0)},
                             {2, 0, RGB(20, 0, 0)},
                             {0, 1, RGB(10, 0, 0)},
                             {2, 1, RGB(30, 0, 0)},
                             {4, 1, RGB(0, 0, 0)},
                             {6, 1, RGB(20, 0, 0)},
                             {4, 0, RGB(10, 0, 0)},
                             {6, 0, RGB(30, 0, 0)}},
                            "gradient_diagonals"));
}

TEST_F(Surface, GradientOfUnknownDirectionIsBlackAndEmptyOneDrawsNothing) {
    // Direction 7 is not one of the named directions, so the rectangle is filled with black
    // instead of a gradient.
    DrawGradient(dc, 0, 0, 2, 2, RGB(200, 0, 0), RGB(0, 200, 0), 7);
    // A zero width must draw nothing, so (4, 0) and (5, 0) keep kBack.
    DrawGradient(dc, 4, 0, 0, 3, RGB(200, 0, 0), RGB(0, 200, 0), TopToBottom);
    // A negative height must also draw nothing.
    DrawGradient(dc, 4, 0, 3, -1, RGB(200, 0, 0), RGB(0, 200, 0), TopToBottom);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{0, 0, RGB(0, 0, 0)}, {1, 1, RGB(0, 0, 0)}, {4, 0, kBack}, {5, 0, kBack}},
                            "gradient_degenerate"));
}

TEST_F(Surface, LineLeavesItsEndPoint) {
    // Drawn from x 1 to x 5, the line covers 1..4 and leaves pixel 5 untouched.
    DrawLine(dc, 1, 2, 5, 2, RGB(255, 0, 0));
    EXPECT_TRUE(PixelsMatch(canvas, {{1, 2, RGB(255, 0, 0)}, {4, 2, RGB(255, 0, 0)}, {5, 2, kBack}}, "line"));
    // DrawLine must reselect the Dc's previous pen, which here is the default Pen, after drawing.
    EXPECT_EQ(dc.GetCurrentPen(), gdi::Pen{}); // the previous pen is back
}

TEST_F(Surface, FrameLiesInsideItsRectangle) {
    // The frame outlines x..x+w-1 and y..y+h-1, giving corners (1, 1) and (4, 3). The interior
    // pixel (2, 2) stays unpainted.
    DrawFrame(dc, 1, 1, 4, 3, RGB(0, 0, 255));
    const gdi::COLORREF f = RGB(0, 0, 255);
    EXPECT_TRUE(PixelsMatch(
        canvas, {{1, 1, f}, {4, 1, f}, {1, 3, f}, {4, 3, f}, {2, 2, kBack}, {5, 1, kBack}, {1, 4, kBack}},
        "frame"));
}

TEST_F(Surface, CornerDotsAndFill) {
    // The rectangle is left, top, right, bottom with the right and bottom edges excluded, so rows
    // 0..4 are filled and row 5 keeps kBack.
    FillRectangle(dc, RGB(9, 9, 9), {0, 0, 8, 5});
    // Given the full 8 x 6 size, the dots land one pixel in from each corner: (1, 1), (6, 1), (1,
    // 4) and (6, 4). The pixels around them keep the fill.
    DrawCornerDots(dc, 8, 6, RGB(95, 150, 190));
    const gdi::COLORREF d = RGB(95, 150, 190);
    EXPECT_TRUE(PixelsMatch(canvas,
                            {{1, 1, d},
                             {6, 1, d},
                             {1, 4, d},
                             {6, 4, d},
                             {0, 0, RGB(9, 9, 9)},
                             {7, 4, RGB(9, 9, 9)},
                             {0, 5, kBack},
                             {2, 2, RGB(9, 9, 9)}},
                            "corner_dots"));
}

} // namespace
