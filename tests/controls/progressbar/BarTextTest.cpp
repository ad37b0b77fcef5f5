/*
 * Checks the text FormatPercent produces and where TextPosition puts the text's top-left corner
 * for each alignment. It also checks which alignments need the text's measured width or height.
 */
#include "controls/progressbar/BarText.h"

#include <gtest/gtest.h>

namespace kestrin::progressbar {
namespace {

// Up to fifteen significant digits are kept and trailing zeros are dropped; very small values
// switch to exponent form.
TEST(BarText, PercentTextKeepsFifteenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(FormatPercent(100.0 * 1 / 3), "33.3333333333333%");
    EXPECT_EQ(FormatPercent(100.0 * 2 / 3), "66.6666666666667%");
    EXPECT_EQ(FormatPercent(100.0 * 50 / 100), "50%");
    EXPECT_EQ(FormatPercent(100.0 * 1 / 8), "12.5%");
    EXPECT_EQ(FormatPercent(0.0), "0%");
    EXPECT_EQ(FormatPercent(100.0), "100%");
    EXPECT_EQ(FormatPercent(100.0 * 1 / 2147483647), "4.6566128752458E-08%");
}

struct PositionCase {
    int alignment;
    double width, height, textWidth, textHeight;
    TextPoint expected;
};

TEST(BarText, NineAlignmentsPlaceTheTextTopLeftCorner) {
    // The expected points fit x = 1, (width - textWidth) / 2 - 1 or width - textWidth - 3 by
    // column, and y = 0, (height - textHeight) / 2 - 1 or height - textHeight - 1 by row, with
    // halves going to the even side; alignments 0 and 10 give the origin.
    const PositionCase cases[] = {
        {1, 200, 20, 40, 12, {1, 0}},   {2, 200, 20, 40, 12, {1, 3}},
        {3, 200, 20, 40, 12, {1, 7}},   {4, 200, 20, 40, 12, {79, 0}},
        {5, 200, 20, 40, 12, {79, 3}},  {6, 200, 20, 40, 12, {79, 7}},
        {7, 200, 20, 40, 12, {157, 0}}, {8, 200, 20, 40, 12, {157, 3}},
        {9, 200, 20, 40, 12, {157, 7}}, {0, 200, 20, 40, 12, {0, 0}},
        {10, 200, 20, 40, 12, {0, 0}},  {5, 201, 21, 40, 12, {80, 4}}, // 79.5 -> 80, 3.5 -> 4
        {5, 199, 19, 40, 12, {78, 2}},                                 // 78.5 -> 78, 2.5 -> 2
        {7, 30, 20, 40, 12, {-13, 0}}, // wider than the bar: cut at the left edge
    };
    for (const PositionCase& c : cases) {
        EXPECT_EQ(TextPosition(c.alignment, c.width, c.height, c.textWidth, c.textHeight), c.expected)
            << "alignment " << c.alignment << " on " << c.width << " x " << c.height;
    }
}

TEST(BarText, OnlyTheCentreAndRightColumnsMeasureWidthAndOnlyMiddleAndBottomRowsHeight) {
    for (int a = 0; a <= 10; ++a) {
        // Matches the positions above: the left column and the top row use no text size.
        EXPECT_EQ(AlignmentUsesTextWidth(a), a >= 4 && a <= 9) << a;
        EXPECT_EQ(AlignmentUsesTextHeight(a), a == 2 || a == 3 || a == 5 || a == 6 || a == 8 || a == 9) << a;
    }
}

} // namespace
} // namespace kestrin::progressbar
