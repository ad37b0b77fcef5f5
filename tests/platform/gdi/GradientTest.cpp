/*
 * Checks GradientFill with two vertices and one GRADIENT_RECT. It covers horizontal and vertical
 * fills, 16-bit truncation, swapped vertices and refused arguments. Fill paints on a kPaper
 * canvas, so pixels outside the rectangle keep kPaper.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectPixels;

constexpr COLORREF kPaper = RGB(1, 2, 3);

// Puts each 8-bit channel in the high byte of a 16-bit channel, so 250 becomes 0xFA00, and leaves
// alpha at zero.
TRIVERTEX VertexOf(int x, int y, COLORREF c) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(c) << 8),
                     static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8),
                     0};
}

Canvas Fill(int w, int h, TRIVERTEX a, TRIVERTEX b, std::uint32_t mode) {
    Canvas canvas(w, h, kPaper);
    Dc dc(canvas);
    const TRIVERTEX v[2] = {a, b};
    const GRADIENT_RECT mesh{0, 1};
    EXPECT_TRUE(dc.GradientFill(v, 2, &mesh, 1, mode));
    return canvas;
}

// Column i of w takes from + (to - from) * i / w: the left column is the start colour and the
// right column stops one step short of the end colour.
TEST(GradientFill, HorizontalStartsAtTheFirstColourAndStepsTowardTheSecond) {
    // The vertices span x 0 to 5, so w is 5 and columns 0 to 4 are painted. Red is 250 * i / 5 =
    // 50i, so column 4 is 200 and column 5 keeps the paper.
    const Canvas c =
        Fill(6, 2, VertexOf(0, 0, RGB(0, 250, 100)), VertexOf(5, 2, RGB(250, 0, 100)), GRADIENT_FILL_RECT_H);
    ExpectPixels(c,
                 {{0, 0, RGB(0, 250, 100)},
                  {1, 0, RGB(50, 200, 100)},
                  {2, 1, RGB(100, 150, 100)},
                  {4, 0, RGB(200, 50, 100)},
                  {4, 1, RGB(200, 50, 100)},
                  {5, 0, kPaper}},
                 "gradient_horizontal");
}

TEST(GradientFill, VerticalRunsTopToBottom) {
    // The height is 4 and row i is (50i, 25i, 10i), so row 3 is (150, 75, 30).
    const Canvas c =
        Fill(2, 5, VertexOf(0, 0, RGB(0, 0, 0)), VertexOf(2, 4, RGB(200, 100, 40)), GRADIENT_FILL_RECT_V);
    ExpectPixels(c,
                 {{0, 0, RGB(0, 0, 0)},
                  {1, 1, RGB(50, 25, 10)},
                  {0, 2, RGB(100, 50, 20)},
                  {1, 3, RGB(150, 75, 30)},
                  {0, 4, kPaper}},
                 "gradient_vertical");
}

TEST(GradientFill, OnePixelWideIsTheStartColour) {
    // Width 1 paints only column 1 with i = 0, the start colour.
    const Canvas c =
        Fill(3, 3, VertexOf(1, 0, RGB(10, 20, 30)), VertexOf(2, 3, RGB(250, 240, 230)), GRADIENT_FILL_RECT_H);
    ExpectPixels(c, {{1, 0, RGB(10, 20, 30)}, {1, 2, RGB(10, 20, 30)}, {0, 0, kPaper}, {2, 0, kPaper}},
                 "gradient_one_pixel");
}

TEST(GradientFill, SixteenBitChannelsAreTruncatedToTheirHighByte) {
    // Half-way between 0x0000 and 0xFF00 is 0x7F80: 0x7F. 0x80FF alone gives 0x80.
    TRIVERTEX a{0, 0, 0x0000, 0x80FF, 0xFFFF, 0};
    TRIVERTEX b{2, 1, 0xFF00, 0x80FF, 0xFFFF, 0};
    const Canvas c = Fill(2, 1, a, b, GRADIENT_FILL_RECT_H);
    ExpectPixels(c, {{0, 0, RGB(0, 0x80, 0xFF)}, {1, 0, RGB(0x7F, 0x80, 0xFF)}}, "gradient_16_bit");
}

TEST(GradientFill, SwappedVerticesKeepTheColourOfTheVertexAtEachEdge) {
    // Column 0 takes the colour of the vertex at x = 0, black. Column i is 200 * i / 4, so column
    // 2 is 100.
    const Canvas c =
        Fill(4, 1, VertexOf(4, 1, RGB(200, 0, 0)), VertexOf(0, 0, RGB(0, 0, 0)), GRADIENT_FILL_RECT_H);
    ExpectPixels(c, {{0, 0, RGB(0, 0, 0)}, {2, 0, RGB(100, 0, 0)}, {3, 0, RGB(150, 0, 0)}},
                 "gradient_swapped");
}

TEST(GradientFill, EmptyRectangleAndBadArgumentsPaintNothing) {
    Canvas canvas(3, 3, kPaper);
    Dc dc(canvas);
    const TRIVERTEX v[2] = {VertexOf(1, 1, RGB(9, 9, 9)), VertexOf(1, 3, RGB(9, 9, 9))};
    const GRADIENT_RECT mesh{0, 1};
    // Both vertices have x = 1, so the rectangle is empty; the call succeeds but paints nothing.
    EXPECT_TRUE(dc.GradientFill(v, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
    const GRADIENT_RECT outOfRange{0, 2};
    // Index 2 is past the two vertices, so the call fails.
    EXPECT_FALSE(dc.GradientFill(v, 2, &outOfRange, 1, GRADIENT_FILL_RECT_H));
    EXPECT_FALSE(dc.GradientFill(v, 2, &mesh, 1, 2)); // triangles are not drawn
    EXPECT_EQ(canvas, Canvas(3, 3, kPaper));
}

} // namespace
} // namespace kestrin::gdi
