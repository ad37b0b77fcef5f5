#include "controls/option/ua.h"

#include "platform/gdi/Png.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace kestrin::testing {
namespace {

using ui::testing::Harness;

constexpr int kZoom = 8;
constexpr gdi::COLORREF kFace = gdi::RGB(240, 240, 240); // the button face behind everything

// Eight options, one a look: the top row unselected, the bottom row selected, and from left to
// right normal, hover, pressed and disabled, each put in its look by the mouse or by Enabled.
class OptionLooks : public ::testing::Test {
  public:
    void SetUp() override {
        form.SetClientSize(4 * 1200 + 120, 2 * 420 + 60);
        const std::array<const char*, 4> captions = {"正常状态", "鼠标悬停", "按下按钮", "禁用选项"};
        for (int index = 0; index < kGlyphCount; ++index) {
            const std::string name = "Option" + std::to_string(index);
            ua& option = form.Add(std::make_unique<ua>(),
                                  ui::ControlPlacement{name, 120 + 1200 * (index % 4), 60 + 420 * (index / 4),
                                                       1100, 225, index, index < 4 ? "a" : "b"});
            option.Caption(captions[index % 4]);
            option.Value(index >= 4);
            option.Timer1.SetInterval(0); // each keeps the look the mouse left it in
            options[index] = &option;
        }
        ASSERT_TRUE(Harness::ShowForm(form));
        for (int selected : {0, 4}) {
            Harness::MouseMove(options[selected + 1]->Surface(), 70, 7);
            Harness::MouseDown(options[selected + 2]->Surface(), 70, 7, ui::vbRightButton);
            Harness::MouseUp(options[selected + 2]->Surface(), 70, 7, ui::vbRightButton);
            options[selected + 3]->Enabled(false);
        }
        Harness::MouseMove(form.Surface(), 2, 2);
        Harness::ProcessEvents();
        screen = Harness::Grab(form.Surface());
    }

    // Where pixel (x, y) of option `index`'s glyph is on the form.
    gdi::COLORREF GlyphOnScreen(int index, int x, int y) const {
        const ua& option = *options[index];
        return screen.GetPixel(option.Surface().PixelLeft() + option.p.Surface().PixelLeft() + x,
                               option.Surface().PixelTop() + option.p.Surface().PixelTop() + y);
    }

    // Whether the caption of option `index` shows a pixel of `colour`.
    bool CaptionShows(int index, gdi::COLORREF colour) const {
        const ua& option = *options[index];
        const ui::Window& caption = option.lbl.Surface();
        for (int y = 0; y < caption.PixelHeight(); ++y)
            for (int x = 0; x < caption.PixelWidth(); ++x)
                if (screen.GetPixel(option.Surface().PixelLeft() + caption.PixelLeft() + x,
                                    option.Surface().PixelTop() + caption.PixelTop() + y) == colour)
                    return true;
        return false;
    }

    // The eight pictures enlarged above what the form shows.
    gdi::Canvas Sheet() const {
        const int glyphsHeight = kGlyphSize * kZoom + 16;
        gdi::Canvas sheet(std::max(screen.Width(), kGlyphCount * (kGlyphSize * kZoom + 8) + 8),
                          glyphsHeight + screen.Height(), kFace);
        for (int index = 0; index < kGlyphCount; ++index) {
            const gdi::Picture& picture = *options[0]->img[index];
            for (int y = 0; y < kGlyphSize * kZoom; ++y)
                for (int x = 0; x < kGlyphSize * kZoom; ++x)
                    if (picture.Mask.GetPixel(x / kZoom, y / kZoom) != gdi::RGB(255, 255, 255))
                        sheet.SetPixel(8 + index * (kGlyphSize * kZoom + 8) + x, 8 + y,
                                       picture.Image.GetPixel(x / kZoom, y / kZoom));
        }
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x)
                sheet.SetPixel(x, glyphsHeight + y, screen.GetPixel(x, y));
        return sheet;
    }

    ui::Form form;
    std::array<ua*, kGlyphCount> options{};
    gdi::Canvas screen;
};

// The form shows each option's picture at the glyph box's corner over the face colour, and the
// caption in ForeColor, or in the disabled grey.
TEST_F(OptionLooks, option_looks_on_screen) {
    const std::string path = ::testing::TempDir() + "kestrin_option_looks.png";
    ASSERT_TRUE(gdi::SavePng(Sheet(), path));
    std::cout << "option looks: " << path << "\n";

    const std::array<int, kGlyphCount> shown = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int index = 0; index < kGlyphCount; ++index) {
        const gdi::Picture& picture = *options[index]->img[shown[index]];
        EXPECT_EQ(options[index]->p.Picture(), options[index]->img[shown[index]]) << index;
        for (auto [x, y] : {std::pair{6, 0}, {2, 2}, {6, 6}, {10, 10}, {5, 4}})
            EXPECT_EQ(GlyphOnScreen(index, x, y), picture.Image.GetPixel(x, y))
                << index << " at " << x << "," << y;
        EXPECT_EQ(GlyphOnScreen(index, 0, 0), kFace) << index;
        EXPECT_EQ(GlyphOnScreen(index, 12, 12), kFace) << index;
        const bool disabled = index % 4 == 3;
        EXPECT_EQ(CaptionShows(index, gdi::RGB(161, 161, 146)), disabled) << index;
        EXPECT_EQ(CaptionShows(index, gdi::RGB(0, 0, 0)), !disabled) << index;
    }
}

} // namespace
} // namespace kestrin::testing
