/*
 * Pins down how Dc fills, frames and outlines plain and rounded rectangles on small white
 * canvases. Each test draws, then compares either the whole canvas as rows of ink pixels or a few
 * chosen pixels. Each test builds its own Canvas and a Dc bound to it, so no state passes between
 * tests. The look name given to each check names the PNG written when it fails.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectInkMap;
using test::ExpectPixels;

// Ink and fill are distinct colours so a check can tell the pen outline apart from the brush
// interior.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(0, 0, 255);

// The rectangle {1, 1, 4, 3} covers columns 1 to 3 and rows 1 to 2, because right and bottom are
// one past the last painted pixel; this gives the 3 x 2 block of '#'.
TEST(FillRect, RightAndBottomAreExclusive) {
    Canvas canvas(6, 5, kPaper);
    Dc dc(canvas);
    dc.FillRect({1, 1, 4, 3}, CreateSolidBrush(kInk));
    ExpectInkMap(canvas, kInk, {"......", ".###..", ".###..", "......", "......"}, "fillrect_exclusive");
}

TEST(FillRect, EmptyOrNullBrushPaintsNothingAndOffSurfaceIsClipped) {
    Canvas canvas(4, 3, kPaper);
    Dc dc(canvas);
    // Only the last of these four calls may reach the surface: its rectangle from (-5, -5) to (1,
    // 1) clips down to the single pixel (0, 0).
    dc.FillRect({2, 1, 2, 3}, CreateSolidBrush(kInk)); // zero width
    dc.FillRect({3, 2, 1, 1}, CreateSolidBrush(kInk)); // inverted
    dc.FillRect({0, 0, 4, 3}, NullBrush());
    dc.FillRect({-5, -5, 1, 1}, CreateSolidBrush(kInk));
    ExpectInkMap(canvas, kInk, {"#...", "....", "...."}, "fillrect_edge_cases");
}

TEST(FrameRect, BorderLiesOnePixelInsideTheRectangle) {
    Canvas canvas(7, 6, kPaper);
    Dc dc(canvas);
    // The border is painted on the outermost pixels that FillRect would cover, so {1, 1, 6, 5}
    // inks columns 1 and 5 and rows 1 and 4.
    dc.FrameRect({1, 1, 6, 5}, CreateSolidBrush(kInk));
    ExpectInkMap(canvas, kInk, {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."},
                 "framerect_inside");
}

TEST(Rectangle, NullBrushDrawsTheOutlineOnlyAndIgnoresNothingElse) {
    Canvas canvas(6, 5, kPaper);
    Dc dc(canvas);
    // Rectangle takes its outline from the selected pen and its interior from the selected brush,
    // so both are selected before drawing.
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.SelectObject(NullBrush());
    dc.Rectangle(1, 1, 5, 4);
    ExpectInkMap(canvas, kInk, {"......", ".####.", ".#..#.", ".####.", "......"}, "rectangle_null_brush");
}

TEST(Rectangle, BrushFillsTheInterior) {
    Canvas canvas(6, 5, kPaper);
    Dc dc(canvas);
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.SelectObject(CreateSolidBrush(kFill));
    dc.Rectangle(1, 1, 5, 4);
    // (1, 1) and (4, 3) lie on the outline and (2, 2) and (3, 2) inside it. (5, 2) and (2, 4) lie
    // just past the exclusive right and bottom edges.
    ExpectPixels(canvas,
                 {{1, 1, kInk}, {4, 3, kInk}, {2, 2, kFill}, {3, 2, kFill}, {5, 2, kPaper}, {2, 4, kPaper}},
                 "rectangle_brush");
}

TEST(RoundRect, NullBrushOutlineCutsTheCornersOnTheEllipse) {
    Canvas canvas(7, 6, kPaper);
    Dc dc(canvas);
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.SelectObject(NullBrush());
    // A 3 x 3 ellipse cuts just one pixel from each corner of the 6 x 5 outline.
    dc.RoundRect(0, 0, 6, 5, 3, 3);
    ExpectInkMap(canvas, kInk, {".####..", "#....#.", "#....#.", "#....#.", ".####..", "......."},
                 "roundrect_3x3_null_brush");
}

TEST(RoundRect, OutlineIsOnePixelThickAroundLargeCorners) {
    Canvas canvas(12, 12, kPaper);
    Dc dc(canvas);
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.SelectObject(CreateSolidBrush(kFill));
    // With a 10 x 10 ellipse the corners step diagonally one pixel per row, and the map checks
    // that the outline never doubles at those steps. The centre must carry the brush colour and
    // the cut-away corner must stay paper.
    dc.RoundRect(0, 0, 12, 12, 10, 10);
    ExpectInkMap(canvas, kInk,
                 {"...######...", "..#......#..", ".#........#.", "#..........#", "#..........#",
                  "#..........#", "#..........#", "#..........#", "#..........#", ".#........#.",
                  "..#......#..", "...######..."},
                 "roundrect_10x10_outline");
    EXPECT_EQ(canvas.GetPixel(5, 5), kFill);
    EXPECT_EQ(canvas.GetPixel(0, 0), kPaper);
}

TEST(RoundRect, NotModeOutlineInvertsEachPixelOnce) {
    Canvas canvas(6, 5, RGB(0x20, 0x40, 0x60));
    Dc dc(canvas);
    dc.SelectObject(NullBrush());
    // R2_NOT inverts each pixel it touches, so 0x20 becomes 0xDF, 0x40 becomes 0xBF and 0x60
    // becomes 0x9F.
    dc.SetROP2(R2_NOT);
    dc.RoundRect(0, 0, 6, 5, 3, 3);
    ExpectPixels(canvas,
                 {{1, 0, RGB(0xDF, 0xBF, 0x9F)},
                  {0, 1, RGB(0xDF, 0xBF, 0x9F)},
                  {0, 0, RGB(0x20, 0x40, 0x60)},
                  {2, 2, RGB(0x20, 0x40, 0x60)}},
                 "roundrect_r2_not");
    // Drawing the same outline again inverts it back, and the canvas must then equal a fresh one.
    // That holds only if each outline pixel is inverted exactly once per call.
    dc.RoundRect(0, 0, 6, 5, 3, 3);
    EXPECT_EQ(canvas, Canvas(6, 5, RGB(0x20, 0x40, 0x60)));
}

} // namespace
} // namespace kestrin::gdi
