/*
 * Tests what uo paints on its canvas and window. It covers the band colours of every theme in both
 * orientations, the Custom theme's lightened colours, fill length and half-height rounding, and
 * the greyed palette when disabled. It also covers themes and orientations outside the table,
 * square and rounded regions, the shown form, and the two gradient helpers. Expected colours come
 * from kThemeTable and GradientAt, and every check goes through ExpectPixels with a label naming
 * the case. Bars are placed through BarFixture, so each starts from a new instance's defaults.
 */
#include "BarTestSupport.h"
#include "tests/support/PixelExpect.h"

#include "controls/progressbar/BarText.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Harness.h"

#include <array>
#include <vector>

namespace kestrin {
namespace {

using gdi::COLORREF;
using gdi::Hex;
using test::ExpectPixels;
using test::Px;
using testing::BarFixture;
using testing::GradientAt;

// Equal in all three channels, so it reads the same in either byte order. It is what the canvas
// keeps where nothing is painted, and what the shown form has around the bar.
constexpr COLORREF kButtonFace = 0xF0F0F0;

// The painted colours of the nine fixed themes as the bar's look defines them (#RRGGBB): background
// band 1 start/end, band 2 start/end, fill band 1 start/end, fill band 2 start/end, outline.
// clang-format off
constexpr std::uint32_t kThemeTable[9][9] = {
    {0xF8F6F2, 0xE9E3D3, 0xE2D7B6, 0xEFE9D7, 0xFBF4DF, 0xEFD585, 0xCBA639, 0xEDE0BB, 0xCCA83E},
    {0xF7F8F2, 0xE7E9D3, 0xDEE2B6, 0xEDEFD7, 0xF9FBDF, 0xE6EF85, 0xBECB39, 0xE9EDBB, 0xC0CC3E},
    {0xF2F8F3, 0xD3E9D5, 0xB6E2BA, 0xD7EFD9, 0xDFFBE1, 0x85EF8E, 0x39CB46, 0xBBEDBF, 0x3ECC4A},
    {0xF2F8F7, 0xD3E9E7, 0xB6E2DE, 0xD7EFED, 0xDFFBF9, 0x85EFE6, 0x39CBBE, 0xBBEDE9, 0x3ECCC0},
    {0xF3F2F8, 0xD5D3E9, 0xBAB6E2, 0xD9D7EF, 0xE1DFFB, 0x8E85EF, 0x4639CB, 0xBFBBED, 0x4A3ECC},
    {0xF8F2F7, 0xE9D3E7, 0xE2B6DE, 0xEFD7ED, 0xFBDFF9, 0xEF85E6, 0xCB39BE, 0xEDBBE9, 0xCC3EC0},
    {0xF8F2F2, 0xE9D3D3, 0xE2B6B6, 0xEFD7D7, 0xFBDFDF, 0xEF8585, 0xCB3939, 0xEDBBBB, 0xCC3E3E},
    {0xFAFDFE, 0xE4F3FC, 0xC7E6F9, 0xEDF7FD, 0xE1F7FF, 0x43D0FF, 0x3F70E9, 0x3FE2F6, 0x178BD3},
    {0xE7F3E8, 0xE1DBE1, 0xB3BDB3, 0xE2EEE2, 0xDFFBDF, 0x6CFF6C, 0x1AE41A, 0xD9F4D9, 0xBCB8BC},
};
// clang-format on

using ThemeColours = std::array<COLORREF, 9>;

// Themes are numbered from 1, so theme n reads row n - 1; each entry goes through Hex because the
// table is written as #RRGGBB.
ThemeColours FixedTheme(int theme) {
    ThemeColours colours;
    for (int i = 0; i < 9; ++i)
        colours[i] = Hex(kThemeTable[theme - 1][i]);
    return colours;
}

// A bar with no text and square corners, so that only the bands and the outline are on it.
class UoPaint : public BarFixture {
  protected:
    uo& PlainBar(int width, int height, int orientation = uo::Horizontal) {
        uo& bar = Place(width, height);
        bar.TextStyle(progressbar::NoText);
        // Zero rounding gives square corners, so every pixel of the outline's box is painted and
        // inside the region.
        bar.RoundedValue(0);
        bar.Orientations(orientation);
        return bar;
    }
};

// The first and last pixel of every band that the outline leaves visible, on a half-filled bar of
// 100 x 20 (h2 = 10) or 20 x 100 (w2 = 10): band 1 starts under the outline, so its first visible
// pixel is one step in; band 2 starts on its exact start colour; each band ends one step short of
// its end colour, as gradient fills do.
std::vector<Px> BandChecks(const ThemeColours& c, int orientation) {
    const bool horizontal = orientation == uo::Horizontal;
    // (along, across): along runs with the shading, across picks background (75) or fill (25).
    auto at = [horizontal](int along, int across) {
        // For a horizontal bar, along is y and across is x, so (1, 75) checks pixel (75, 1); a
        // vertical bar swaps them.
        return horizontal ? std::pair{across, along} : std::pair{along, across};
    };
    std::vector<Px> checks;
    auto add = [&](int along, int across, COLORREF colour, const char* what) {
        const auto [x, y] = at(along, across);
        checks.push_back({x, y, colour, what});
    };
    // Row 0 lies under the outline, so band 1's first visible row is step 1 of 10.
    add(1, 75, GradientAt(c[0], c[1], 1, 10), "background band 1 start");
    add(9, 75, GradientAt(c[0], c[1], 9, 10), "background band 1 end");
    // Band 2 begins at step 0, on its exact start colour.
    add(10, 75, c[2], "background band 2 start");
    add(19, 75, GradientAt(c[2], c[3], 9, 10), "background band 2 end");
    add(1, 25, GradientAt(c[4], c[5], 1, 10), "fill band 1 start");
    add(9, 25, GradientAt(c[4], c[5], 9, 10), "fill band 1 end");
    add(10, 25, c[6], "fill band 2 start");
    add(19, 25, GradientAt(c[6], c[7], 9, 10), "fill band 2 end");
    // Row 0 at the middle of the length lies on the outline, the theme's ninth colour.
    add(0, 50, c[8], "outline");
    // The fill ends between 49 and 50 on the band 2 row, so 49 shows the fill's band 2 start and
    // 50 shows the background's.
    add(10, 49, c[6], "last filled pixel");
    add(10, 50, c[2], "first unfilled pixel");
    return checks;
}

TEST_F(UoPaint, EveryThemeBandsStartAndEndOnItsColoursInBothOrientations) {
    for (int orientation : {uo::Horizontal, uo::Vertical}) {
        for (int theme = 1; theme <= 9; ++theme) {
            const bool horizontal = orientation == uo::Horizontal;
            uo& bar = PlainBar(horizontal ? 100 : 20, horizontal ? 20 : 100, orientation);
            bar.Theme(theme);
            ExpectPixels(bar.Canvas(), BandChecks(FixedTheme(theme), orientation),
                         "theme_" + std::to_string(theme) + (horizontal ? "_horizontal" : "_vertical"));
        }
    }
}

TEST_F(UoPaint, CustomThemeLightensItsTwoColours) {
    for (int orientation : {uo::Horizontal, uo::Vertical}) {
        const bool horizontal = orientation == uo::Horizontal;
        uo& bar = PlainBar(horizontal ? 100 : 20, horizontal ? 20 : 100, orientation);
        bar.PBSCustomeColor1(Hex(0x0000FF));
        bar.PBSCustomeColor2(Hex(0x404040));
        bar.Theme(progressbar::Custom);
        // These fit Lighten of the two custom colours by 180, 50, none and 80 for each band's four
        // ends: 0x40 + 180 = 0xF4, 0x40 + 50 = 0x72, 0x40 + 80 = 0x90. Blue's zero channels follow
        // the same steps. The outline is the first colour unchanged.
        const ThemeColours custom = {Hex(0xF4F4F4), Hex(0x727272), Hex(0x404040),
                                     Hex(0x909090), Hex(0xB4B4FF), Hex(0x3232FF),
                                     Hex(0x0000FF), Hex(0x5050FF), Hex(0x0000FF)};
        ExpectPixels(bar.Canvas(), BandChecks(custom, orientation),
                     std::string("custom_blue") + (horizontal ? "_horizontal" : "_vertical"));
    }
}

// The first unfilled column is value / max of the 100 pixels, with halves going to even. Min does
// not enter, as the case of 50 in 50 to 100 filling to 50 shows.
TEST_F(UoPaint, FillLengthIsValueOverMaxOfTheWidthRoundedToEven) {
    struct FillCase {
        int min, max, value;
        int fill; // first unfilled column
    };
    const FillCase cases[] = {
        {0, 3, 1, 33},
        {0, 3, 2, 67},
        {50, 100, 50, 50},
        {0, 100, 0, 1},
        {0, 8, 1, 12} /* 12.5 -> 12 */,
        {0, 8, 3, 38} /* 37.5 -> 38 */,
    };
    for (const FillCase& c : cases) {
        uo& bar = PlainBar(100, 20);
        bar.Max(c.max);
        bar.Min(c.min);
        bar.Value(c.value);
        // Entry 4 is background band 2 start and entry 12 is fill band 2 start, the colours row 10
        // shows on either side of the fill's end.
        const auto& p = bar.palette();
        std::vector<Px> checks = {{c.fill, 10, p[4], "first unfilled pixel"}};
        // Skipped when the fill ends at 1, since column 0 is the outline and not the fill.
        if (c.fill > 1) checks.push_back({c.fill - 1, 10, p[12], "last filled pixel"});
        ExpectPixels(bar.Canvas(), checks,
                     "fill_" + std::to_string(c.value) + "_of_" + std::to_string(c.max));
    }
}

TEST_F(UoPaint, FullBarFillsToTheLastColumnAndRow) {
    uo& horizontal = PlainBar(100, 20);
    horizontal.Value(100);
    // Column 99 lies outside the window region found in the corner test, yet the full fill still
    // reaches it on the canvas.
    const std::vector<Px> h = {{99, 10, horizontal.palette()[12], "last column"}};
    ExpectPixels(horizontal.Canvas(), h, "full_horizontal");
    uo& vertical = PlainBar(20, 100, uo::Vertical);
    vertical.Value(100);
    const std::vector<Px> v = {{10, 99, vertical.palette()[12], "last row"}};
    ExpectPixels(vertical.Canvas(), v, "full_vertical");
}

TEST_F(UoPaint, ResizeRepaintsAtTheNewSize) {
    uo& bar = PlainBar(100, 20);
    // SetWidth takes twips, so 200 pixels needs the TwipsPerPixel factor.
    bar.SetWidth(200 * ui::TwipsPerPixel);
    ASSERT_EQ(bar.Canvas().Width(), 200);
    const ThemeColours c = FixedTheme(1);
    // Half of the 200 columns is filled, ending at 99, and the outline's right side moves to 198,
    // one short of the new width.
    const std::vector<Px> checks = {{99, 10, c[6], "last filled pixel"},
                                    {100, 10, c[2], "first unfilled pixel"},
                                    {198, 10, c[8], "outline right"}};
    ExpectPixels(bar.Canvas(), checks, "resized_to_200");
    // The region is rebuilt as well: 198 is inside it and 199 is outside.
    EXPECT_TRUE(bar.Surface().GetWindowRgn().PtInRegion(198, 10));
    EXPECT_FALSE(bar.Surface().GetWindowRgn().PtInRegion(199, 10));
}

TEST_F(UoPaint, HalfHeightRoundsToEven) {
    // h2 is half the height with halves going to even: 7.5 gives 8 and 6.5 gives 6.
    for (const auto& [height, h2] : {std::pair{15, 8}, std::pair{13, 6}, std::pair{20, 10}}) {
        uo& bar = PlainBar(100, height);
        const ThemeColours c = FixedTheme(1);
        const std::vector<Px> checks = {
            {75, h2 - 1, GradientAt(c[0], c[1], h2 - 1, h2), "background band 1 end"},
            {75, h2, c[2], "background band 2 start"},
            {25, h2, c[6], "fill band 2 start"},
        };
        ExpectPixels(bar.Canvas(), checks, "half_height_" + std::to_string(height));
    }
}

TEST_F(UoPaint, DisabledBarPaintsTheGreysOfItsPalette) {
    uo& bar = PlainBar(100, 20);
    bar.Enabled(false);
    const ThemeColours c = FixedTheme(1);
    // All 17 entries are greyed; entry i holds theme colour i / 2 because odd entries copy even
    // ones.
    for (std::size_t i = 0; i < 17; ++i)
        EXPECT_EQ(bar.palette()[i], progressbar::ToGrey(c[i / 2])) << i;
    const std::vector<Px> checks = {
        {75, 10, Hex(0xD0D0D0), "background band 2 start, grey of #E2D7B6"},
        {25, 10, progressbar::ToGrey(c[6]), "fill band 2 start"},
        {25, 1, GradientAt(progressbar::ToGrey(c[4]), progressbar::ToGrey(c[5]), 1, 10), "fill band 1"},
        {50, 0, Hex(0x919191), "outline, grey of #CCA83E"},
    };
    ExpectPixels(bar.Canvas(), checks, "disabled_amber");
}

TEST_F(UoPaint, ThemeOutsideTheTableKeepsTheNewInstancesBlackPalette) {
    ui::PropertyBag bag;
    bag.Set("theme", std::int64_t{0});
    bag.Set("roundedvalue", std::int64_t{0});
    bag.Set("textstyle", std::int64_t{0});
    // Theme 0 from the bag is outside the table, so every checked pixel reads 0, the new
    // instance's black palette; the bag keys are the lowercase names.
    uo& bar = Place(100, 20, &bag);
    const std::vector<Px> checks = {
        {75, 5, 0, "background band 1"}, {75, 15, 0, "background band 2"},
        {25, 5, 0, "fill band 1"},       {25, 15, 0, "fill band 2"},
        {50, 0, 0, "outline"},
    };
    ExpectPixels(bar.Canvas(), checks, "theme_0_black");

    // A later theme outside the table keeps the palette of the last one applied.
    bar.Theme(7);
    bar.Theme(12);
    // Theme 7's fill band 2 start, 0xCB3939 in its table row, survives the out-of-range 12.
    EXPECT_EQ(bar.Canvas().GetPixel(25, 10), Hex(0xCB3939));
}

TEST_F(UoPaint, RoundedValueZeroGivesSquareCornersToRegionAndOutline) {
    uo& square = PlainBar(100, 20);
    const gdi::Region region = square.Surface().GetWindowRgn();
    // The region of a (0, 0)-(100, 20) round rectangle covers [0, 99) x [0, 19): the outline's box.
    EXPECT_TRUE(region.PtInRegion(0, 0));
    EXPECT_TRUE(region.PtInRegion(98, 0));
    EXPECT_TRUE(region.PtInRegion(0, 18));
    EXPECT_TRUE(region.PtInRegion(98, 18));
    // Column 99 and row 19 are outside, one short of the 100 x 20 size.
    EXPECT_FALSE(region.PtInRegion(99, 10));
    EXPECT_FALSE(region.PtInRegion(50, 19));
    // The outline is drawn on the same box, so its four corner pixels show palette entry 16.
    const COLORREF outline = square.palette()[16];
    const std::vector<Px> corners = {{0, 0, outline, "top left"},
                                     {98, 0, outline, "top right"},
                                     {0, 18, outline, "bottom left"},
                                     {98, 18, outline, "bottom right"}};
    ExpectPixels(square.Canvas(), corners, "square_corners");

    uo& rounded = PlainBar(100, 20);
    rounded.RoundedValue(5);
    // A rounding of 5 cuts (0, 0) out of the region while (1, 1) stays in, and the canvas corner
    // no longer shows the outline.
    EXPECT_FALSE(rounded.Surface().GetWindowRgn().PtInRegion(0, 0));
    EXPECT_TRUE(rounded.Surface().GetWindowRgn().PtInRegion(1, 1));
    EXPECT_NE(rounded.Canvas().GetPixel(0, 0), outline);
}

// The window shows the last repaint inside the rounded region and the form around its corners.
TEST_F(UoPaint, ShownFormDisplaysTheBarInsideItsRegion) {
    // Client size is in twips, which leaves room around a bar placed 10 pixels in.
    form.SetClientSize(3000, 1500);
    ui::ControlPlacement placement;
    placement.name = "uo1";
    placement.left = 10 * ui::TwipsPerPixel;
    placement.top = 10 * ui::TwipsPerPixel;
    placement.width = 120 * ui::TwipsPerPixel;
    placement.height = 20 * ui::TwipsPerPixel;
    uo& bar = form.Add(std::make_unique<uo>(), placement);
    bar.Theme(progressbar::SkyBlue);
    bar.RoundedValue(8);
    // The form is shown before Value changes, so the grab checks that a repaint after showing
    // reaches the window.
    ASSERT_TRUE(ui::testing::Harness::ShowForm(form));
    bar.Value(70);
    const gdi::Canvas screen = ui::testing::Harness::Grab(form.Surface());
    const gdi::Canvas expected = testing::ShownImage(bar, kButtonFace);
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            differing += screen.GetPixel(10 + x, 10 + y) != expected.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(screen.GetPixel(10, 10), kButtonFace); // the cut corner shows the form
    if (differing) {
        // The images are saved only on a mismatch, so that the two can be compared.
        gdi::SavePng(screen, test::TestOutputPath("shown_form.png"));
        gdi::SavePng(expected, test::TestOutputPath("shown_form_expected.png"));
    }
}

TEST_F(UoPaint, OrientationsOutsideOneAndTwoLeaveTheClearedBackgroundAndTheOutline) {
    for (int orientation : {0, 3}) {
        // Neither 0 nor 3 draws bands: the canvas keeps kButtonFace inside and only the outline is
        // painted, with its right side at 98.
        uo& bar = PlainBar(100, 20, orientation);
        const COLORREF outline = bar.palette()[16];
        const std::vector<Px> checks = {{25, 5, kButtonFace, "where fill band 1 would be"},
                                        {25, 15, kButtonFace, "fill band 2"},
                                        {75, 5, kButtonFace, "background band 1"},
                                        {75, 15, kButtonFace, "background band 2"},
                                        {50, 0, outline, "outline top"},
                                        {98, 10, outline, "outline right"},
                                        {99, 10, kButtonFace, "right of the outline"}};
        ExpectPixels(bar.Canvas(), checks, "orientation_" + std::to_string(orientation));
    }
}

TEST_F(UoPaint, GradientTwoColourTakesWidthAndHeightAsTheRightAndBottomEdges) {
    uo& bar = PlainBar(20, 10);
    gdi::Canvas canvas(10, 6, Hex(0xFFFFFF));
    gdi::Dc dc(canvas);
    // Direction 0 shades left to right from x = 2 up to, but not including, 6. Over 4 columns, 0
    // to 200 blue reaches 200 x 3 / 4 = 150 at column 5.
    bar.GradientTwoColour(dc, 0, Hex(0x000000), Hex(0x0000C8), 2, 1, 6, 3);
    // Direction 1 shades top to bottom over rows 0 to 3, ending at 200 x 1 / 4 = 50 red on row 3.
    bar.GradientTwoColour(dc, 1, Hex(0xC80000), Hex(0x000000), 7, 0, 9, 4);
    const std::vector<Px> checks = {
        {2, 1, Hex(0x000000), "left column of a left-to-right gradient"},
        {5, 2, Hex(0x000096), "right column, one step short"},
        {6, 1, Hex(0xFFFFFF), "the right edge itself"},
        {2, 3, Hex(0xFFFFFF), "the bottom edge itself"},
        {1, 1, Hex(0xFFFFFF), "left of the rectangle"},
        {8, 0, Hex(0xC80000), "top row of a top-to-bottom gradient"},
        {7, 3, Hex(0x320000), "bottom row, one step short"},
        {9, 0, Hex(0xFFFFFF), "right of it"},
    };
    ExpectPixels(canvas, checks, "gradient_two_colour");
}

TEST_F(UoPaint, FourColourGradientStopsOneStepShortOfTheRightAndBottomColours) {
    uo& bar = PlainBar(20, 10);
    gdi::Canvas canvas(10, 8, Hex(0xFFFFFF));
    gdi::Dc dc(canvas);
    // Red steps 0, 50, 100, 150 across (200 never painted); green 0, 30, 60 down (90 never painted).
    bar.DrawGradientFourColour(dc, 2, 3, 4, 3, gdi::RGB(0, 0, 0), gdi::RGB(200, 0, 0), gdi::RGB(0, 90, 0),
                               gdi::RGB(200, 90, 0));
    std::vector<Px> checks;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            checks.push_back({2 + x, 3 + y, gdi::RGB(50 * x, 30 * y, 0), "inside"});
    }
    checks.push_back({6, 3, Hex(0xFFFFFF), "right of the rectangle"});
    checks.push_back({2, 6, Hex(0xFFFFFF), "below the rectangle"});
    checks.push_back({1, 3, Hex(0xFFFFFF), "left of the rectangle"});
    checks.push_back({2, 2, Hex(0xFFFFFF), "above the rectangle"});
    ExpectPixels(canvas, checks, "gradient_four_colour");

    // Rounding of a step that does not divide evenly, over an odd width of five.
    gdi::Canvas odd(5, 1, Hex(0xFFFFFF));
    gdi::Dc oddDc(odd);
    bar.DrawGradientFourColour(oddDc, 0, 0, 5, 1, gdi::RGB(0, 0, 0), gdi::RGB(0, 0, 7), gdi::RGB(0, 0, 0),
                               gdi::RGB(0, 0, 7));
    // Steps of 1.4: 1.4 -> 1, 2.8 -> 3, 4.2 -> 4, 5.6 -> 6.
    const std::vector<Px> steps = {{0, 0, gdi::RGB(0, 0, 0), "0"},
                                   {1, 0, gdi::RGB(0, 0, 1), "1"},
                                   {2, 0, gdi::RGB(0, 0, 3), "3"},
                                   {3, 0, gdi::RGB(0, 0, 4), "4"},
                                   {4, 0, gdi::RGB(0, 0, 6), "6"}};
    ExpectPixels(odd, steps, "gradient_four_colour_odd");
}

TEST_F(UoPaint, FourColourGradientOfNoSizeDrawsNothing) {
    uo& bar = PlainBar(20, 10);
    gdi::Canvas canvas(4, 4, Hex(0xFFFFFF));
    gdi::Dc dc(canvas);
    // A zero width and a negative height each leave the canvas untouched.
    bar.DrawGradientFourColour(dc, 0, 0, 0, 3, 0, 0, 0, 0);
    bar.DrawGradientFourColour(dc, 0, 0, 3, -2, 0, 0, 0, 0);
    EXPECT_EQ(canvas, gdi::Canvas(4, 4, Hex(0xFFFFFF)));
}

} // namespace
} // namespace kestrin
