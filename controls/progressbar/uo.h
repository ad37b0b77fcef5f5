#pragma once

#include "controls/progressbar/BarThemes.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/UserControl.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

namespace gdi {
class Dc;
}

// The themed progress bar. Every property assignment tells the host which property changed and then
// repaints the whole bar (RedrawBar), even when the value stays the same. The bar raises no events
// and takes no input.
//
// Inside uo the surface's own values are reached as UserControl::Enabled(), UserControl::Font();
// the unqualified names are the bar's properties.
class uo : public ui::UserControl {
  public:
    using Colour = gdi::COLORREF;

    enum OrientationValue { Horizontal = 1, Vertical = 2 };

    uo();
    // Lets stored form descriptions create bars under the kind "uo".
    static void Register(ui::ControlRegistry& registry);
    // The help text a property browser shows for a property; empty for Orientations and for names
    // that are no property of the bar.
    static std::string_view PropertyDescription(std::string_view property);

    // Properties, in their published order. Value stays within [Min, Max], Max >= 1 and
    // 0 <= Min < Max; every other number is stored as given.
    std::int32_t Value() const { return mValue; }
    void Value(std::int32_t NewValue);
    std::int32_t Max() const { return mMax; }
    void Max(std::int32_t NewValue);
    std::int32_t Min() const { return mMin; }
    void Min(std::int32_t NewValue);
    std::int32_t RoundedValue() const { return mRoundedValue; }
    void RoundedValue(std::int32_t NewValue);
    bool Enabled() const { return mEnabled; }
    void Enabled(bool NewValue);
    std::int32_t Theme() const { return mTheme; }
    void Theme(std::int32_t NewValue);
    std::int32_t TextStyle() const { return mTextStyle; }
    void TextStyle(std::int32_t NewValue);
    std::int32_t Orientations() const { return mOrientations; }
    void Orientations(std::int32_t NewValue);
    std::int32_t TextAlignment() const { return mTextAlignment; }
    void TextAlignment(std::int32_t NewValue);
    std::string Text() const { return mText; }
    void Text(const std::string& NewValue);
    Colour TextEffectColor() const { return mTextEffectColor; }
    void TextEffectColor(Colour NewValue);
    std::int32_t TextEffect() const { return mTextEffect; }
    void TextEffect(std::int32_t NewValue);
    Colour TextForeColor() const { return mTextForeColor; }
    void TextForeColor(Colour NewValue);
    const gdi::Font& TextFont() const { return mTextFont; }
    void TextFont(const gdi::Font& NewValue);
    Colour PBSCustomeColor1() const { return mPBSCustomeColor1; }
    void PBSCustomeColor1(Colour NewValue);
    Colour PBSCustomeColor2() const { return mPBSCustomeColor2; }
    void PBSCustomeColor2(Colour NewValue);

    // A rectangle whose four corners have the four colours, drawn a row at a time. The right-most
    // column and the bottom row stop one step short of the right and bottom colours.
    void DrawGradientFourColour(gdi::Dc& ObjectHDC, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height, Colour TopLeftColour, Colour TopRightColour,
                                Colour BottomLeftColour, Colour BottomRightColour);
    // A two-colour gradient, Direction 0 left to right, 1 top to bottom. Width and Height are the
    // right and bottom edges of the rectangle, not its extent.
    void GradientTwoColour(gdi::Dc& hDc, std::int32_t Direction, Colour StartColor, Colour EndColor,
                           std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height);

    // The working palette of the last repaint.
    const progressbar::Palette& palette() const { return mPalette; }

    // A progress bar with its Value between Min and Max, named by its text when it has one.
    ui::AccessibleInfo Accessible() const override;

    // Host handlers.
    void InitProperties() override;
    void ReadProperties(ui::PropertyBag& PropBag) override;
    void WriteProperties(ui::PropertyBag& PropBag) override;
    void Resize() override;

  private:
    void Changed(const char* PropertyName);
    template <typename T>
    void Store(T& field, const T& NewValue, const char* PropertyName) {
        field = NewValue;
        Changed(PropertyName);
    }
    void RedrawBar();
    void ApplyTheme();
    void DrawBands(int right, int bottom, int fill);
    void DrawOutline(int right, int bottom);
    void PrintBarText(const std::string& text, std::int32_t alignment);

    std::int32_t mTextStyle = 0;
    std::int32_t mTheme = 0;
    std::int32_t mOrientations = 0;
    std::string mText;
    Colour mTextForeColor = 0;
    std::int32_t mTextAlignment = 0;
    gdi::Font mTextFont;
    Colour mTextEffectColor = 0;
    std::int32_t mTextEffect = 0;
    std::int32_t mRoundedValue = 0;
    std::int32_t mMin = 0;
    std::int32_t mValue = 0;
    std::int32_t mMax = 0;
    bool mEnabled = false;
    progressbar::Palette mPalette{};
    Colour mPBSCustomeColor1 = 0;
    Colour mPBSCustomeColor2 = 0;
};

} // namespace kestrin
