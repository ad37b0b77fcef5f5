// The caption and picture step on a button of style 20 (no renderer): only the cleared surface, the
// picture and the caption, at 100 x 30 pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/Picture.h"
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

// The colour of the cleared surface; InkPixels counts every pixel that differs from it.
constexpr gdi::COLORREF kFace = RGB(240, 240, 240);
constexpr gdi::COLORREF kRed = RGB(255, 0, 0);
constexpr gdi::COLORREF kBlue = RGB(0, 0, 255);
constexpr gdi::COLORREF kGreen = RGB(0, 160, 0);
// The bitmap helper paints its 2 x 2 centre in this colour, so masking turns it into the face.
constexpr gdi::COLORREF kKey = RGB(224, 224, 224); // the default MaskColor

// Every test starts from a 100 x 30 style-20 button with no caption, so only what the test adds
// shows up.
class CaptionAndPicture : public testing::Test {
  protected:
    void SetUp() override {
        button.ButtonStyle(20);
        button.Caption("");
    }
    HostedButton hosted{100, 30};
    bt& button = hosted.Button();
};

// The caption drawn straight onto a cleared copy of the surface at (left, top), as the layout should
// place it.
gdi::Canvas CaptionAt(bt& button, int left, int top, gdi::COLORREF colour) {
    gdi::Canvas expected(button.Canvas().Width(), button.Canvas().Height(), kFace);
    gdi::Dc dc(expected);
    // Borrows the button's current font, so the reference text gets the same glyphs and metrics.
    dc.SelectObject(button.hDC().GetCurrentFont());
    // Transparent background mode lets the face show between the strokes, as on the painted
    // button.
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(colour);
    // The box is the caption's measured size at (left, top), as the button itself measures it.
    gdi::RECT rect{left, top, left + static_cast<int>(button.TextWidth(button.Caption())),
                   top + static_cast<int>(button.TextHeight(button.Caption()))};
    dc.DrawText(button.Caption(), rect, gdi::DT_SINGLELINE);
    return expected;
}

// Counts non-face pixels; a count above 20 proves glyphs were drawn, not just an empty box.
int InkPixels(const gdi::Canvas& canvas) {
    int ink = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            ink += canvas.GetPixel(x, y) != kFace;
    return ink;
}

// Worked: tw = 24, so left = 50 - 12 = 38. The caption box is centred on (50, 15), half the width
// and height.
TEST_F(CaptionAndPicture, CaptionIsCentred) {
    // The font is set before the caption, so both the measurement and the painting use it.
    button.Font(gdi::Font{"宋体", 9});
    button.Caption("分割");
    button.Redraw();
    const int tw = static_cast<int>(button.TextWidth("分割")),
              th = static_cast<int>(button.TextHeight("分割"));
    EXPECT_EQ(tw, 24);
    EXPECT_EQ(Inside(button).mCaptionRect,
              (gdi::RECT{50 - tw / 2, 15 - th / 2, 50 - tw / 2 + tw, 15 - th / 2 + th}));
    EXPECT_GT(InkPixels(button.Canvas()), 20);
    // Whole-canvas equality also proves nothing else was painted: no frame, no picture.
    EXPECT_EQ(button.Canvas(), CaptionAt(button, 50 - tw / 2, 15 - th / 2, RGB(0, 0, 0)));
}

// The caption's access key reads back in lower case. The left edge sits 3 pixels right of the
// plain centring, which is computed with the ampersand still counted in tw.
TEST_F(CaptionAndPicture, AccessKeyMovesTheCaptionThreePixelsRight) {
    button.Font(gdi::Font{"宋体", 9});
    button.Caption("分割(&S)");
    button.Redraw();
    // The width still counts the ampersand.
    const int tw = static_cast<int>(button.TextWidth("分割(&S)")),
              th = static_cast<int>(button.TextHeight("分割"));
    EXPECT_EQ(button.AccessKeys(), "s");
    EXPECT_EQ(Inside(button).mCaptionRect.left, 50 - tw / 2 + 3);
    EXPECT_EQ(Inside(button).mCaptionRect.top, 15 - th / 2);
    EXPECT_EQ(button.Canvas(), CaptionAt(button, 50 - tw / 2 + 3, 15 - th / 2, RGB(0, 0, 0)));
}

// No font is set and no Redraw is called, so the canvas is read straight after Enabled(false). The
// reference text is drawn in grey 0x6D at the same centred corner.
TEST_F(CaptionAndPicture, DisabledCaptionIsGreyText) {
    button.Caption("分割");
    button.Enabled(false);
    const int tw = static_cast<int>(button.TextWidth("分割")),
              th = static_cast<int>(button.TextHeight("分割"));
    EXPECT_EQ(button.Canvas(), CaptionAt(button, 50 - tw / 2, 15 - th / 2, RGB(0x6D, 0x6D, 0x6D)));
}

// An 8 x 8 bitmap: red, a blue top-left pixel to show its orientation and a 2 x 2 centre in the mask colour.
std::shared_ptr<gdi::Picture> TestBitmap(gdi::COLORREF fill = kRed) {
    gdi::Canvas image(8, 8, fill);
    image.SetPixel(0, 0, kBlue);
    for (int y = 3; y <= 4; ++y)
        for (int x = 3; x <= 4; ++x)
            image.SetPixel(x, y, kKey);
    // Each call returns a fresh picture held by shared_ptr, the form the Picture and PictureHover
    // setters take.
    return std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(image));
}

// The pixels of an 8 x 8 picture at (px, py): its corners, its centre, and the face just outside it.
std::vector<Px> PictureAt(int px, int py, gdi::COLORREF corner, gdi::COLORREF body, gdi::COLORREF centre) {
    // The three face samples sit one pixel left of, right of and below the 8 x 8 box, so a picture
    // drawn one pixel off fails.
    return {{px, py, corner},         {px + 1, py, body},       {px + 7, py + 7, body},
            {px + 3, py + 3, centre}, {px + 4, py + 4, centre}, {px - 1, py + 2, kFace},
            {px + 8, py + 2, kFace},  {px + 2, py + 8, kFace}};
}

// One picture case: alignment, mask and enabled flags, the expected top-left corner, and the
// corner, body and centre colours.
struct PictureRow {
    std::string name;
    int pictureAlign;
    bool useMask, enabled;
    int px, py;
    gdi::COLORREF corner, body, centre;
};

void PrintTo(const PictureRow& row, std::ostream* os) {
    *os << row.name;
}

class PictureTable : public testing::TestWithParam<PictureRow> {};

TEST_P(PictureTable, DrawsThePictureWhereItsAlignmentPutsIt) {
    const PictureRow& row = GetParam();
    HostedButton hosted(100, 30);
    bt& button = hosted.Button();
    button.ButtonStyle(20);
    button.Caption("");
    button.Picture(TestBitmap());
    button.PictureAlign(row.pictureAlign);
    button.UseMaskColor(row.useMask);
    button.Enabled(row.enabled);
    button.Redraw();
    // The stored picture size is taken from the bitmap itself, since no PictureSize is set.
    EXPECT_EQ(Inside(button).mPicWidth, 8);
    EXPECT_EQ(Inside(button).mPicHeight, 8);
    EXPECT_TRUE(PixelsMatch(button.Canvas(), PictureAt(row.px, row.py, row.corner, row.body, row.centre),
                            "picture_" + row.name));
}

// Grey is (R + G + B) \ 3: red and blue become 85, the mask colour stays 224.
constexpr gdi::COLORREF kGrey = RGB(85, 85, 85);

INSTANTIATE_TEST_SUITE_P(Alignments, PictureTable,
                         testing::Values(PictureRow{"left", 0, false, true, 4, 11, kBlue, kRed, kKey},
                                         PictureRow{"right", 2, false, true, 88, 11, kBlue, kRed, kKey},
                                         PictureRow{"centre", 4, false, true, 46, 11, kBlue, kRed, kKey},
                                         PictureRow{"top", 5, false, true, 46, 4, kBlue, kRed, kKey},
                                         PictureRow{"bottom", 7, false, true, 46, 18, kBlue, kRed, kKey},
                                         PictureRow{"left_masked", 0, true, true, 4, 11, kBlue, kRed, kFace},
                                         PictureRow{"top_masked", 5, true, true, 46, 4, kBlue, kRed, kFace},
                                         PictureRow{"left_greyed", 0, false, false, 4, 11, kGrey, kGrey,
                                                    RGB(224, 224, 224)},
                                         PictureRow{"bottom_greyed_mask_ignored", 7, true, false, 46, 18,
                                                    kGrey, kGrey, RGB(224, 224, 224)}),
                         [](const testing::TestParamInfo<PictureRow>& info) { return info.param.name; });

TEST_F(CaptionAndPicture, HoverPictureShowsHotPressedAndCheckedButNeverDisabled) {
    button.Picture(TestBitmap(kRed));
    button.PictureHover(TestBitmap(kGreen));
    button.PictureAlign(4);
    struct Step {
        Look look;
        gdi::COLORREF body;
    };
    // The same button is repainted for each look in turn, so the looks run in this order and each
    // step's pixel is read before the next.
    for (const Step& step : {Step{Look::Normal, kRed}, Step{Look::Hot, kGreen}, Step{Look::Down, kGreen},
                             Step{Look::Checked, kGreen}, Step{Look::Disabled, kGrey}}) {
        hosted.ShowLook(step.look);
        // The look's name is streamed so a failure shows which step broke.
        EXPECT_EQ(button.Canvas().GetPixel(47, 11), step.body) << testing_support::LookName(step.look);
    }
}

// An icon hover picture paired with a bitmap normal picture leaves the hot look on the red bitmap.
TEST_F(CaptionAndPicture, HoverPictureOfAnotherTypeIsNeverShown) {
    button.Picture(TestBitmap(kRed));
    // A black mask makes the whole icon opaque, so any green at the sample would have come from
    // the hover icon.
    gdi::Canvas colour(8, 8, kGreen), mask(8, 8, RGB(0, 0, 0));
    button.PictureHover(std::make_shared<gdi::Picture>(gdi::Picture::FromIcon(colour, mask)));
    button.PictureAlign(4);
    hosted.ShowLook(Look::Hot);
    EXPECT_EQ(button.Canvas().GetPixel(47, 11), kRed);
}

// A 32 x 32 bitmap, red with a green bottom-right quarter, at PictureSize 1 (16 x 16): cut to its red
// top-left quarter when enabled, scaled down whole when greyed (red greys to 85, green to 53).
TEST_F(CaptionAndPicture, PictureSizeCutsWhenEnabledAndScalesWhenGreyed) {
    gdi::Canvas image(32, 32, kRed);
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            image.SetPixel(x, y, kGreen);
    button.Picture(std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(image)));
    // Size code 1 gives a 16 x 16 picture, as the placement below uses.
    button.PictureSize(1);
    button.PictureAlign(4);
    // px = (100 - 16) \ 2 = 42, py = (30 - 16) \ 2 = 7.
    EXPECT_TRUE(PixelsMatch(button.Canvas(), {{42, 7, kRed}, {57, 22, kRed}, {58, 22, kFace}, {41, 7, kFace}},
                            "picture_size_16_enabled"));
    // Greyed, the whole 32 x 32 image is scaled into 16 x 16, so the green quarter starts at 42 +
    // 8 = 50, 7 + 8 = 15, while (49, 14) is still grey red.
    button.Enabled(false);
    EXPECT_TRUE(PixelsMatch(button.Canvas(),
                            {{42, 7, kGrey},
                             {49, 14, kGrey},
                             {50, 15, RGB(53, 53, 53)},
                             {57, 22, RGB(53, 53, 53)},
                             {58, 22, kFace}},
                            "picture_size_16_greyed"));
}

// An icon: the transparent parts stay the face, also when greyed.
TEST_F(CaptionAndPicture, IconKeepsItsTransparencyWhenGreyed) {
    // A white mask column marks transparent pixels and black opaque ones, as the test's own column
    // comment shows.
    gdi::Canvas colour(8, 8, kBlue), mask(8, 8, RGB(0, 0, 0));
    for (int y = 0; y < 8; ++y)
        mask.SetPixel(0, y, RGB(255, 255, 255)); // left column transparent
    button.Picture(std::make_shared<gdi::Picture>(gdi::Picture::FromIcon(colour, mask)));
    button.PictureAlign(4);
    // (46, 11) is the icon's left column, which is transparent, so it shows the face; (47, 11) is
    // its first opaque pixel.
    EXPECT_TRUE(PixelsMatch(button.Canvas(), {{46, 11, kFace}, {47, 11, kBlue}, {53, 18, kBlue}}, "icon"));
    button.Enabled(false);
    EXPECT_TRUE(
        PixelsMatch(button.Canvas(), {{46, 11, kFace}, {47, 11, kGrey}, {53, 18, kGrey}}, "icon_greyed"));
}

// Called directly on a separate 20 x 20 target rather than through a paint of the button.
TEST_F(CaptionAndPicture, GreyPictureTakesItsOwnSizeForMinusOne) {
    const auto picture = TestBitmap();
    gdi::Canvas target(20, 20, kFace);
    gdi::Dc dc(target);
    // With -1, -1 the picture keeps its own 8 x 8 size at (2, 3), covering up to (9, 10). The key
    // centre at (2 + 3, 3 + 3) greys to 224, and (10, 10) and (9, 11) lie just outside.
    EXPECT_TRUE(button.DrawGreyPicture(dc, *picture, 2, 3, -1, -1));
    EXPECT_TRUE(PixelsMatch(target,
                            {{2, 3, kGrey}, {9, 10, kGrey}, {5, 6, kKey}, {10, 10, kFace}, {9, 11, kFace}},
                            "grey_picture_own_size"));
    // Scaled to 16 x 4: every source pixel two wide and half a row high.
    EXPECT_TRUE(button.DrawGreyPicture(dc, *picture, 0, 14, 16, 4));
    // The 16 x 4 copy covers x 0 to 15 and y 14 to 17, so (16, 14) stays face.
    EXPECT_TRUE(
        PixelsMatch(target, {{0, 14, kGrey}, {15, 17, kGrey}, {16, 14, kFace}}, "grey_picture_scaled"));
    // An empty picture draws nothing and returns false.
    EXPECT_FALSE(button.DrawGreyPicture(dc, gdi::Picture{}, 0, 0, -1, -1)) << "nothing to draw";
}

} // namespace
