// Draws every look of the bar onto one sheet and writes it to test-output/progressbar_sheet.png (or
// $KESTRIN_TEST_OUTPUT), so that the looks can be seen and not only asserted.

#include "BarTestSupport.h"

#include "controls/progressbar/BarText.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "tests/support/PixelExpect.h"

#include <filesystem>
#include <iostream>

namespace kestrin {
namespace {

using gdi::COLORREF;
using gdi::Hex;
using testing::BarFixture;

constexpr COLORREF kPaper = 0xFFFFFF;
const char* const kThemeNames[] = {"Amber",   "Olive", "Green",   "Teal",        "Indigo",
                                   "Magenta", "Red",   "SkyBlue", "BrightGreen", "Custom"};

class UoSheet : public BarFixture {
  protected:
    gdi::Canvas sheet{900, 760, kPaper};
    gdi::Dc dc{sheet};

    void SetUp() override {
        dc.SetBkMode(gdi::TRANSPARENT);
        dc.SetTextColor(0);
    }

    void Label(int x, int y, const std::string& text) { dc.TextOut(x, y, text); }

    // Puts what the bar's window shows (its canvas inside its region) on the sheet at (x, y).
    void Stamp(uo& bar, int x, int y) {
        const gdi::Canvas shown = testing::ShownImage(bar, kPaper);
        for (int j = 0; j < shown.Height(); ++j)
            for (int i = 0; i < shown.Width(); ++i)
                sheet.SetPixel(x + i, y + j, shown.GetPixel(i, j));
    }

    uo& Bar(int width, int height, int theme, int value) {
        uo& bar = Place(width, height);
        bar.PBSCustomeColor1(Hex(0x2E8B57));
        bar.PBSCustomeColor2(Hex(0x505050));
        bar.Theme(theme);
        bar.Value(value);
        return bar;
    }
};

TEST_F(UoSheet, EveryThemeOrientationValueDisabledLookAndTextEffect) {
    // Horizontal bars: one row a theme, values 0, 33, 67 and 100, the percent text with a white
    // shadow.
    Label(8, 4, "Horizontal, Value 0 / 33 / 67 / 100 of 100, TextStyle 2, Shadow #FFFFFF");
    for (int theme = 1; theme <= 10; ++theme) {
        const int y = 22 + (theme - 1) * 26;
        Label(8, y + 4, std::to_string(theme) + " " + kThemeNames[theme - 1]);
        int x = 110;
        for (int value : {0, 33, 67, 100}) {
            uo& bar = Bar(150, 20, theme, value);
            bar.TextStyle(progressbar::PercentText);
            Stamp(bar, x, y);
            x += 160;
        }
    }

    // Vertical bars: the fill grows from the top edge down.
    Label(8, 290, "Vertical, Value 60, RoundedValue 5; then RoundedValue 0 and 16");
    for (int theme = 1; theme <= 10; ++theme) {
        uo& bar = Bar(22, 110, theme, 60);
        bar.Orientations(uo::Vertical);
        bar.TextStyle(progressbar::NoText);
        Stamp(bar, 8 + (theme - 1) * 30, 310);
    }
    for (int rounded : {0, 16}) {
        uo& bar = Bar(150, 24, 8, 40);
        bar.RoundedValue(rounded);
        bar.TextStyle(progressbar::ValueText);
        Stamp(bar, rounded == 0 ? 320 : 480, 310);
    }

    // Disabled: the greys of the palette and of the text colours.
    Label(320, 350, "Enabled = False, themes 1, 3, 8, 10");
    int dx = 320;
    for (int theme : {1, 3, 8, 10}) {
        uo& bar = Bar(130, 20, theme, 50);
        bar.Enabled(false);
        bar.TextForeColor(Hex(0x0000C8));
        bar.TextEffectColor(Hex(0xFF0000));
        bar.TextEffect(progressbar::Embossed);
        Stamp(bar, dx, 370);
        dx += 140;
    }

    // Text effects on the main window's look (SkyBlue, custom text), with a red effect colour so
    // that the copies show, then the main window's own white shadow.
    Label(8, 440, "TextEffect 0 Hidden .. 5 Shadow, effect colour #FF0000; last: the main window's look");
    for (int effect = 0; effect <= 5; ++effect) {
        uo& bar = Bar(200, 22, 8, 45);
        bar.TextEffectColor(Hex(0xFF0000));
        bar.TextEffect(effect);
        Stamp(bar, 8 + (effect % 3) * 210, 460 + (effect / 3) * 30);
    }
    uo& mainLook = Bar(280, 20, 8, 45);
    mainLook.Text("文件分割中 45%");
    Stamp(mainLook, 8, 530);

    // The nine alignments on a taller bar.
    Label(8, 560, "TextAlignment 1 .. 9");
    for (int alignment = 1; alignment <= 9; ++alignment) {
        uo& bar = Bar(180, 40, 3, 70);
        bar.Text("Align " + std::to_string(alignment));
        bar.TextAlignment(alignment);
        bar.TextEffect(progressbar::Plain);
        Stamp(bar, 8 + ((alignment - 1) % 3) * 190, 580 + ((alignment - 1) / 3) * 50);
    }

    // The fill of each horizontal theme row at 67: fill band 2 starts exactly on its colour.
    const COLORREF fillStarts[10] = {Hex(0xCBA639), Hex(0xBECB39), Hex(0x39CB46), Hex(0x39CBBE),
                                     Hex(0x4639CB), Hex(0xCB39BE), Hex(0xCB3939), Hex(0x3F70E9),
                                     Hex(0x1AE41A), Hex(0x2E8B57)};
    for (int theme = 1; theme <= 10; ++theme)
        EXPECT_EQ(sheet.GetPixel(110 + 2 * 160 + 20, 22 + (theme - 1) * 26 + 10), fillStarts[theme - 1])
            << theme;

    const std::string path = test::TestOutputPath("progressbar_sheet.png");
    ASSERT_TRUE(gdi::SavePng(sheet, path));
    std::cout << "sheet: " << std::filesystem::absolute(path).string() << "\n";
}

} // namespace
} // namespace kestrin
