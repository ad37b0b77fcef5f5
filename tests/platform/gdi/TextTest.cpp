/*
 * Tests text drawing with the default Font on a light-grey Canvas: font naming and pixel size,
 * extents, TextOut in transparent and opaque modes, and DrawText with prefix ampersands, clipping,
 * measuring and centring. Surface bundles a canvas with a Dc already set to a transparent
 * background, the text colour and the default font, so every test starts from the same state. Most
 * DrawText tests go through Drawn and compare the whole canvas with TextOutAt drawing the text
 * that should appear. DrawText is thus checked against TextOut, not against stored pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/gdi/Dc.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

constexpr COLORREF kFace = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kText = RGB(0, 0, 0x80);

struct Surface {
    Canvas canvas;
    Dc dc;
    // canvas is declared before dc, so it is constructed first and the Dc can bind to it in the
    // initializer list.
    Surface(int w, int h) : canvas(w, h, kFace), dc(canvas) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kText);
        dc.SelectObject(Font{}); // 宋体 9 pt
    }
};

TEST(Font, SongNinePointIsTwelvePixelsOfTheInstalledSongFace) {
    Font f;
    EXPECT_EQ(f.Name, "宋体");
    // Points scale to pixels by 4/3: 9 pt gives 12 px and 12 pt gives 16 px.
    EXPECT_EQ(f.PixelSize(), 12);
    EXPECT_EQ(f.InstalledFamily(), "AR PL UMing CN");
    // The Chinese name and SimSun resolve to the same installed family. A name that is installed
    // already, such as Arial, stays as it is.
    EXPECT_EQ((Font{"SimSun"}).InstalledFamily(), "AR PL UMing CN");
    EXPECT_EQ((Font{"Arial", 12}).PixelSize(), 16);
    EXPECT_EQ((Font{"Arial"}).InstalledFamily(), "Arial");
}

TEST(GetTextExtent, ChineseCharactersAreTwelvePixelsSquareAndAmpersandsCount) {
    Surface s(1, 1);
    struct Case {
        const char* text;
        SIZE extent;
    };
    // Each Chinese character measures 12 x 12 and each Latin letter 6 wide, so "KB" is 12. Both
    // ampersands of "a&&b" count, giving 4 x 6 = 24, and an empty string still has the line
    // height.
    const Case cases[] = {
        {"分割文件", {48, 12}}, {"退出", {24, 12}}, {"KB", {12, 12}}, {"a&&b", {24, 12}}, {"", {0, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.dc.GetTextExtent(c.text), c.extent) << c.text;
    const TEXTMETRIC tm = s.dc.GetTextMetrics();
    EXPECT_EQ(tm.tmHeight, 12);
    // The 12-pixel height splits into ascent and descent with nothing left over.
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 12);
}

TEST(TextOut, DrawsCrispGlyphsInTheTextColourOnATransparentBackground) {
    Surface s(60, 16);
    s.dc.TextOut(2, 2, "分割文件");
    std::set<COLORREF> colours;
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = s.canvas.GetPixel(x, y);
            colours.insert(c);
            if (c != kText) continue;
            ++ink;
            // Four 12-pixel characters drawn at (2, 2) occupy x 2 to 49 and y 2 to 13.
            EXPECT_TRUE(x >= 2 && x < 50 && y >= 2 && y < 14)
                << "ink outside the text box at " << x << "," << y;
        }
    // No antialiasing: only the face and the text colour.
    EXPECT_EQ(colours, (std::set<COLORREF>{kFace, kText}));
    // More than 100 ink pixels rules out text that drew almost nothing.
    EXPECT_GT(ink, 100);
}

TEST(TextOut, OpaqueModeFillsTheTextBoxInTheBackgroundColour) {
    Surface s(30, 14);
    s.dc.SetBkMode(OPAQUE);
    s.dc.SetBkColor(RGB(255, 255, 0));
    s.dc.TextOut(1, 1, "退出");
    // Text at (1, 1) that is 24 wide and 12 high fills x 1 to 24 and y 1 to 12 with the background
    // colour. (0, 0) and (25, 13) lie just outside that box.
    test::ExpectPixels(s.canvas,
                       {{1, 1, RGB(255, 255, 0)}, {24, 12, RGB(255, 255, 0)}, {0, 0, kFace}, {25, 13, kFace}},
                       "textout_opaque");
}

// Draws on a fresh 64 x 18 surface and returns its canvas. The default rectangle starts at (3, 2),
// which is why the expected drawings use TextOutAt(3, 2, ...).
Canvas Drawn(const char* text, unsigned format, RECT rect = {3, 2, 60, 16}) {
    Surface s(64, 18);
    s.dc.DrawText(text, rect, format);
    return s.canvas;
}

Canvas TextOutAt(int x, int y, const char* text) {
    Surface s(64, 18);
    s.dc.TextOut(x, y, text);
    return s.canvas;
}

TEST(DrawText, SingleLineDrawsAtTheRectanglesTopLeft) {
    EXPECT_EQ(Drawn("退出", DT_SINGLELINE), TextOutAt(3, 2, "退出"));
}

TEST(DrawText, DoubleAmpersandShowsOneAmpersand) {
    // By default "&&" shows as one ampersand; DT_NOPREFIX keeps both.
    EXPECT_EQ(Drawn("a&&b", DT_SINGLELINE), TextOutAt(3, 2, "a&b"));
    EXPECT_EQ(Drawn("a&&b", DT_SINGLELINE | DT_NOPREFIX), TextOutAt(3, 2, "a&&b"));
}

TEST(DrawText, AmpersandUnderlinesTheNextCharacter) {
    // "&Split": "Split" with a one-pixel underline under the 6-pixel S, on the row under the
    // baseline (row 11 of the 12-pixel line).
    const Canvas underlined = Drawn("&Split", DT_SINGLELINE);
    Canvas expected = TextOutAt(3, 2, "Split");
    // The S spans x 3 to 8, and the underline row is the text top 2 plus 11.
    for (int x = 3; x < 9; ++x)
        expected.SetPixel(x, 2 + 11, kText);
    if (underlined != expected) {
        // On a mismatch the drawn canvas is saved for inspection; the pixel checks below still
        // name the pixels that differ.
        const std::string png = test::TestOutputPath("drawtext_prefix_underline.png");
        SavePng(underlined, png);
        ADD_FAILURE() << "see " << png;
    }
    test::ExpectPixels(underlined, {{3, 13, kText}, {8, 13, kText}, {2, 13, kFace}},
                       "drawtext_prefix_underline_row");
    // Hidden prefixes: no underline.
    EXPECT_EQ(Drawn("&Split", DT_SINGLELINE | DT_HIDEPREFIX), TextOutAt(3, 2, "Split"));
}

TEST(DrawText, AmpersandUnderlinesAWholeCharacterOfAnyLength) {
    // The underline starts after what comes before the marked character and is as wide as that
    // character, however many bytes each takes.
    const struct {
        const char* text;
        const char* shown;
        const char* before;
        const char* marked;
    } cases[] = {
        {"分&割", "分割", "分", "割"},
        {"&é!", "é!", "", "é"},
        {"a&ü", "aü", "a", "ü"},
        {"é&a", "éa", "é", "a"},
    };
    for (const auto& c : cases) {
        Surface measure(1, 1);
        // Measuring the preceding text and the marked character separately gives the underline's
        // start and width in pixels, however many UTF-8 bytes either takes.
        const int left = 3 + measure.dc.GetTextExtent(c.before).cx;
        const int width = measure.dc.GetTextExtent(c.marked).cx;
        Canvas expected = TextOutAt(3, 2, c.shown);
        for (int x = left; x < left + width; ++x)
            expected.SetPixel(x, 2 + 11, kText);
        EXPECT_EQ(Drawn(c.text, DT_SINGLELINE), expected) << c.text;
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
    // The rectangle is 12 wide, from x 3 up to 15, so every column from 15 rightwards must keep
    // the face colour.
    const RECT narrow{3, 2, 15, 16}; // one Chinese character wide
    const Canvas clipped = Drawn("分割文件", DT_SINGLELINE, narrow);
    for (int y = 0; y < 18; ++y)
        for (int x = 15; x < 64; ++x)
            ASSERT_EQ(clipped.GetPixel(x, y), kFace) << x << "," << y;
    // With DT_NOCLIP the whole string is drawn, exactly as TextOut draws it.
    EXPECT_EQ(Drawn("分割文件", DT_SINGLELINE | DT_NOCLIP, narrow), TextOutAt(3, 2, "分割文件"));
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
    Surface s(10, 10);
    RECT r{5, 5, 6, 6};
    // DT_CALCRECT returns the line height and widens the rectangle to fit without drawing. "a&b"
    // is 3 x 6 = 18 pixels once the prefix is resolved, plus 24 for the two Chinese characters.
    // The bottom becomes 5 + 12 = 17.
    EXPECT_EQ(s.dc.DrawText("a&&b退出", r, DT_SINGLELINE | DT_CALCRECT), 12);
    EXPECT_EQ(r, (RECT{5, 5, 5 + 18 + 24, 17}));
    EXPECT_EQ(s.canvas, Canvas(10, 10, kFace));
}

TEST(DrawText, OnAnEmptySurfaceMeasuresAndDrawsNothing) {
    // A default Canvas has no pixels. DrawText still returns the line height, TextOut still
    // reports success and the extent matches a real surface.
    Canvas empty;
    Dc dc(empty);
    RECT r{0, 0, 50, 12};
    EXPECT_EQ(dc.DrawText("退出", r, DT_SINGLELINE), 12);
    EXPECT_TRUE(dc.TextOut(0, 0, "退出"));
    EXPECT_EQ(dc.GetTextExtent("退出"), (SIZE{24, 12}));
}

TEST(DrawText, CentredAndVerticallyCentredSingleLine) {
    // "KB" is 12 x 12, so in a 64 x 18 box it starts at (64 - 12) / 2 = 26 and (18 - 12) / 2 = 3.
    EXPECT_EQ(Drawn("KB", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {0, 0, 64, 18}), TextOutAt(26, 3, "KB"));
}

} // namespace
} // namespace kestrin::gdi
