/*
 * Draws with coordinates near the int limits onto a fresh 4x3 white canvas per test. Each check
 * shows that only the part on the surface changes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectInkMap;

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

// Coordinates a long way off the surface must neither overflow nor be walked pixel by pixel:
// each of these would take minutes, or wrap round onto the surface, if they were.
struct Far : ::testing::Test {
    Canvas canvas{4, 3, kPaper};
    Dc dc{canvas};
};

TEST_F(Far, FillsAndFramesCoverOnlyWhatIsOnTheSurface) {
    dc.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, CreateSolidBrush(kInk));
    EXPECT_EQ(canvas, Canvas(4, 3, kInk));
    // Only the top edge, at y = 1, reaches the surface, so row 1 turns white.
    dc.FrameRect({-1'000'000'000, 1, 1'000'000'000, 1'000'000'000}, CreateSolidBrush(kPaper));
    ExpectInkMap(canvas, kInk, {"####", "....", "####"}, "far_frame_top_row");
    dc.SelectObject(CreateSolidBrush(kInk));
    // INT_MAX + INT_MIN is -1, so the span runs from -1 to INT_MAX and covers the whole surface.
    dc.PatBlt(INT_MAX, INT_MAX, INT_MIN, INT_MIN, PATCOPY);
    EXPECT_EQ(canvas, Canvas(4, 3, kInk));
}

TEST_F(Far, LinesBetweenFarPointsKeepTheirSlope) {
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.MoveTo(-2'000'000'000, 1);
    dc.LineTo(2'000'000'000, 1);
    dc.MoveTo(-2'000'000'000, -2'000'000'000);
    dc.LineTo(2'000'000'000, 2'000'000'000);
    // The diagonal keeps slope 1 and lights (0,0), (1,1) and (2,2).
    ExpectInkMap(canvas, kInk, {"#...", "####", "..#."}, "far_lines");
}

TEST_F(Far, FocusRectangleAndRoundRectOutlineFarOff) {
    dc.DrawFocusRect({-1'000'000'000, 1, 1'000'000'000, 1'000'000'000});
    // Only the top edge shows, with its dots at x = 1 and 3, where x + y is even.
    ExpectInkMap(canvas, kInk, {"....", ".#.#", "...."}, "far_focus_rect");
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.SelectObject(NullBrush());
    // The top edge at y = 2 inks row 2, and the null brush leaves rows 0 and 1 untouched.
    dc.RoundRect(-2'000'000'000, 2, 2'000'000'000, 2'000'000'000, 18, 18);
    ExpectInkMap(canvas, kInk, {"....", ".#.#", "####"}, "far_roundrect");
}

TEST_F(Far, GradientsAndStretchesComputeOnlyTheVisiblePart) {
    const TRIVERTEX v[2] = {VertexOf(-1'000'000'000, 0, RGB(0, 0, 0)),
                            VertexOf(1'000'000'000, 3, RGB(255, 0, 0))};
    const GRADIENT_RECT mesh{0, 1};
    dc.GradientFill(v, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
    // Column 0 lies 1e9 into a 2e9-wide span, so red is 0xFF00 / 2 = 0x7F80, which truncates to
    // 0x7F.
    EXPECT_EQ(canvas.GetPixel(0, 0), RGB(0x7F, 0, 0)); // half-way
    const std::uint8_t pixel[4] = {0xFF, 0, 0, 0};     // one blue 24-bit pixel
    BITMAPINFOHEADER header;
    header.biWidth = 1;
    header.biHeight = 1;
    dc.StretchDIBits(-1'000'000'000, -1'000'000'000, 2'000'000'000, 2'000'000'000, 0, 0, 1, 1, pixel, header,
                     DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(canvas, Canvas(4, 3, RGB(0, 0, 255)));
    // INT_MIN + INT_MAX = -1, so the destination ends before the surface and nothing changes.
    dc.SetDIBitsToDevice(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 1, pixel, header);
    EXPECT_EQ(canvas, Canvas(4, 3, RGB(0, 0, 255)));
}

TEST_F(Far, HugeRegionsStayCheap) {
    const Region all = Region::CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(all.PtInRegion(0, 0));
    const Region round = Region::CreateRoundRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 18, 18);
    EXPECT_FALSE(round.PtInRegion(INT_MIN, INT_MIN));
    EXPECT_TRUE(round.PtInRegion(0, 0));
    dc.SelectClipRgn(&round);
    dc.FillRect({0, 0, 4, 3}, CreateSolidBrush(kInk));
    EXPECT_EQ(canvas, Canvas(4, 3, kInk));
}

} // namespace
} // namespace kestrin::gdi
