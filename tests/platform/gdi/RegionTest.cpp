/*
 * Checks Region: the pixel shapes of rounded-rectangle regions against known corner cuts, plus
 * point tests, bounding boxes, offsetting and AND, OR and DIFF combinations. The last test uses a
 * region as a Dc clip. RegionMap turns a region into rows of '#' and '.' by asking PtInRegion
 * about every pixel of a width x height area. That gives the tests a readable picture to compare
 * with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/Region.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

std::vector<std::string> RegionMap(const Region& region, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += region.PtInRegion(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The region of (0, 0, w + 1, h + 1) covers w x h pixels.
TEST(RoundRectRegion, ThreeByThreeCutsTheCornerPixel) {
    const Region r = Region::CreateRoundRectRgn(0, 0, 7, 5, 3, 3);
    // The box is one pixel smaller than the coordinates passed in each direction, so 7 x 5 gives 6
    // x 4.
    EXPECT_EQ(r.GetRgnBox(), (RECT{0, 0, 6, 4}));
    EXPECT_EQ(RegionMap(r, 7, 5),
              (std::vector<std::string>{".####..", "######.", "######.", ".####..", "......."}));
}

// A 4 x 4 ellipse still cuts one pixel per corner, the same as 3 x 3.
TEST(RoundRectRegion, FourByFourCutsTheCornerPixel) {
    const Region r = Region::CreateRoundRectRgn(0, 0, 7, 7, 4, 4);
    EXPECT_EQ(RegionMap(r, 6, 6),
              (std::vector<std::string>{".####.", "######", "######", "######", "######", ".####."}));
}

TEST(RoundRectRegion, EighteenByEighteenCutsSixFourThreeTwoOneOne) {
    // A 73 x 21 button with the 18 x 18 corner.
    const Region r = Region::CreateRoundRectRgn(0, 0, 74, 22, 18, 18);
    EXPECT_EQ(r.GetRgnBox(), (RECT{0, 0, 73, 21}));
    // cuts[j] is how many pixels row j loses at each end. Rows 0 to 10 cover the top half and,
    // mirrored as 20 - j, the bottom half, with row 10 the middle of the 21 rows. A full row is
    // {0, 73}, the width of the box, and row 0 is {6, 67}.
    const int cuts[] = {6, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0};
    for (int j = 0; j < 11; ++j) {
        const std::vector<Region::Span> expected{{cuts[j], 73 - cuts[j]}};
        EXPECT_EQ(r.RowSpans(j), expected) << "row " << j;
        EXPECT_EQ(r.RowSpans(20 - j), expected) << "row " << 20 - j;
    }
}

TEST(RoundRectRegion, SmallOrOversizedEllipses) {
    // Under 2 pixels: a plain rectangle.
    EXPECT_TRUE(Region::CreateRoundRectRgn(0, 0, 11, 11, 1, 1).IsRectangle());
    EXPECT_TRUE(Region::CreateRoundRectRgn(0, 0, 11, 11, 0, 0).IsRectangle());
    // The ellipse is limited to the box: 6 x 6 with a 100 x 100 ellipse is the 6 x 6 corner shape.
    EXPECT_EQ(Region::CreateRoundRectRgn(0, 0, 7, 7, 100, 100), Region::CreateRoundRectRgn(0, 0, 7, 7, 6, 6));
    // A box of (0, 0, 1, 1) covers no pixels once shrunk by one, so the region is empty whatever
    // the ellipse.
    EXPECT_TRUE(Region::CreateRoundRectRgn(0, 0, 1, 1, 3, 3).Empty());
}

TEST(Region, ContainsBoundsOffsetAndCombine) {
    Region a = Region::CreateRectRgn(0, 0, 4, 4);
    const Region b = Region::CreateRectRgn(2, 2, 6, 6);
    EXPECT_TRUE(a.PtInRegion(0, 0));
    // Like the round regions, a rectangle region excludes its right and bottom coordinates.
    EXPECT_FALSE(a.PtInRegion(4, 0));
    EXPECT_FALSE(a.PtInRegion(0, 4));
    Region both;
    both.CombineRgn(a, b, RGN_AND);
    EXPECT_EQ(both, Region::CreateRectRgn(2, 2, 4, 4));
    Region either;
    either.CombineRgn(a, b, RGN_OR);
    EXPECT_EQ(either.GetRgnBox(), (RECT{0, 0, 6, 6}));
    EXPECT_FALSE(either.PtInRegion(5, 0));
    // The union is kept as horizontal bands, top to bottom. Rows 2 to 3, where a and b overlap,
    // merge into one band from 0 to 6, so (5, 0) stays outside.
    EXPECT_EQ(either.Rects(), (std::vector<RECT>{{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}));
    Region diff;
    diff.CombineRgn(a, b, RGN_DIFF);
    // DIFF removes b's square from a: (3, 3), in both, is out, while (3, 1), only in a, stays in.
    EXPECT_FALSE(diff.PtInRegion(3, 3));
    EXPECT_TRUE(diff.PtInRegion(3, 1));
    a.OffsetRgn(10, 20);
    EXPECT_EQ(a.GetRgnBox(), (RECT{10, 20, 14, 24}));
    // A default-constructed Region reports a value-initialised RECT as its box.
    EXPECT_EQ(Region().GetRgnBox(), (RECT{}));
}

TEST(Region, AsClipKeepsDrawingInsideTheRoundedShape) {
    Canvas canvas(6, 4, RGB(255, 255, 255));
    Dc dc(canvas);
    const Region shape = Region::CreateRoundRectRgn(0, 0, 7, 5, 3, 3);
    // The selected region limits FillRect, so filling the whole canvas reproduces the 3 x 3 corner
    // cuts.
    dc.SelectClipRgn(&shape);
    dc.FillRect({0, 0, 6, 4}, CreateSolidBrush(RGB(0, 0, 0)));
    test::ExpectInkMap(canvas, RGB(0, 0, 0), {".####.", "######", "######", ".####."}, "clip_round_3x3");
    // The clip box is the region's bounding box, here the whole 6 x 4 canvas.
    EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 6, 4}));
    // Passing nullptr removes the clip, after which the cut corner (0, 0) can be painted.
    dc.SelectClipRgn(nullptr);
    dc.FillRect({0, 0, 1, 1}, CreateSolidBrush(RGB(0, 0, 0)));
    EXPECT_EQ(canvas.GetPixel(0, 0), RGB(0, 0, 0));
}

} // namespace
} // namespace kestrin::gdi
