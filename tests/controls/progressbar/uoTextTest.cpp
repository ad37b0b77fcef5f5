/*
 * Pixel-exact tests of the bar's text: where each TextAlignment puts it, which shifted copies each
 * TextEffect prints and in which colours, how a disabled bar greys them, and what each TextStyle
 * shows. TextBar builds a bar showing only its background, outline and text. PlainTextMask finds
 * the text's pixels by comparing the Plain canvas with the Hidden one. Expected images are built
 * by shifting that mask and painting it. ExpectSameImage writes both images as PNGs only when they
 * differ.
 */
#include "BarTestSupport.h"

#include "controls/progressbar/BarText.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "tests/support/PixelExpect.h"

#include <vector>

namespace kestrin {
namespace {

using gdi::COLORREF;
using gdi::Hex;
using testing::BarFixture;

constexpr COLORREF kTextColour = 0xC80000;   // #0000C8
constexpr COLORREF kEffectColour = 0x0000FF; // #FF0000

// How far one printed copy is shifted from the plain text.
struct Offset {
    int dx;
    int dy;
};

// The pixels a text puts down, as offsets on the bar.
using Mask = std::vector<gdi::POINT>;

class UoText : public BarFixture {
  protected:
    // A bar with nothing but the cleared background, its outline and the text.
    uo& TextBar(int width, int height, const std::string& text, int alignment, int effect) {
        uo& bar = Place(width, height);
        bar.RoundedValue(0);
        bar.Orientations(0);
        bar.TextForeColor(kTextColour);
        bar.TextEffectColor(kEffectColour);
        bar.Text(text);
        // CustomText makes the bar print Text itself rather than a value or percentage.
        bar.TextStyle(progressbar::CustomText);
        bar.TextAlignment(alignment);
        bar.TextEffect(effect);
        return bar;
    }

    // Where the plain text lands: the pixels that differ between the bar with and without it.
    static Mask PlainTextMask(uo& bar) {
        // The caller's effect is saved and restored at the end, so taking the mask leaves the bar
        // as it was.
        const int effect = bar.TextEffect();
        bar.TextEffect(progressbar::Hidden);
        const gdi::Canvas hidden = bar.Canvas();
        bar.TextEffect(progressbar::Plain);
        Mask mask;
        for (int y = 0; y < hidden.Height(); ++y) {
            for (int x = 0; x < hidden.Width(); ++x) {
                // Text pixels that happen to match the background colour are missed, so the mask
                // holds only the pixels the text visibly changes.
                if (bar.Canvas().GetPixel(x, y) != hidden.GetPixel(x, y)) mask.push_back({x, y});
            }
        }
        bar.TextEffect(effect);
        return mask;
    }

    static Mask Shifted(const Mask& mask, int dx, int dy) {
        Mask out;
        for (const gdi::POINT& p : mask)
            out.push_back({p.x + dx, p.y + dy});
        return out;
    }

    static void ExpectSameImage(const gdi::Canvas& seen, const gdi::Canvas& expected,
                                const std::string& look) {
        // Images that match write no files.
        if (seen == expected) return;
        const std::string seenPng = test::TestOutputPath(look + ".png");
        const std::string expectedPng = test::TestOutputPath(look + "_expected.png");
        gdi::SavePng(seen, seenPng);
        gdi::SavePng(expected, expectedPng);
        ADD_FAILURE() << look << ": the bar differs from the expected image (see " << seenPng << " and "
                      << expectedPng << ")";
    }
};

TEST_F(UoText, NineAlignmentsPutTheTextWhereTheirFormulaSays) {
    uo& bar = TextBar(200, 20, "Ab分", progressbar::LeftTop, progressbar::Plain);
    const Mask leftTop = PlainTextMask(bar);
    ASSERT_FALSE(leftTop.empty());
    const double textWidth = bar.TextWidth("Ab分");
    const double textHeight = bar.TextHeight("Ab分");
    // Alignments 0 and 10 lie outside the nine named ones and are still checked against
    // TextPosition.
    for (int alignment = 0; alignment <= 10; ++alignment) {
        bar.TextAlignment(alignment);
        const progressbar::TextPoint at =
            progressbar::TextPosition(alignment, 200, 20, textWidth, textHeight);
        // The LeftTop mask already sits at (1, 0), so shifting it by TextPosition's point minus
        // one in x should give the mask for each alignment.
        EXPECT_EQ(PlainTextMask(bar), Shifted(leftTop, at.x - 1, at.y)) << "alignment " << alignment;
    }
}

TEST_F(UoText, LeftTopTextIsPrintedWithItsTopLeftCornerAtOneZero) {
    uo& bar = TextBar(200, 20, "Ab分", progressbar::LeftTop, progressbar::Hidden);
    // The expected image starts as the Hidden canvas, and the text is then drawn on it with the
    // bar's font at (1, 0).
    gdi::Canvas expected = bar.Canvas();
    gdi::Dc dc(expected);
    dc.SelectObject(bar.TextFont());
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(kTextColour);
    dc.TextOut(1, 0, "Ab分");
    bar.TextEffect(progressbar::Plain);
    ExpectSameImage(bar.Canvas(), expected, "text_left_top");
}

// A text 40 x 12 on a 200 x 20 bar, centred: (100 - 20 - 1, 10 - 6 - 1). In the 12-pixel Song
// face a CJK character is 12 pixels wide and alpha 8.
TEST_F(UoText, CentredFortyByTwelveTextOnTwoHundredByTwentyLandsAtSeventyNineThree) {
    const std::string text = "分割αα";
    uo& bar = TextBar(200, 20, text, progressbar::LeftTop, progressbar::Plain);
    ASSERT_EQ(bar.TextWidth(text), 40);
    ASSERT_EQ(bar.TextHeight(text), 12);
    const Mask leftTop = PlainTextMask(bar);
    ASSERT_FALSE(leftTop.empty());
    bar.TextAlignment(progressbar::CenterMiddle);
    // The LeftTop mask already starts at x 1, so reaching x 79 takes a shift of 78.
    EXPECT_EQ(PlainTextMask(bar), Shifted(leftTop, 79 - 1, 3 - 0));
}

// Each effect's prints in the order it makes them, the text last: E effect colour, T text
// colour, G the fixed grey.
struct EffectCase {
    // Indexes 0 to 5 line up with the effect values, which lets the disabled test pick a case by
    // EffectCases()[effect]. The cases for 6 and -1 expect no text at all.
    int effect;
    std::vector<std::pair<Offset, char>> prints;
};

const std::vector<EffectCase>& EffectCases() {
    static const std::vector<EffectCase> cases = {
        {progressbar::Hidden, {}},
        {progressbar::Plain, {{{0, 0}, 'T'}}},
        {progressbar::Embossed, {{{-1, -1}, 'E'}, {{1, 1}, 'G'}, {{0, 0}, 'T'}}},
        {progressbar::Engraved, {{{1, 1}, 'E'}, {{-1, 0}, 'G'}, {{0, 0}, 'T'}}},
        {progressbar::Outline, {{{1, 0}, 'E'}, {{-1, 0}, 'E'}, {{0, -1}, 'E'}, {{0, 1}, 'E'}, {{0, 0}, 'T'}}},
        {progressbar::Shadow, {{{1, 1}, 'E'}, {{0, 0}, 'T'}}},
        {6, {}},
        {-1, {}},
    };
    return cases;
}

// Builds the expected image from the plain text's pixels: every print paints the mask, shifted,
// in its colour, later prints over earlier ones.
gdi::Canvas Expected(const gdi::Canvas& hidden, const Mask& mask, const EffectCase& c, COLORREF text,
                     COLORREF effect) {
    // Starts from the Hidden canvas, so only the printed copies change.
    gdi::Canvas expected = hidden;
    for (const auto& [offset, ink] : c.prints) {
        // 'G' is a fixed #808080 that is never greyed or recoloured.
        const COLORREF colour = ink == 'T' ? text : ink == 'E' ? effect : Hex(0x808080);
        // SetPixel in print order lets a later copy overwrite an earlier one, which puts the text
        // colour on top.
        for (const gdi::POINT& p : mask)
            expected.SetPixel(p.x + offset.dx, p.y + offset.dy, colour);
    }
    return expected;
}

TEST_F(UoText, EachEffectPutsDownItsCopiesInOrderWithTheTextOnTop) {
    uo& bar = TextBar(80, 24, "Kb分", progressbar::CenterMiddle, progressbar::Plain);
    // One mask serves every effect, since the position does not depend on the effect.
    const Mask mask = PlainTextMask(bar);
    bar.TextEffect(progressbar::Hidden);
    const gdi::Canvas hidden = bar.Canvas();
    for (const EffectCase& c : EffectCases()) {
        bar.TextEffect(c.effect);
        ExpectSameImage(bar.Canvas(), Expected(hidden, mask, c, kTextColour, kEffectColour),
                        "effect_" + std::to_string(c.effect));
    }
}

TEST_F(UoText, DisabledBarGreysTheTextAndEffectColoursButNotTheFixedGrey) {
    uo& bar = TextBar(80, 24, "Kb分", progressbar::CenterMiddle, progressbar::Plain);
    const Mask mask = PlainTextMask(bar);
    bar.Enabled(false);
    // The Hidden canvas is taken after disabling, so it holds the disabled background.
    bar.TextEffect(progressbar::Hidden);
    const gdi::Canvas hidden = bar.Canvas();
    const COLORREF greyText = progressbar::ToGrey(kTextColour);
    const COLORREF greyEffect = progressbar::ToGrey(kEffectColour);
    // #0000C8 gives 0x43 (200 / 3 ≈ 67) and #FF0000 gives 0x55 (255 / 3 = 85). Both fit the
    // rounded mean of the three channels.
    EXPECT_EQ(greyText, Hex(0x434343));
    EXPECT_EQ(greyEffect, Hex(0x555555));
    for (const EffectCase& c : EffectCases()) {
        bar.TextEffect(c.effect);
        ExpectSameImage(bar.Canvas(), Expected(hidden, mask, c, greyText, greyEffect),
                        "disabled_effect_" + std::to_string(c.effect));
    }

    // Black and white are their own greys.
    bar.TextForeColor(Hex(0x000000));
    bar.TextEffectColor(Hex(0xFFFFFF));
    for (int effect : {progressbar::Embossed, progressbar::Engraved}) {
        bar.TextEffect(effect);
        // Black and white come through unchanged while disabled, and 'G' stays #808080.
        ExpectSameImage(bar.Canvas(), Expected(hidden, mask, EffectCases()[effect], 0, Hex(0xFFFFFF)),
                        "disabled_black_white_" + std::to_string(effect));
    }
}

TEST_F(UoText, TextStylesChooseValuePercentOrCustomText) {
    // This bar always shows custom text set to the string each style should produce, so the two
    // canvases must match.
    uo& custom = TextBar(160, 20, "", progressbar::CenterMiddle, progressbar::Plain);
    uo& styled = TextBar(160, 20, "Tarn", progressbar::CenterMiddle, progressbar::Plain);
    struct StyleCase {
        int style, max, value;
        std::string shows;
    };
    // PercentText prints 1 of 3 with fifteen significant digits, but 50 of 100 as a plain "50%".
    // Style 4 shows nothing, like NoText.
    const StyleCase cases[] = {
        {progressbar::PercentText, 3, 1, "33.3333333333333%"},
        {progressbar::PercentText, 3, 2, "66.6666666666667%"},
        {progressbar::PercentText, 100, 50, "50%"},
        {progressbar::ValueText, 3, 2, "2"},
        {progressbar::ValueText, 100, 0, "0"},
        {progressbar::CustomText, 100, 50, "Tarn"},
        {progressbar::NoText, 100, 50, ""},
        {4, 100, 50, ""},
    };
    for (const StyleCase& c : cases) {
        styled.Max(c.max);
        styled.Value(c.value);
        styled.TextStyle(c.style);
        custom.Max(c.max);
        custom.Value(c.value);
        custom.Text(c.shows);
        ExpectSameImage(styled.Canvas(), custom.Canvas(),
                        "text_style_" + std::to_string(c.style) + "_" + c.shows);
    }
}

// The Hidden effect must give the same image as NoText with Plain, even though Text is set.
TEST_F(UoText, HiddenEffectDrawsNoTextEvenWithCustomText) {
    uo& hidden = TextBar(120, 20, "Tarn ProgressBar", progressbar::CenterMiddle, progressbar::Hidden);
    uo& none = TextBar(120, 20, "Tarn ProgressBar", progressbar::CenterMiddle, progressbar::Plain);
    none.TextStyle(progressbar::NoText);
    ExpectSameImage(hidden.Canvas(), none.Canvas(), "hidden_effect");
}

} // namespace
} // namespace kestrin
