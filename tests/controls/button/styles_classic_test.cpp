// Pixel tests of the classic styles (0 Standard, 1 Flat, 11 PopUp, 12 HoverFlat) and 5 DropShadow.
#include <gtest/gtest.h>

#include "tests/controls/button/StyleFlags.h"

namespace kestrin::testing_support {
namespace {

using gdi::RGB;

// The 75 x 23 size every look in this file is painted at. The pixel positions below are measured
// from it.
constexpr int W = 75;
constexpr int H = 23;

constexpr gdi::COLORREF kFace = RGB(240, 240, 240);
constexpr gdi::COLORREF kLight = RGB(227, 227, 227);      // 3-D light
constexpr gdi::COLORREF kHighlight = RGB(255, 255, 255);  // 3-D highlight
constexpr gdi::COLORREF kShadow = RGB(160, 160, 160);     // 3-D shadow
constexpr gdi::COLORREF kDarkShadow = RGB(105, 105, 105); // 3-D dark shadow
constexpr gdi::COLORREF kWorkspace = RGB(171, 171, 171);  // application workspace
constexpr gdi::COLORREF kBlack = RGB(0, 0, 0);
// 240 + 0.02 x 255 = 245.1, which gives 245.
constexpr gdi::COLORREF kCheckedFace = RGB(245, 245, 245); // face lightened by 0.02
// 240 XOR 255 = 15, where a focus-rectangle dot inverts the face.
constexpr gdi::COLORREF kInvertedFace = RGB(15, 15, 15);   // face under a focus-rectangle dot

TEST(StylesClassic, LooksPinnedPixelByPixel) {
    // Each entry names a look, the Flags it is painted with and the pixels it must show. Standard
    // draws a raised two-tone edge, or the same edge reversed when checked. It adds a black outer
    // frame when it is the default button or pressed. Focus dots at (4, 4) appear in user mode
    // only. Flat shows grey 109 at the top left when pressed and a thin highlight edge when hot.
    // PopUp is flat at rest and sunken when pressed.
    ExpectLooks(W, H,
                {
                    {"classic_standard_disabled_at_rest",
                     {.style = 0, .enabled = false},
                     {{0, 0, kLight},
                      {1, 1, kHighlight},
                      {W - 1, H - 1, kDarkShadow},
                      {W - 2, H - 2, kShadow},
                      {30, 10, kFace}}},
                    {"classic_hoverflat_checked_only_fill",
                     {.style = 12, .checked = true, .focus = true},
                     {{0, 0, kCheckedFace},
                      {1, 1, kCheckedFace},
                      {3, 3, kCheckedFace},
                      {4, 4, kCheckedFace},
                      {W - 1, H - 1, kCheckedFace},
                      {W - 4, H - 4, kCheckedFace},
                      {30, 10, kCheckedFace}}},
                    {"classic_standard_checked_focused_sunken",
                     {.style = 0, .checked = true, .focus = true},
                     {{0, 0, kShadow},
                      {1, 1, kDarkShadow},
                      {W - 1, H - 1, kHighlight},
                      {W - 2, H - 2, kLight},
                      {W - 1, 0, kHighlight},
                      {4, 4, kWorkspace},
                      {W - 4, 4, kWorkspace},
                      {4, H - 4, kWorkspace},
                      {W - 4, H - 4, kWorkspace},
                      {5, 5, kCheckedFace},
                      {W - 3, H - 3, kCheckedFace},
                      {30, 10, kCheckedFace}}},
                    {"classic_standard_default_without_focus",
                     {.style = 0, .isDefault = true},
                     {{0, 0, kBlack},
                      {W - 1, H - 1, kBlack},
                      {W - 1, 0, kBlack},
                      {W - 2, H - 2, kWorkspace},
                      {0, 5, kBlack},
                      {1, 1, kHighlight},
                      {W - 3, H - 3, kShadow},
                      {4, 4, kInvertedFace},
                      {5, 4, kFace}}},
                    {"classic_standard_default_in_designer",
                     {.style = 0, .isDefault = true, .userMode = false},
                     {{0, 0, kBlack}, {W - 2, H - 2, kWorkspace}, {4, 4, kFace}, {6, 4, kFace}}},
                    {"classic_standard_pressed",
                     {.style = 0, .state = 2, .focus = true},
                     {{0, 0, kBlack},
                      {W - 1, H - 1, kBlack},
                      {1, 1, RGB(172, 168, 153)},
                      {W - 2, H - 2, RGB(172, 168, 153)},
                      {4, 4, kInvertedFace},
                      {2, 2, kFace}}},
                    {"classic_flat_pressed_grey_top_left",
                     {.style = 1, .state = 2},
                     {{0, 0, RGB(109, 109, 109)},
                      {0, 10, RGB(109, 109, 109)},
                      {W - 1, 10, kHighlight},
                      {10, H - 1, kHighlight},
                      {1, 1, kFace}}},
                    {"classic_flat_hot_thin_edge",
                     {.style = 1, .state = 1},
                     {{0, 0, kHighlight}, {W - 1, H - 1, kShadow}, {1, 1, kFace}}},
                    {"classic_popup_at_rest_flat",
                     {.style = 11},
                     {{0, 0, kFace}, {W - 1, H - 1, kFace}, {1, 1, kFace}}},
                    {"classic_popup_pressed_sunken",
                     {.style = 11, .state = 2},
                     {{0, 0, kShadow}, {1, 1, kDarkShadow}, {W - 1, H - 1, kHighlight}}},
                });
}

TEST(StylesClassic, DisabledStandardAtRestIsTheEnabledFace) {
    HostedButton button(W, H);
    // The same hosted button paints both states, so any difference can only come from the enabled
    // flag.
    const gdi::Canvas enabled = PaintFlags(button, {.style = 0});
    const gdi::Canvas disabled = PaintFlags(button, {.style = 0, .enabled = false});
    // At rest, a disabled Standard button must match the enabled one pixel for pixel.
    EXPECT_TRUE(enabled == disabled);
}

// The shadow band: 128 next to the face, then 160 and 192 outwards; the face's rim is face + 77.
constexpr gdi::COLORREF kDropFace = RGB(0, 109, 170);
// 0 + 77, 109 + 77 and 170 + 77 give (77, 186, 247).
constexpr gdi::COLORREF kDropRim = RGB(77, 186, 247);

TEST(StylesDropShadow, AtRestBandAndPressedShifted) {
    // At rest, the face and rim stop four columns short of the right edge and leave room for the
    // 128, 160, 192 band. When pressed, the face moves down and right by three pixels and no band
    // is drawn. The disabled look is shifted 26 lighter: the face becomes (26, 135, 196), and the
    // rim's 247 + 26 is clamped to 255.
    ExpectLooks(W, H,
                {
                    {"dropshadow_at_rest_band",
                     {.style = 5},
                     {{10, 0, kDropRim},
                      {W - 5, 10, kDropRim},
                      {W - 6, 10, kDropFace},
                      {W - 4, 10, RGB(128, 128, 128)},
                      {W - 3, 10, RGB(160, 160, 160)},
                      {W - 2, 10, RGB(192, 192, 192)},
                      {W - 1, 10, kFace},
                      {10, H - 2, RGB(192, 192, 192)},
                      {2, 10, kDropFace}}},
                    {"dropshadow_pressed_shifted_no_band",
                     {.style = 5, .state = 2},
                     {{2, 2, kFace},
                      {10, 2, kFace},
                      {3, 3, kDropRim},
                      {10, 3, kDropRim},
                      {W - 1, 10, kDropRim},
                      {10, H - 1, kDropRim},
                      {W - 2, 10, kDropFace},
                      {W - 3, 10, kDropFace},
                      {W - 4, 10, kDropFace},
                      {4, 4, kDropFace}}},
                    {"dropshadow_disabled_lighter",
                     {.style = 5, .enabled = false},
                     {{2, 10, RGB(26, 135, 196)}, {10, 0, RGB(103, 212, 255)}}},
                });
}

TEST(StylesDropShadow, FocusRectangleInvertsEvenInADesigner) {
    HostedButton button(W, H);
    // userMode is false, yet the dots are still expected, unlike Standard in the designer.
    const Flags focused{.style = 5, .focus = true, .userMode = false};
    // At rest on (3, 3, W - 6, H - 6), pressed on (6, 6, W - 3, H - 3); dots where x + y is even.
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, focused),
                            {{3, 3, RGB(255, 146, 85)}, {4, 3, kDropFace}, {5, 3, RGB(255, 146, 85)}},
                            "dropshadow_focus"));
    Flags pressed = focused;
    pressed.state = 2;
    // The pressed rectangle starts at (6, 6), and (4, 4) is plain face because the body shifted
    // down and right.
    EXPECT_TRUE(PixelsMatch(PaintFlags(button, pressed),
                            {{6, 6, RGB(255, 146, 85)}, {7, 6, kDropFace}, {4, 4, kDropFace}},
                            "dropshadow_pressed_focus"));
    // The inverting draw must leave the raster operation back at plain copy for later drawing.
    EXPECT_EQ(button.Button().hDC().GetROP2(), gdi::R2_COPYPEN);
}

} // namespace
} // namespace kestrin::testing_support
