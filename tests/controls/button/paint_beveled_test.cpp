// Beveled (4) at 60 x 24 pixels with the face SetStyleColors gives it, (227, 227, 227), and no caption.
// Rows: hm = 12, hb = 11, ht = 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/button/ButtonSheet.h"
#include "tests/controls/button/btTestAccess.h"
#include "tests/support/PixelExpect.h"

namespace {

using namespace kestrin;
using gdi::RGB;
using test::PixelsMatch;
using test::Px;
using testing_support::HostedButton;
using testing_support::Look;

// Pure white. The tables expect it on the inner frame at rest, and in the disabled look, where 227
// + 64 is held to 255.
constexpr gdi::COLORREF kWhite = RGB(255, 255, 255);
// Expected at the four pixels one step diagonally inside each corner in every enabled look; the
// disabled look paints 227 - 8 there instead.
constexpr gdi::COLORREF kDots = RGB(95, 150, 190);

// Shared by every Beveled test: one 60 x 24 hosted button set to style 4 with no caption, so every
// sampled pixel is frame, face or corner dot.
class Beveled : public testing::Test {
  protected:
    // Runs before each test body, so a test that changes properties starts from this style and
    // empty caption.
    void SetUp() override {
        button.ButtonStyle(4);
        button.Caption("");
    }
    // Paints the requested look and returns the button's own canvas by reference. A later ShowLook
    // or Redraw repaints that same canvas, so match it before changing the look again.
    const gdi::Canvas& Shown(Look look) {
        hosted.ShowLook(look);
        return button.Canvas();
    }
    // Declared before button so it is built first; button is a reference into the control this
    // host owns, and member initialisation follows declaration order.
    HostedButton hosted{60, 24};
    // Tests drive properties and read the canvas through this reference; it stays valid for the
    // fixture's lifetime because hosted owns the button.
    bt& button = hosted.Button();
};

// At rest the outer frame is grey 112, the inner frame is white, the corners carry the dot colour,
// and the face shows both gradients split at row 12.
TEST_F(Beveled, AtRest) {
    // Upper face 240 -> 227 over rows 1..24 (n = 23), lower face 222 -> 189 from row 12 (n = 21).
    const std::vector<Px> table{{0, 0, RGB(112, 112, 112)},
                                {30, 0, RGB(112, 112, 112)},
                                {0, 12, RGB(112, 112, 112)},
                                {59, 23, RGB(112, 112, 112)},
                                {30, 23, RGB(112, 112, 112)},
                                {30, 1, kWhite},
                                {1, 12, kWhite},
                                {58, 12, kWhite},
                                {30, 22, kWhite},
                                {1, 1, kDots},
                                {58, 1, kDots},
                                {1, 22, kDots},
                                {58, 22, kDots},
                                {3, 2, RGB(240, 240, 240)},
                                {30, 11, RGB(235, 235, 235)},
                                {3, 12, RGB(222, 222, 222)},
                                {57, 12, RGB(222, 222, 222)},
                                {30, 21, RGB(208, 208, 208)}};
    // The face colour is checked on the property itself, apart from the painted pixels.
    EXPECT_EQ(button.BackColor(), RGB(227, 227, 227));
    EXPECT_TRUE(PixelsMatch(Shown(Look::Normal), table, "beveled_at_rest"));
}

// Uses its own 40 x 60 host, not the fixture's button, so the gradients run long enough to be
// sampled near their ends and the window region can be probed on a larger shape.
TEST_F(Beveled, FaceRunsFromTheLightenedTopToTheDarkenedBottom) {
    // On a taller button the two gradients reach their end colours: 240 -> 227 and 222 -> 189.
    HostedButton tall(40, 60);
    // The fixture's SetUp touched only the fixture's button, so this one needs the same style and
    // empty caption set here.
    tall.Button().ButtonStyle(4);
    tall.Button().Caption("");
    // Paints the rest look before the canvas and region are read.
    tall.ShowLook(Look::Normal);
    // Upper: rows 1..60, n = 59; row 29 is entry 28: 240 - 364 \ 59 = 234. Lower: rows 30..87, n = 57;
    // row 57 is entry 27: 222 - 891 \ 57 = 207.
    EXPECT_TRUE(PixelsMatch(tall.Button().Canvas(),
                            {{5, 2, RGB(240, 240, 240)},
                             {5, 29, RGB(234, 234, 234)},
                             {5, 30, RGB(222, 222, 222)},
                             {5, 57, RGB(207, 207, 207)}},
                            "beveled_at_rest_tall"));
    // The window is a 3 x 3 rounded rectangle: one pixel cut at each corner.
    const gdi::Region& region = Inside(tall.Button()).mRegion;
    // (0, 0) and (39, 59) are the cut corners, while their row neighbours (1, 0) and (38, 59) stay
    // inside. (40, 30) is one column past the 40-pixel width.
    EXPECT_FALSE(region.PtInRegion(0, 0));
    EXPECT_TRUE(region.PtInRegion(1, 0));
    EXPECT_FALSE(region.PtInRegion(39, 59));
    EXPECT_TRUE(region.PtInRegion(38, 59));
    EXPECT_FALSE(region.PtInRegion(40, 30));
}

// Hot turns the outer frame blue and keeps the white inner frame and the dots. The body and both
// side bevels get their own blue gradients, sampled at x = 2 and 5 on the left and 57 and 54 on
// the right, above and below row 12.
TEST_F(Beveled, Hot) {
    const std::vector<Px> table{
        {0, 10, RGB(50, 117, 167)},
        {30, 23, RGB(50, 117, 167)},
        {1, 10, kWhite},
        {30, 1, kWhite},
        {1, 1, kDots},
        {58, 22, kDots},
        {30, 2, RGB(228, 247, 255)},
        {30, 11, RGB(219, 244, 255)},
        {30, 12, RGB(193, 233, 255)},
        {30, 21, RGB(185, 230, 255)}, // body
        {2, 5, RGB(210, 240, 255)},
        {5, 5, RGB(228, 247, 255)}, // left bevel, upper
        {2, 15, RGB(151, 217, 251)},
        {5, 15, RGB(175, 228, 255)}, // left bevel, lower (inner end + 0.01)
        {57, 5, RGB(211, 241, 255)},
        {54, 5, RGB(228, 247, 255)}, // right bevel, upper
        {57, 15, RGB(151, 218, 252)},
        {54, 15, RGB(175, 228, 255)}, // right bevel, lower
    };
    // The same table lists left and right bevel samples, so a gradient mirrored wrongly across the
    // width fails here.
    EXPECT_TRUE(PixelsMatch(Shown(Look::Hot), table, "beveled_hot"));
}

// Down darkens the outer frame to (29, 65, 92). At x = 30, rows 1 to 4 step down from the dark
// edge to a flat (194, 228, 246) held to row 11, and from row 12 the lower face is flat (154, 210,
// 240). The dots stay.
TEST_F(Beveled, Down) {
    const std::vector<Px> table{{0, 0, RGB(29, 65, 92)},
                                {30, 23, RGB(29, 65, 92)},
                                {59, 12, RGB(29, 65, 92)},
                                {30, 1, RGB(113, 156, 179)},
                                {30, 2, RGB(169, 198, 214)},
                                {30, 3, RGB(185, 217, 236)},
                                {30, 4, RGB(194, 228, 246)},
                                {30, 11, RGB(194, 228, 246)},
                                {30, 12, RGB(154, 210, 240)},
                                {30, 22, RGB(154, 210, 240)},
                                {1, 2, RGB(115, 176, 207)}, // the left edge line above the bevel
                                {1, 3, RGB(150, 205, 235)},
                                {3, 5, RGB(170, 215, 239)},
                                {5, 5, RGB(191, 225, 243)},
                                {1, 12, RGB(83, 176, 225)},
                                {58, 5, RGB(150, 205, 235)},
                                {58, 15, RGB(83, 176, 225)},
                                {1, 1, kDots},
                                {58, 22, kDots}};
    // The dot samples at (1, 1) and (58, 22) show that the corners keep the same colour in the
    // pressed look.
    EXPECT_TRUE(PixelsMatch(Shown(Look::Down), table, "beveled_down"));
}

// The focus rectangle must be switched on before the look is shown, or the focused paint leaves
// the face untouched. Worked inversions: (2, 2) sums to 4, so 240 becomes 15. (3, 21) sums to 24,
// so 208 becomes 47. (57, 11) turns 235 into 20. The odd-sum neighbours (3, 2), (2, 21) and (57,
// 10) keep the face.
TEST_F(Beveled, FocusedAtRestShowsBlueFramesAndTheFocusRectangle) {
    button.ShowFocusRect(true);
    // The focus rectangle inverts the outline of (2, 2, 58, 22) where x + y is even.
    const std::vector<Px> table{{0, 0, RGB(50, 117, 167)},
                                {30, 23, RGB(50, 117, 167)},
                                {30, 1, RGB(72, 216, 251)},
                                {58, 12, RGB(72, 216, 251)},
                                {1, 1, kDots},
                                {2, 2, RGB(15, 15, 15)},
                                {3, 2, RGB(240, 240, 240)},
                                {3, 21, RGB(47, 47, 47)},
                                {2, 21, RGB(208, 208, 208)},
                                {57, 11, RGB(20, 20, 20)},
                                {57, 10, RGB(235, 235, 235)}};
    EXPECT_TRUE(PixelsMatch(Shown(Look::Focused), table, "beveled_focused"));
}

// Without ShowFocusRect, the focused and default looks must match the same four pixels: blue outer
// frame, cyan inner frame, face untouched at (2, 2) and (3, 21).
TEST_F(Beveled, FocusedWithoutFocusRectAndDefaultShowOnlyTheBlueFrames) {
    const std::vector<Px> table{{0, 0, RGB(50, 117, 167)},
                                {30, 1, RGB(72, 216, 251)},
                                {2, 2, RGB(240, 240, 240)},
                                {3, 21, RGB(208, 208, 208)}};
    EXPECT_TRUE(PixelsMatch(Shown(Look::Focused), table, "beveled_focused_no_rect"));
    EXPECT_TRUE(PixelsMatch(Shown(Look::Default), table, "beveled_default"));
    Inside(button).mParentActive = false; // an inactive window shows no focus
    // With the parent inactive, even the default flag yields the rest frames: grey 112 outside,
    // white inside.
    Inside(button).mDisplayAsDefault = true;
    // The fields were written directly rather than through a look, so a Redraw is needed before
    // the canvas reflects them.
    button.Redraw();
    EXPECT_TRUE(PixelsMatch(button.Canvas(), {{0, 0, RGB(112, 112, 112)}, {30, 1, kWhite}},
                            "beveled_default_inactive_parent"));
}

// Worked: fill 235, outer frame 163, inner frame 291 clamped to 255 (white), dots 219. The face is
// flat, so (30, 12) and (3, 3) share one colour.
TEST_F(Beveled, DisabledIsFlatWithLightAndDarkFramesWhateverTheState) {
    // Fill 227 + 8, outer frame 227 - 64, inner frame 227 + 64 held to 255, dots 227 - 8.
    const std::vector<Px> table{{0, 0, RGB(163, 163, 163)},
                                {30, 23, RGB(163, 163, 163)},
                                {30, 1, kWhite},
                                {1, 12, kWhite},
                                {30, 12, RGB(235, 235, 235)},
                                {3, 3, RGB(235, 235, 235)},
                                {1, 1, RGB(219, 219, 219)},
                                {58, 22, RGB(219, 219, 219)}};
    EXPECT_TRUE(PixelsMatch(Shown(Look::Disabled), table, "beveled_disabled"));
    // State 2 is the value the Checked test reads back for the pressed look. Forcing it, together
    // with focus, on a disabled button must leave every pixel of the same table unchanged.
    Inside(button).mState = 2;
    Inside(button).mHasFocus = true;
    button.Redraw();
    EXPECT_TRUE(PixelsMatch(button.Canvas(), table, "beveled_disabled_pressed_focused"));
}

// Checked reports state 2 and paints the same outer frame and lower face colours as Down.
TEST_F(Beveled, CheckedShowsThePressedLook) {
    const gdi::Canvas& checked = Shown(Look::Checked);
    EXPECT_EQ(Inside(button).mState, 2);
    EXPECT_TRUE(
        PixelsMatch(checked, {{0, 0, RGB(29, 65, 92)}, {30, 12, RGB(154, 210, 240)}}, "beveled_checked"));
}

} // namespace
