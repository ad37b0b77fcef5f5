// Pixel tests of 2 OutlinedGradient and the hover-highlight styles 3 GlossyHover, 8 HoverHighlight and
// 9 Toolbar.
#include <gtest/gtest.h>

#include "tests/controls/button/StyleFlags.h"

namespace kestrin::testing_support {
namespace {

using gdi::RGB;

// The 75 x 23 size shared by every look in this file, except the odd-height gloss test.
constexpr int W = 75;
constexpr int H = 23;
// The system button face, expected wherever a style draws nothing of its own.
constexpr gdi::COLORREF kFace = RGB(240, 240, 240);
constexpr gdi::COLORREF kWhite = RGB(255, 255, 255);
constexpr gdi::COLORREF kOutline = RGB(0, 60, 116);
// 0 + 77, 60 + 77 and 116 + 77 give (77, 137, 193).
constexpr gdi::COLORREF kOutlineDot = RGB(77, 137, 193); // outline + 77

TEST(StylesOutlinedGradient, RimsOutlineAndFace) {
    // The outline lies on the outer ring with lighter dots one pixel in from each corner. Focus
    // adds a blue inner rim, and hot adds an orange one, but only while the parent window is
    // active. Pressed looks take the rim away and darken the top left. The disabled frame is 26
    // darker: 236 - 26 = 210, 235 - 26 = 209 and 231 - 26 = 205. Its fill is 8 lighter: 236 + 8 =
    // 244.
    ExpectLooks(W, H,
                {
                    // The default face (236, 235, 231): band from white to (255, 255, 251), body from (254,
                    // 253, 249).
                    {"outlined_at_rest_default_face",
                     {.style = 2},
                     {{10, 0, kOutline},
                      {0, 10, kOutline},
                      {1, 1, kOutlineDot},
                      {W - 2, H - 2, kOutlineDot},
                      {10, 1, RGB(255, 255, 254)},
                      {10, 2, RGB(255, 255, 253)},
                      {10, 4, RGB(255, 255, 251)},
                      {10, 5, RGB(250, 249, 245)},
                      {10, 10, RGB(246, 245, 241)},
                      {10, 18, RGB(240, 239, 235)},
                      {10, H - 4, RGB(233, 232, 228)},
                      {10, H - 3, RGB(223, 222, 218)},
                      {10, H - 2, RGB(213, 212, 208)},
                      {W - 2, 5, RGB(216, 215, 211)},
                      {1, 5, RGB(246, 245, 243)}}},
                    {"outlined_hot_focused_orange_rim",
                     {.style = 2, .state = 1, .focus = true},
                     {{5, 1, RGB(255, 240, 207)},
                      {5, 2, RGB(253, 216, 137)},
                      {1, 5, RGB(249, 189, 73)},
                      {W - 2, 5, RGB(249, 189, 73)},
                      {2, 5, RGB(252, 210, 122)},
                      {W - 3, 5, RGB(252, 210, 122)},
                      {5, H - 3, RGB(248, 179, 48)},
                      {5, H - 2, RGB(229, 151, 0)},
                      {5, 0, kOutline},
                      {1, 1, kOutlineDot}}},
                    {"outlined_focused_at_rest_blue_rim",
                     {.style = 2, .focus = true},
                     {{5, 1, RGB(206, 231, 255)},
                      {5, 2, RGB(188, 212, 246)},
                      {1, 5, RGB(142, 175, 230)},
                      {5, H - 2, RGB(105, 130, 238)},
                      {5, 0, kOutline}}},
                    {"outlined_focused_inactive_window_no_rim",
                     {.style = 2, .focus = true, .parentActive = false},
                     {{1, 5, RGB(246, 245, 243)}, {5, H - 2, RGB(213, 212, 208)}}},
                    {"outlined_pressed_focused_no_rim",
                     {.style = 2, .state = 2, .focus = true},
                     {{5, 1, RGB(195, 194, 190)},
                      {1, 5, RGB(195, 194, 190)},
                      {5, 2, RGB(210, 209, 205)},
                      {2, 5, RGB(210, 209, 205)},
                      {5, H - 2, RGB(254, 253, 249)},
                      {W - 2, 5, RGB(246, 245, 241)},
                      {10, 10, RGB(223, 222, 218)},
                      {5, 0, kOutline}}},
                    // Disabled: a fill 8 lighter, a frame 26 darker and white corner dots; no dark outline.
                    {"outlined_disabled_no_outline",
                     {.style = 2, .enabled = false},
                     {{5, 0, RGB(210, 209, 205)},
                      {0, 5, RGB(210, 209, 205)},
                      {W - 1, 10, RGB(210, 209, 205)},
                      {1, 1, kWhite},
                      {W - 2, H - 2, kWhite},
                      {5, 5, RGB(244, 243, 239)}}},
                });
}

TEST(StylesGlossyHover, CheckedHeldAndReleased) {
    HostedButton button(W, H);
    // Painting style 3 is expected to write the button's ForeColor, so the getter is read back
    // after each paint.
    bt& b = button.Button();
    // Held down with the left button, a checked button is drawn pressed with white text.
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, {.style = 3, .state = 1, .checked = true, .leftDown = true}),
                            {{10, 10, RGB(229, 228, 221)},
                             {10, 1, RGB(215, 213, 204)},
                             {10, 2, RGB(222, 220, 213)},
                             {10, H - 3, RGB(235, 234, 227)},
                             {10, H - 2, RGB(240, 239, 234)},
                             {0, 10, RGB(157, 157, 146)},
                             {1, 1, RGB(130, 129, 120)}},
                            "glossy_checked_held"));
    // While held down, the checked button must switch its text to white.
    EXPECT_EQ(b.ForeColor(), kWhite);
    // Released, it returns to the near-white checked look and button-text coloured text.
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, {.style = 3, .checked = true}),
                            {{10, 10, RGB(254, 254, 254)},
                             {0, 10, RGB(122, 152, 175)},
                             {1, 1, RGB(109, 128, 142)},
                             {10, H - 2, RGB(254, 254, 254)}},
                            "glossy_checked_released"));
    // Once released, the text must be black again, the button-text colour.
    EXPECT_EQ(b.ForeColor(), RGB(0, 0, 0));
    // Checked and hot together draw a third look, with a light warm gradient along the bottom
    // rows.
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, {.style = 3, .state = 1, .checked = true}),
                            {{W - 2, 5, RGB(242, 240, 237)},
                             {10, H - 2, RGB(228, 222, 216)},
                             {10, H - 3, RGB(239, 236, 232)},
                             {10, H - 4, RGB(250, 249, 248)}},
                            "glossy_checked_hot"));
}

TEST(StylesGlossyHover, ForeColorIsWrittenOnEveryPaint) {
    HostedButton button(W, H);
    bt& b = button.Button();
    PaintFlags(button, {.style = 3});
    // Set to red after a paint, yet the getter must already return black, the colour the style
    // uses at rest.
    b.ForeColor(RGB(200, 0, 0));
    EXPECT_EQ(b.ForeColor(), RGB(0, 0, 0));
    PaintFlags(button, {.style = 3, .state = 2});
    // Painting pressed must change it to white.
    EXPECT_EQ(b.ForeColor(), kWhite);
}

TEST(StylesGlossyHover, HotGlossHalvesOnOddHeights) {
    // 21 rows: halves of r(10.5) = 10 rows from rows 0 and 10; row 20 is the outline.
    ExpectLooks(W, 21,
                {{"glossy_hot_height_21",
                  {.style = 3, .state = 1},
                  {{10, 1, RGB(253, 253, 252)},
                   {10, 9, RGB(244, 244, 238)},
                   {10, 10, RGB(244, 244, 238)},
                   {10, 16, RGB(242, 242, 236)},
                   {10, 17, RGB(238, 237, 229)},
                   {10, 18, RGB(228, 225, 214)},
                   {10, 19, RGB(215, 210, 198)},
                   {10, 20, RGB(206, 206, 195)},
                   {1, 1, RGB(199, 199, 188)}}}});
    // 23 rows: halves of r(11.5) = 12 rows.
    ExpectLooks(W, 23,
                {{"glossy_hot_height_23",
                  {.style = 3, .state = 1},
                  {{10, 10, RGB(245, 245, 240)}, {10, 11, RGB(244, 244, 238)}}}});
}

TEST(StylesHoverHighlight, GlassOutlineAndDisabled) {
    ExpectLooks(
        W, H,
        {
            {"hoverhighlight_at_rest", {.style = 8}, {{0, 0, kFace}, {10, 10, kFace}, {1, 1, kFace}}},
            {"hoverhighlight_hot",
             {.style = 8, .state = 1},
             {{0, 5, RGB(97, 158, 202)},
              {1, 5, kWhite},
              {10, 1, kWhite},
              {10, 2, RGB(240, 249, 253)},
              {10, 13, RGB(222, 242, 250)},
              {10, 14, RGB(208, 236, 248)},
              {10, H - 3, RGB(208, 236, 248)},
              {1, 1, RGB(174, 235, 255)}}},
            {"hoverhighlight_pressed",
             {.style = 8, .state = 2},
             {{0, 5, RGB(97, 158, 202)},
              {1, 5, kWhite},
              {10, 2, RGB(178, 222, 241)},
              {1, 1, RGB(174, 235, 255)}}},
            {"hoverhighlight_checked_pressed", {.style = 8, .checked = true}, {{10, 2, RGB(178, 222, 241)}}},
            {"hoverhighlight_disabled_hot",
             {.style = 8, .state = 1, .enabled = false},
             {{0, 0, kFace}, {1, 1, kFace}, {10, 10, kFace}, {W - 2, H - 2, kFace}}},
        });
}

TEST(StylesToolbar, CheckedHotAndAtRest) {
    // Checked at rest uses a grey-blue body with a dark grey-violet outline. Checked and hot share
    // the pressed body colour but keep the hot outline. Unchecked at rest shows a gradient from
    // white at the top to the face at the bottom.
    ExpectLooks(W, H,
                {
                    {"toolbar_checked_at_rest",
                     {.style = 9, .checked = true},
                     {{10, 10, RGB(225, 230, 232)}, {0, 10, RGB(88, 88, 124)}, {10, 0, RGB(88, 88, 124)}}},
                    {"toolbar_checked_hot",
                     {.style = 9, .state = 1, .checked = true},
                     {{10, 10, RGB(152, 181, 226)}, {0, 10, RGB(49, 106, 197)}}},
                    {"toolbar_at_rest_whitened_gradient",
                     {.style = 9},
                     {{10, 0, kWhite}, {10, H - 1, kFace}, {0, 10, RGB(249, 249, 249)}}},
                    {"toolbar_hot",
                     {.style = 9, .state = 1},
                     {{10, 10, RGB(193, 210, 238)}, {0, 10, RGB(49, 106, 197)}}},
                    {"toolbar_pressed",
                     {.style = 9, .state = 2},
                     {{10, 10, RGB(152, 181, 226)}, {0, 10, RGB(75, 75, 111)}}},
                });
}

} // namespace
} // namespace kestrin::testing_support
