/*
 * Checks 3-D edges and focus rectangles pixel by pixel. DrawEdgeOn10x10 draws one edge style with
 * BF_RECT on a kFace canvas, so every pixel the edge skips still shows kFace. The four shade
 * constants are the system 3-D colours the edges must use. DrawFocusRect is checked as a dotted
 * inversion that a second call undoes.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectPixels;
using test::Px;

constexpr COLORREF kFace = RGB(0x12, 0x34, 0x56); // not a 3-D colour, so untouched pixels show
constexpr COLORREF kLight = RGB(0xE3, 0xE3, 0xE3);
constexpr COLORREF kShadow = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF kDark = RGB(0x69, 0x69, 0x69);
constexpr COLORREF kHighlight = RGB(0xFF, 0xFF, 0xFF);

Canvas DrawEdgeOn10x10(unsigned edge) {
    Canvas canvas(10, 10, kFace);
    Dc dc(canvas);
    RECT r{0, 0, 10, 10};
    dc.DrawEdge(r, edge, BF_RECT);
    return canvas;
}

// There are two rings: the outer one on rows and columns 0 and 9, and the inner one a pixel in. In
// each ring the top-right and bottom-left corners take the bottom-right colour, so (9,0) is dark
// and (8,1) is shadow.
TEST(DrawEdge, RaisedIsLightOverDarkOutsideAndHighlightOverShadowInside) {
    ExpectPixels(DrawEdgeOn10x10(EDGE_RAISED),
                 {// outer band: 3-D light top and left, dark shadow bottom and right (and both far corners)
                  {0, 0, kLight},
                  {5, 0, kLight},
                  {0, 5, kLight},
                  {8, 0, kLight},
                  {0, 8, kLight},
                  {9, 0, kDark},
                  {0, 9, kDark},
                  {9, 5, kDark},
                  {5, 9, kDark},
                  {9, 9, kDark},
                  // inner band: highlight top and left, shadow bottom and right
                  {1, 1, kHighlight},
                  {5, 1, kHighlight},
                  {1, 5, kHighlight},
                  {7, 1, kHighlight},
                  {8, 1, kShadow},
                  {1, 8, kShadow},
                  {8, 5, kShadow},
                  {5, 8, kShadow},
                  {8, 8, kShadow},
                  // the face is left alone
                  {2, 2, kFace},
                  {7, 7, kFace}},
                 "drawedge_raised_10x10");
}

// A single band is drawn on the outermost ring, and the ring inside it keeps the face colour.
TEST(DrawEdge, RaisedInnerAloneTakesTheOuterBand) {
    ExpectPixels(DrawEdgeOn10x10(BDR_RAISEDINNER),
                 {{0, 0, kHighlight},
                  {5, 0, kHighlight},
                  {0, 5, kHighlight},
                  {9, 0, kShadow},
                  {0, 9, kShadow},
                  {9, 5, kShadow},
                  {5, 9, kShadow},
                  {9, 9, kShadow},
                  {1, 1, kFace},
                  {8, 8, kFace}},
                 "drawedge_raised_inner_10x10");
}

// Sunken swaps the raised colours: shadow over highlight in the outer ring and dark over light in
// the inner one.
TEST(DrawEdge, SunkenIsShadowOverHighlightOutsideAndDarkOverLightInside) {
    ExpectPixels(DrawEdgeOn10x10(EDGE_SUNKEN),
                 {{0, 0, kShadow},
                  {5, 0, kShadow},
                  {0, 5, kShadow},
                  {9, 0, kHighlight},
                  {0, 9, kHighlight},
                  {9, 5, kHighlight},
                  {5, 9, kHighlight},
                  {9, 9, kHighlight},
                  {1, 1, kDark},
                  {5, 1, kDark},
                  {1, 5, kDark},
                  {8, 1, kLight},
                  {1, 8, kLight},
                  {8, 5, kLight},
                  {8, 8, kLight},
                  {2, 2, kFace}},
                 "drawedge_sunken_10x10");
}

TEST(DrawEdge, AdjustShrinksTheRectangleByTheBandsDrawn) {
    Canvas canvas(10, 10, kFace);
    Dc dc(canvas);
    RECT r{0, 0, 10, 10};
    // EDGE_SUNKEN draws two bands, so BF_ADJUST moves each side in by 2 and {0,0,10,10} becomes
    // {2,2,8,8}.
    dc.DrawEdge(r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(r, (RECT{2, 2, 8, 8}));
    RECT thin{0, 0, 10, 10};
    // One band moves each side in by 1. BF_MIDDLE also fills the rest with the button face system
    // colour, which is checked at (4,4).
    dc.DrawEdge(thin, BDR_RAISEDINNER, BF_RECT | BF_ADJUST | BF_MIDDLE);
    EXPECT_EQ(thin, (RECT{1, 1, 9, 9}));
    EXPECT_EQ(canvas.GetPixel(4, 4), GetSysColor(COLOR_BTNFACE));
}

TEST(DrawEdge, IgnoresTheDrawingMode) {
    Canvas canvas(10, 10, kFace);
    Dc dc(canvas);
    // R2_NOT is in force, yet the edge matches one drawn without it.
    dc.SetROP2(R2_NOT);
    RECT r{0, 0, 10, 10};
    dc.DrawEdge(r, EDGE_RAISED, BF_RECT);
    EXPECT_EQ(canvas, DrawEdgeOn10x10(EDGE_RAISED));
}

TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheInnerBorderAndTwiceRestores) {
    constexpr COLORREF kGrey = RGB(0xF0, 0xF0, 0xF0);
    constexpr COLORREF kInverted = RGB(0x0F, 0x0F, 0x0F);
    Canvas canvas(8, 6, kGrey);
    Dc dc(canvas);
    // Right 7 and bottom 5 are exclusive, so the border covers columns 1 to 6 and rows 1 to 4. On
    // it, each pixel with an even x + y goes from 0xF0 to 0x0F in every channel.
    dc.DrawFocusRect({1, 1, 7, 5});
    std::vector<Px> expected;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool onBorder =
                x >= 1 && x <= 6 && y >= 1 && y <= 4 && (x == 1 || x == 6 || y == 1 || y == 4);
            expected.push_back({x, y, onBorder && (x + y) % 2 == 0 ? kInverted : kGrey});
        }
    ExpectPixels(canvas, expected, "focusrect_dotted");
    test::ExpectInkMap(canvas, kInverted,
                       {"........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........"},
                       "focusrect_dotted_map");
    dc.DrawFocusRect({1, 1, 7, 5});
    EXPECT_EQ(canvas, Canvas(8, 6, kGrey));
}

TEST(DrawFocusRect, OneRowRectangleInvertsEachPixelOnce) {
    Canvas canvas(5, 1, RGB(0, 0, 0));
    Dc dc(canvas);
    // The top and bottom edges share the single row. Each even pixel still becomes white, not
    // inverted twice back to black.
    dc.DrawFocusRect({0, 0, 5, 1});
    test::ExpectInkMap(canvas, RGB(255, 255, 255), {"#.#.#"}, "focusrect_one_row");
}

} // namespace
} // namespace kestrin::gdi
