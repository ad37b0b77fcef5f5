// Pixel tests of the gradient styles 6 SoftGloss, 10 TopBand, 13 VerticalGradient and
// 15 HorizontalGradient.
#include <gtest/gtest.h>

#include "tests/controls/button/StyleFlags.h"
#include "tests/controls/button/btTestAccess.h"

namespace kestrin::testing_support {
namespace {

using gdi::RGB;

// The 75 x 23 size shared by every look in this file.
constexpr int W = 75;
constexpr int H = 23;
constexpr gdi::COLORREF kWhite = RGB(255, 255, 255);
constexpr gdi::COLORREF kNavy = RGB(0, 0, 128);

// XOR with 0xFFFFFF flips all three colour bytes and leaves the top byte alone. For example, 167
// becomes 88.
gdi::COLORREF Inverted(gdi::COLORREF c) {
    return c ^ 0xFFFFFF;
}

TEST(StylesSoftGloss, GlossOutlineAndPressed) {
    // Face (213, 214, 225): the gloss runs over r(11.5) = 12 rows from white to the face.
    ExpectLooks(
        W, H,
        {
            {"softgloss_at_rest",
             {.style = 6},
             {{10, 2, RGB(248, 248, 250)},
              {10, 15, RGB(213, 214, 225)},
              {10, 1, kWhite},
              {1, 10, kWhite},
              {W - 2, 10, kWhite},
              {0, 10, RGB(162, 163, 174)},
              {10, 0, RGB(162, 163, 174)},
              {10, H - 1, RGB(149, 150, 161)},
              {1, H - 1, RGB(162, 163, 174)},
              {1, 1, RGB(226, 227, 238)}}},
            {"softgloss_hot_same_as_rest",
             {.style = 6, .state = 1},
             {{10, 2, RGB(248, 248, 250)}, {0, 10, RGB(162, 163, 174)}}},
            {"softgloss_pressed",
             {.style = 6, .state = 2},
             {{10, 15, RGB(188, 189, 200)}, {0, 10, RGB(154, 155, 166)}, {10, H - 1, RGB(111, 112, 123)}}},
            {"softgloss_disabled_pressed_drawn_at_rest",
             {.style = 6, .state = 2, .enabled = false},
             {{10, 15, RGB(213, 214, 225)}, {0, 10, RGB(162, 163, 174)}}},
        });
}

TEST(StylesSoftGloss, FocusRectangleHugsThePreviousCaption) {
    HostedButton button(W, H);
    const Flags plain{.style = 6, .caption = "__"};
    Flags focused = plain;
    focused.focus = true;
    // The first paint sets up the caption rectangle. The focus test that follows must read it from
    // that earlier paint.
    PaintFlags(button, plain);
    const gdi::Canvas without = PaintFlags(button, plain);
    const gdi::Canvas with = PaintFlags(button, focused);
    // The caption rectangle left by the focused paint. The dotted ring is expected on its border.
    const gdi::RECT r = Inside(button.Button()).mCaptionRect;
    ASSERT_LT(r.left, r.right);
    int dots = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Pixels the focus rectangle did not touch are skipped, so only the dots are examined.
            if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
            // A changed pixel must lie on the one-pixel border of the caption rectangle and inside
            // it.
            const bool onRing = (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) &&
                                x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            EXPECT_TRUE(onRing) << x << ", " << y;
            // Each dot is the exact inverse of the pixel underneath it.
            EXPECT_EQ(with.GetPixel(x, y), Inverted(without.GetPixel(x, y)));
            ++dots;
        }
    // More than four changed pixels shows a dotted ring and not just its corners.
    EXPECT_GT(dots, 4);
}

TEST(StylesTopBand, BandBodyOutlineAndDarkCornerDots) {
    // Face (173, 209, 255); S(-0.5) takes 127.5 from each channel, halves to even: (46, 82, 128).
    ExpectLooks(W, H,
                {
                    {"topband_at_rest",
                     {.style = 10},
                     {{1, 1, RGB(46, 82, 128)},
                      {1, H - 2, RGB(46, 82, 128)},
                      {W - 2, 1, RGB(46, 82, 128)},
                      {W - 2, H - 2, RGB(46, 82, 128)},
                      {10, 5, RGB(173, 209, 255)},
                      {0, 10, RGB(89, 125, 171)},
                      {10, 4, RGB(173, 209, 255)},
                      {10, 6, RGB(160, 196, 242)}}},
                    {"topband_hot",
                     {.style = 10, .state = 1},
                     {{10, 5, RGB(186, 222, 255)}, {0, 10, RGB(102, 138, 184)}}},
                    {"topband_pressed",
                     {.style = 10, .state = 2},
                     {{10, 5, RGB(165, 201, 247)}, {0, 10, RGB(81, 117, 163)}}},
                });
}

TEST(StylesTopBand, HalfShiftRoundsTiesToEven) {
    HostedButton button(W, H);
    // Painted first at the default face. Changing BackColor afterwards is expected to repaint the
    // canvas with the new face.
    PaintFlags(button, {.style = 10});
    button.Button().BackColor(RGB(254, 255, 0)); // 126.5 -> 126, 127.5 -> 128, -127.5 -> 0
    EXPECT_TRUE(PixelsMatch(button.Button().Canvas(),
                            {{1, 1, RGB(126, 128, 0)}, {W - 2, H - 2, RGB(126, 128, 0)}},
                            "topband_corner_dots_ties"));
}

TEST(StylesVerticalGradient, OutlineOnlyWhenNotAtRest) {
    // Face (202, 225, 252).
    ExpectLooks(
        W, H,
        {
            {"vertical_at_rest_no_outline",
             {.style = 13},
             {{0, 0, RGB(215, 238, 255)}, {W - 1, H - 1, RGB(172, 195, 222)}, {0, 12, RGB(199, 222, 249)}}},
            {"vertical_hot_navy",
             {.style = 13, .state = 1},
             {{0, 0, kNavy}, {W - 1, H - 1, kNavy}, {10, 10, RGB(255, 228, 178)}}},
            {"vertical_pressed_navy",
             {.style = 13, .state = 2},
             {{0, 0, kNavy}, {10, 10, RGB(254, 175, 107)}}},
            {"vertical_checked_hover_deep",
             {.style = 13, .checked = true, .hover = true},
             {{0, 0, kNavy}, {10, 10, RGB(254, 175, 107)}}},
            {"vertical_checked_light",
             {.style = 13, .state = 1, .checked = true},
             {{0, 0, kNavy}, {10, 10, RGB(255, 195, 115)}}},
        });
}

TEST(StylesHorizontalGradient, EndsFrameAndFocus) {
    // Face (167, 202, 230) to face + 20 = (187, 222, 250); the outermost columns lie under the frame.
    ExpectLooks(
        W, H,
        {
            {"horizontal_at_rest_ends",
             {.style = 15},
             {{1, 10, RGB(167, 202, 230)},
              {37, 10, RGB(177, 212, 240)},
              {W - 2, 10, RGB(186, 221, 249)},
              {0, 10, RGB(126, 128, 125)},
              {W - 1, 10, RGB(126, 128, 125)},
              {10, 0, RGB(126, 128, 125)}}},
            {"horizontal_pressed",
             {.style = 15, .state = 2},
             {{1, 10, RGB(154, 189, 217)}, {W - 2, 10, RGB(174, 209, 237)}}},
            {"horizontal_checked_pressed", {.style = 15, .checked = true}, {{1, 10, RGB(154, 189, 217)}}},
            {"horizontal_focused",
             {.style = 15, .focus = true},
             {{3, 3, Inverted(RGB(167, 202, 230))}, {4, 3, RGB(168, 203, 231)}}},
            {"horizontal_focused_in_designer",
             {.style = 15, .focus = true, .userMode = false},
             {{3, 3, RGB(167, 202, 230)}}},
        });
}

} // namespace
} // namespace kestrin::testing_support
