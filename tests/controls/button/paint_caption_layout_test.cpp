/*
 * Table tests for CaptionLayout::Compute, which turns the button and surface sizes, the text and
 * picture sizes, the alignment codes, the style and the state into a picture box (px, py, pw, ph),
 * a caption corner (cx, cy) and a caption rectangle. Button builds a 100 x 30 style-4 input, and
 * the With helpers change one thing each, so every Row gives only its input and six expected
 * numbers. A second table fixes the centred layout and varies style and state, checking how each
 * shifts the picture and caption rectangle from their resting places. The PrintTo overloads and
 * the name lambdas label failures and generated test names with each row's name.
 */
#include "controls/button/CaptionLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using kestrin::CaptionLayout;

namespace {

// A 100 x 30 Beveled button at rest, a 40 x 12 caption and a 16 x 16 picture, unless a row says otherwise.
CaptionLayout::Input Button(int pictureAlign, int captionAlign, bool hasPicture = true) {
    CaptionLayout::Input in;
    // Button and drawing surface get the same size, so no row here separates the two.
    in.width = in.surfaceWidth = 100;
    in.height = in.surfaceHeight = 30;
    in.textWidth = 40;
    in.textHeight = 12;
    // Without a picture its size is zeroed, yet the no-picture rows still expect px = 30, py = 15
    // from Compute.
    in.picWidth = in.picHeight = hasPicture ? 16 : 0;
    in.hasPicture = hasPicture;
    in.pictureAlign = pictureAlign;
    in.captionAlign = captionAlign;
    // Style 4 is the one the first table relies on to have no pressed offset.
    in.buttonStyle = 4;
    return in;
}

// Takes and returns the input by value, so helpers nest around Button. The flag adds 3 to the
// caption x: 30 becomes 33 with no picture, and 38 becomes 41 with a left picture.
CaptionLayout::Input WithAccessKey(CaptionLayout::Input in) {
    in.hasAccessKey = true;
    return in;
}

// Changes only the picture size; hasPicture keeps whatever Button set.
CaptionLayout::Input WithPicture(CaptionLayout::Input in, int pw, int ph) {
    in.picWidth = pw;
    in.picHeight = ph;
    return in;
}

// One layout case: the expected picture box (px, py, pw, ph) and caption corner (cx, cy).
struct Row {
    std::string name;
    CaptionLayout::Input in;
    int px, py, pw, ph, cx, cy;
};

// GoogleTest calls this to print a parameter in failure messages; only the name is printed.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class CaptionLayoutTable : public testing::TestWithParam<Row> {};

TEST_P(CaptionLayoutTable, PlacesPictureAndCaption) {
    const Row& row = GetParam();
    const CaptionLayout l = CaptionLayout::Compute(row.in);
    // Worked margins: left pictures sit at x 4 and right ones at 100 - 4 - 16 = 80. Top gives py
    // 4, bottom 30 - 4 - 16 = 10. Align 9 is not recognised and yields px = py = 1 with the
    // caption at (0, 0).
    EXPECT_EQ(l.px, row.px);
    EXPECT_EQ(l.py, row.py);
    // Oversized pictures are clipped: 32 high becomes 30 - 4 = 26 at py 1. 120 wide becomes 100 -
    // 8 = 92 at px 1, which pushes a right caption to -36.
    EXPECT_EQ(l.pw, row.pw);
    EXPECT_EQ(l.ph, row.ph);
    EXPECT_EQ(l.cx, row.cx);
    EXPECT_EQ(l.cy, row.cy);
    // Beveled has no pressed offset: the caption rectangle is the caption's own box.
    EXPECT_EQ(l.captionRect.left, row.cx);
    EXPECT_EQ(l.captionRect.top, row.cy);
    // The right and bottom edges come from the input's text size, so the rectangle is exactly 40 x
    // 12.
    EXPECT_EQ(l.captionRect.right, row.cx + row.in.textWidth);
    EXPECT_EQ(l.captionRect.bottom, row.cy + row.in.textHeight);
}

// W = 100, H = 30, tw = 40, th = 12, pw = ph = 16: centred caption x is 30, y is 9; centred picture y is 7.
INSTANTIATE_TEST_SUITE_P(
    AllAlignments, CaptionLayoutTable,
    testing::Values(
        Row{"no_picture_left", Button(1, 0, false), 30, 15, 0, 0, 4, 9},
        Row{"no_picture_centre", Button(1, 1, false), 30, 15, 0, 0, 30, 9},
        Row{"no_picture_right", Button(1, 2, false), 30, 15, 0, 0, 56, 9},
        Row{"no_picture_centre_access_key", WithAccessKey(Button(1, 1, false)), 30, 15, 0, 0, 33, 9},
        Row{"no_picture_other_caption_align_keeps_layout", Button(1, 7, false), 30, 15, 0, 0, 33, 9},
        Row{"left_centre", Button(0, 1), 4, 7, 16, 16, 38, 9},
        Row{"group_left_centre", Button(1, 1), 22, 7, 16, 16, 41, 9},
        Row{"right_centre", Button(2, 1), 80, 7, 16, 16, 30, 9},
        Row{"group_right_centre", Button(3, 1), 62, 7, 16, 16, 19, 9},
        Row{"centre_centre", Button(4, 1), 42, 7, 16, 16, 30, 9},
        Row{"top_centre", Button(5, 1), 42, 4, 16, 16, 30, 19},
        Row{"group_above_centre", Button(6, 1), 42, 4, 16, 16, 30, 19},
        Row{"bottom_centre", Button(7, 1), 42, 10, 16, 16, 30, -1},
        Row{"group_below_centre", Button(8, 1), 42, 10, 16, 16, 30, -1},
        Row{"unknown_picture_align", Button(9, 1), 1, 1, 16, 16, 0, 0},
        Row{"left_left", Button(0, 0), 4, 7, 16, 16, 24, 9},
        Row{"group_left_left", Button(1, 0), 4, 7, 16, 16, 24, 9},
        Row{"right_left", Button(2, 0), 80, 7, 16, 16, 4, 9},
        Row{"group_right_left", Button(3, 0), 44, 7, 16, 16, 4, 9},
        Row{"top_left", Button(5, 0), 42, 4, 16, 16, 4, 19},
        Row{"left_right", Button(0, 2), 4, 7, 16, 16, 56, 9},
        Row{"group_left_right", Button(1, 2), 36, 7, 16, 16, 56, 9},
        Row{"right_right", Button(2, 2), 80, 7, 16, 16, 40, 9},
        Row{"group_right_right", Button(3, 2), 80, 7, 16, 16, 40, 9},
        Row{"below_right", Button(8, 2), 42, 10, 16, 16, 56, -1},
        Row{"left_centre_access_key", WithAccessKey(Button(0, 1)), 4, 7, 16, 16, 41, 9},
        // A wide picture: the grouped-right caption would start left of 0, so it goes left of the picture.
        Row{"group_right_wide_caption", WithPicture(Button(3, 1), 60, 16), 36, 7, 60, 16, -4, 9},
        // Too tall for the button: drawn 4 pixels shorter than the surface.
        Row{"tall_picture_shrinks", WithPicture(Button(4, 1), 32, 32), 34, 1, 32, 26, 30, 9},
        // Too wide: drawn 8 pixels narrower than the surface.
        Row{"wide_picture_shrinks", WithPicture(Button(2, 2), 120, 16), 1, 7, 92, 16, -36, 9}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// A pressed-offset case: a style and state, then the expected shift of the picture from its
// centred rest place (42, 7), and per-edge shifts of the caption rectangle.
struct PressRow {
    std::string name;
    int style, state;
    int dpx, dpy;
    kestrin::gdi::RECT rect; // relative to the caption corner (30, 9), caption 40 x 12
};

// Labels failure messages with the row name only.
void PrintTo(const PressRow& row, std::ostream* os) {
    *os << row.name;
}

class PressedOffsets : public testing::TestWithParam<PressRow> {};

// Starts from the centre_centre input of the first table and changes only style and state, so any
// difference from (42, 7) and (30, 9, 70, 21) comes from them.
TEST_P(PressedOffsets, MoveCaptionRectAndPicture) {
    const PressRow& row = GetParam();
    CaptionLayout::Input in = Button(4, 1);
    in.buttonStyle = row.style;
    in.state = row.state;
    const CaptionLayout l = CaptionLayout::Compute(in);
    // Worked: drop_shadow_down puts the picture at (44, 9) and the rectangle at (31, 11, 71, 22).
    // The resting drop shadow moves up-left to (41, 6) and (28, 7, 68, 19).
    EXPECT_EQ(l.px, 42 + row.dpx);
    EXPECT_EQ(l.py, 7 + row.dpy);
    EXPECT_EQ(l.captionRect.left, 30 + row.rect.left);
    EXPECT_EQ(l.captionRect.top, 9 + row.rect.top);
    // 70 = 30 + 40 and 21 = 9 + 12. Style 14 lifts only the top and bottom edges by one, in any
    // state.
    EXPECT_EQ(l.captionRect.right, 70 + row.rect.right);
    EXPECT_EQ(l.captionRect.bottom, 21 + row.rect.bottom);
}

INSTANTIATE_TEST_SUITE_P(ByStyle, PressedOffsets,
                         testing::Values(PressRow{"standard_down", 0, 2, 1, 1, {1, 1, 1, 1}},
                                         PressRow{"flat_down", 1, 2, 1, 1, {1, 1, 1, 1}},
                                         PressRow{"glossy_down", 3, 2, 1, 1, {1, 1, 1, 1}},
                                         PressRow{"hover_highlight_down", 8, 2, 1, 1, {1, 1, 1, 1}},
                                         PressRow{"standard_hot", 0, 1, 0, 0, {0, 0, 0, 0}},
                                         PressRow{"drop_shadow_down", 5, 2, 2, 2, {1, 2, 1, 1}},
                                         PressRow{"drop_shadow_rest", 5, 0, -1, -1, {-2, -2, -2, -2}},
                                         PressRow{"drop_shadow_hot", 5, 1, -1, -1, {-2, -2, -2, -2}},
                                         PressRow{"pixel_mapped_any", 14, 2, 0, 0, {0, -1, 0, -1}},
                                         PressRow{"beveled_down", 4, 2, 0, 0, {0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<PressRow>& info) { return info.param.name; });

} // namespace
