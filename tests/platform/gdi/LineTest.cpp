/*
 * Checks which pixels LineTo lights with a 1-pixel solid pen, how it moves the current position,
 * how R2_NOT works and how lines are clipped. DrawLine draws one black line on white. Each
 * LineCase gets its canvas size from the width and height of its ink map.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectInkMap;
using test::ExpectPixels;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

Canvas DrawLine(int w, int h, int x1, int y1, int x2, int y2) {
    Canvas canvas(w, h, kWhite);
    Dc dc(canvas);
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    return canvas;
}

struct LineCase {
    const char* look;
    int x1, y1, x2, y2;
    std::vector<std::string> ink;
};

// The end point is never painted; a line half-way between two pixels lights the upper one
// (the left one for steep lines), whichever way it is drawn.
TEST(LineTo, PixelChoiceFollowsTheDiamondRule) {
    // Take (0,0) to (4,2). At x = 1 the exact y is 0.5, which goes up to row 0. At x = 3, y is 1.5
    // and goes to row 1. Drawn reversed, the start (4,2) is painted and (0,0) is not.
    const LineCase cases[] = {
        {"line_horizontal_end_not_painted", 1, 1, 5, 1, {"......", ".####.", "......"}},
        {"line_horizontal_leftwards", 5, 1, 1, 1, {"......", "..####", "......"}},
        {"line_vertical_end_not_painted", 1, 0, 1, 3, {".#", ".#", ".#", ".."}},
        {"line_slope_half_ties_go_up", 0, 0, 4, 2, {"##...", "..##.", "....."}},
        {"line_slope_half_reversed", 4, 2, 0, 0, {".#...", "..##.", "....#"}},
        {"line_slope_half_rising", 0, 2, 4, 0, {"...#.", ".##..", "#...."}},
        {"line_steep_ties_go_left", 0, 0, 1, 2, {"#.", "#.", ".."}},
        {"line_steep_reversed", 1, 2, 0, 0, {"..", "#.", ".#"}},
        {"line_diagonal", 0, 0, 3, 3, {"#...", ".#..", "..#.", "...."}},
        {"line_slope_third", 0, 0, 6, 2, {"##.....", "..###..", ".....#."}},
        {"line_single_step", 2, 1, 3, 1, {"....", "..#.", "...."}},
        {"line_zero_length", 2, 1, 2, 1, {"....", "....", "...."}},
    };
    for (const LineCase& c : cases) {
        const int w = static_cast<int>(c.ink[0].size());
        const int h = static_cast<int>(c.ink.size());
        ExpectInkMap(DrawLine(w, h, c.x1, c.y1, c.x2, c.y2), kInk, c.ink, c.look);
    }
}

TEST(LineTo, MovesTheCurrentPositionToTheEndPoint) {
    Canvas canvas(4, 4, kWhite);
    Dc dc(canvas);
    POINT previous{-1, -1};
    // A new Dc starts at (0,0), which MoveTo hands back through its third argument.
    dc.MoveTo(1, 1, &previous);
    EXPECT_EQ(previous, (POINT{0, 0}));
    dc.LineTo(3, 1);
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{3, 1}));
    // Continuing paints the corner the first line left out.
    dc.LineTo(3, 3);
    // The first line stops short of (3,1); the second starts there and paints it.
    ExpectInkMap(canvas, kInk, {"....", ".###", "...#", "...."}, "line_polyline_corner");
}

TEST(LineTo, NotModeInvertsWhatIsUnderThePen) {
    Canvas canvas(4, 1, RGB(0x10, 0x80, 0xF0));
    Dc dc(canvas);
    dc.SelectObject(CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    // The previous mode of a new Dc is R2_COPYPEN.
    EXPECT_EQ(dc.SetROP2(R2_NOT), R2_COPYPEN);
    dc.MoveTo(1, 0);
    dc.LineTo(3, 0);
    // R2_NOT ignores the red pen and inverts each channel: 0x10 becomes 0xEF and 0x80 becomes
    // 0x7F.
    ExpectPixels(canvas,
                 {{0, 0, RGB(0x10, 0x80, 0xF0)},
                  {1, 0, RGB(0xEF, 0x7F, 0x0F)},
                  {2, 0, RGB(0xEF, 0x7F, 0x0F)},
                  {3, 0, RGB(0x10, 0x80, 0xF0)}},
                 "line_r2_not");
    // Drawing the same line again restores it.
    dc.MoveTo(1, 0);
    dc.LineTo(3, 0);
    EXPECT_EQ(canvas.GetPixel(1, 0), RGB(0x10, 0x80, 0xF0));
}

TEST(LineTo, ClippedToTheSurfaceAndTheClipRegion) {
    Canvas canvas(6, 1, kWhite);
    Dc dc(canvas);
    const Region clip = Region::CreateRectRgn(2, 0, 4, 1);
    dc.SelectClipRgn(&clip);
    dc.MoveTo(-3, 0);
    dc.LineTo(20, 0);
    // Only columns 2 and 3 are inside both the surface and the region.
    ExpectInkMap(canvas, kInk, {"..##.."}, "line_clipped");
}

} // namespace
} // namespace kestrin::gdi
