// GlassBar (7) at 60 x 27 pixels with its face (173, 209, 255) and no caption: t = r(27 / 2.7) = 10 and
// b = r(27 - 10) = 17, so the upper band is rows 0..9, the lower band rows 10..26 (n = 9 and n = 16).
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

// The outline is the face darkened by 0.34: 87 from every channel.
constexpr gdi::COLORREF kOutline = RGB(86, 122, 168);

// The expected colours at x = 30 for one look. Rows 9 and 10 are the last of the upper band and
// the first of the lower.
struct GlassRow {
    std::string name;
    Look look;
    gdi::COLORREF row1, row9, row10, row25; // x = 30
};

// Labels failure messages with the row name only.
void PrintTo(const GlassRow& row, std::ostream* os) {
    *os << row.name;
}

class GlassBar : public testing::TestWithParam<GlassRow> {};

TEST_P(GlassBar, BandsMeetAtRowTen) {
    const GlassRow& row = GetParam();
    // Each look gets a fresh button, so no state carries over between rows.
    HostedButton hosted(60, 27);
    bt& button = hosted.Button();
    button.ButtonStyle(7);
    button.Caption("");
    hosted.ShowLook(row.look);
    // The row-9 and row-10 colours are also expected at x = 58 and x = 1, just inside the outline,
    // so both bands span the full inner width.
    const std::vector<Px> table{
        {0, 0, kOutline},  {30, 0, kOutline},   {59, 13, kOutline},  {30, 26, kOutline}, {30, 1, row.row1},
        {30, 9, row.row9}, {30, 10, row.row10}, {30, 25, row.row25}, {1, 10, row.row10}, {58, 9, row.row9}};
    EXPECT_TRUE(PixelsMatch(button.Canvas(), table, "glassbar_" + row.name));
    // Unlike Beveled, the window region keeps the corner pixel (0, 0).
    EXPECT_FALSE(Inside(button).mRegion.Empty());
    EXPECT_TRUE(Inside(button).mRegion.PtInRegion(0, 0)) << "a plain rectangle";
}

INSTANTIATE_TEST_SUITE_P(FourLooks, GlassBar,
                         testing::Values(
                             // Upper MidColor(S(0.09), white) = (226, 244, 255) to MidColor(S(0.07), face) =
                             // (182, 218, 255); lower face to S(0.03) = (181, 217, 255).
                             GlassRow{"rest", Look::Normal, RGB(222, 242, 255), RGB(182, 218, 255),
                                      RGB(173, 209, 255), RGB(180, 216, 255)},
                             GlassRow{"hot", Look::Hot, RGB(255, 253, 220), RGB(255, 234, 172),
                                      RGB(255, 215, 103), RGB(255, 227, 149)},
                             GlassRow{"down", Look::Down, RGB(255, 191, 88), RGB(255, 175, 81),
                                      RGB(255, 143, 70), RGB(255, 206, 93)},
                             GlassRow{"checked", Look::Checked, RGB(255, 215, 163), RGB(255, 192, 111),
                                      RGB(255, 171, 63), RGB(255, 221, 113)},
                             // Disabled changes nothing in this style.
                             GlassRow{"disabled", Look::Disabled, RGB(222, 242, 255), RGB(182, 218, 255),
                                      RGB(173, 209, 255), RGB(180, 216, 255)}),
                         [](const testing::TestParamInfo<GlassRow>& info) { return info.param.name; });

// A checked button with the hover flag set must repaint with the Down row-1 and row-10 colours and
// keep the outline.
TEST(GlassBarChecked, UnderTheCursorShowsThePressedScheme) {
    HostedButton hosted(60, 27);
    bt& button = hosted.Button();
    button.ButtonStyle(7);
    button.Caption("");
    hosted.ShowLook(Look::Checked);
    Inside(button).mHover = true;
    // mHover was written directly, so the canvas only changes after this Redraw.
    button.Redraw();
    EXPECT_TRUE(PixelsMatch(button.Canvas(),
                            {{30, 1, RGB(255, 191, 88)}, {30, 10, RGB(255, 143, 70)}, {0, 0, kOutline}},
                            "glassbar_checked_hover"));
}

} // namespace
