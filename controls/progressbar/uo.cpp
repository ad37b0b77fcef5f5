/*
 * The bar's property layer. Each setter stores its value, mostly through Store, and ends in
 * Changed, which names the property to the host and then repaints everything through RedrawBar.
 * Value, Max and Min clamp against one another, so the order of assignments matters.
 * InitProperties and ReadProperties set every property through these setters, each one repainting.
 * PropertyDescription serves a property browser's help texts from a fixed table.
 */
#include "controls/progressbar/uo.h"

#include "controls/progressbar/BarText.h"

#include <memory>

namespace kestrin {

namespace {

// The TextEffectColor default when reading and writing the bag; InitProperties starts from white
// instead.
constexpr gdi::COLORREF kReadEffectColour = gdi::RGB(200, 200, 200);

struct PropertyHelp {
    std::string_view property;
    std::string_view description;
};

// In the order of the bar's interface.
constexpr PropertyHelp kPropertyHelp[] = {
    {"Value", "Progressbar Value."},
    {"Max", "Progressbar Max Value."},
    {"Min", "Progressbar Min Value."},
    {"RoundedValue", "Progressbar Rounded Corner Value."},
    {"Enabled", "Progressbar Enabled/Disabled."},
    {"Theme", "Progressbar Styles."},
    {"TextStyle", "Progressbar Text Style."},
    {"Orientations", ""},
    {"TextAlignment", "Progressbar Text Alignment."},
    {"Text", "Progressbar Text."},
    {"TextEffectColor", "Progressbar Text Effect Color."},
    {"TextEffect", "Progressbar Text Effect."},
    {"TextForeColor", "Progressbar Text Color."},
    {"TextFont", "Progressbar Text Font."},
    {"PBSCustomeColor1", "Progressbar Style Custome Color 1."},
    {"PBSCustomeColor2", "Progressbar Style Custome Color 2."},
};

} // namespace

uo::uo() : ui::UserControl("uo") {}

void uo::Register(ui::ControlRegistry& registry) {
    // Each call of the factory makes a fresh, default-constructed bar.
    registry.Add("uo", [] { return std::make_unique<uo>(); });
}

std::string_view uo::PropertyDescription(std::string_view property) {
    for (const PropertyHelp& help : kPropertyHelp) {
        // Names are compared exactly, case included; the first matching entry wins.
        if (help.property == property) return help.description;
    }
    return {};
}

// Every assignment ends here, whether or not the value changed: the host hears of it first, then
// the bar is painted again.
void uo::Changed(const char* PropertyName) {
    PropertyChanged(PropertyName);
    RedrawBar();
}

// Limited by Max first and only then raised to Min, so with Min < Max the result lies between them.
void uo::Value(std::int32_t NewValue) {
    // With Min 10 and Max 20, 25 becomes 20 and 5 becomes 10.
    if (NewValue > mMax) NewValue = mMax;
    if (NewValue < mMin) NewValue = mMin;
    mValue = NewValue;
    Changed("Value");
}

ui::AccessibleInfo uo::Accessible() const {
    ui::AccessibleInfo info;
    info.role = ui::AccessibleRole::ProgressBar;
    // The name is the stored Text, whatever TextStyle shows on the bar.
    info.name = mText;
    info.value = mValue;
    info.minimum = mMin;
    info.maximum = mMax;
    return info;
}

void uo::Max(std::int32_t NewValue) {
    // Max is at least 1 and above Min: with Min 50, 30 becomes 51. Clamping Value below runs
    // Value's own Changed, so the host hears Value before Max and the bar is painted twice.
    if (NewValue < 1) NewValue = 1;
    if (NewValue <= mMin) NewValue = mMin + 1;
    mMax = NewValue;
    if (mValue > mMax) Value(mMax);
    Changed("Max");
}

void uo::Min(std::int32_t NewValue) {
    // Min is below Max and never negative: with Max 100, 150 becomes 99 and -5 becomes 0.
    if (NewValue >= mMax) NewValue = mMax - 1;
    if (NewValue < 0) NewValue = 0;
    mMin = NewValue;
    if (mValue < mMin) Value(mMin);
    Changed("Min");
}

void uo::RoundedValue(std::int32_t NewValue) {
    Store(mRoundedValue, NewValue, "RoundedValue");
}

void uo::Enabled(bool NewValue) {
    Store(mEnabled, NewValue, "Enabled");
}

void uo::Theme(std::int32_t NewValue) {
    // Store checks nothing: a Theme outside 1..10 is kept, and the repaint then leaves the palette
    // as the last valid theme filled it.
    Store(mTheme, NewValue, "Theme");
}

void uo::TextStyle(std::int32_t NewValue) {
    Store(mTextStyle, NewValue, "TextStyle");
}

void uo::Orientations(std::int32_t NewValue) {
    Store(mOrientations, NewValue, "Orientations");
}

void uo::TextAlignment(std::int32_t NewValue) {
    Store(mTextAlignment, NewValue, "TextAlignment");
}

void uo::Text(const std::string& NewValue) {
    Store(mText, NewValue, "Text");
}

void uo::TextEffectColor(Colour NewValue) {
    Store(mTextEffectColor, NewValue, "TextEffectColor");
}

void uo::TextEffect(std::int32_t NewValue) {
    Store(mTextEffect, NewValue, "TextEffect");
}

void uo::TextForeColor(Colour NewValue) {
    Store(mTextForeColor, NewValue, "TextForeColor");
}

// The text is measured and printed in the surface's font, so the bar's font is both.
void uo::TextFont(const gdi::Font& NewValue) {
    mTextFont = NewValue;
    SetFont(mTextFont);
    Changed("TextFont");
}

void uo::PBSCustomeColor1(Colour NewValue) {
    Store(mPBSCustomeColor1, NewValue, "PBSCustomeColor1");
}

void uo::PBSCustomeColor2(Colour NewValue) {
    Store(mPBSCustomeColor2, NewValue, "PBSCustomeColor2");
}

// Max goes first: a new bar starts with Max and Min both 0, so Max(100) keeps 100 and Min(0) then
// stays below it.
void uo::InitProperties() {
    Max(100);
    Min(0);
    Value(50);
    RoundedValue(5);
    Enabled(true);
    Theme(progressbar::Amber);
    TextForeColor(0);
    Text("Tarn ProgressBar");
    TextAlignment(progressbar::CenterMiddle);
    TextEffect(progressbar::Shadow);
    TextEffectColor(gdi::RGB(255, 255, 255));
    TextStyle(progressbar::CustomText);
    Orientations(Horizontal);
    // The ambient font also becomes the surface's font through TextFont.
    TextFont(Ambient().Font());
}

// Max comes before Min and Value, so a saved triple that kept the bounds is restored exactly.
void uo::ReadProperties(ui::PropertyBag& PropBag) {
    Max(PropBag.ReadProperty("Max", 100));
    Min(PropBag.ReadProperty("Min", 0));
    Value(PropBag.ReadProperty("Value", 50));
    RoundedValue(PropBag.ReadProperty("RoundedValue", 5));
    Enabled(PropBag.ReadProperty("Enabled", true));
    Theme(PropBag.ReadProperty("Theme", 1));
    // A missing TextStyle or TextEffect reads as 1 (ValueText, Plain), not the CustomText and
    // Shadow of a new bar.
    TextStyle(PropBag.ReadProperty("TextStyle", 1));
    Orientations(PropBag.ReadProperty("Orientations", 1));
    Text(PropBag.ReadProperty("Text", Ambient().DisplayName()));
    TextEffectColor(PropBag.ReadProperty("TextEffectColor", kReadEffectColour));
    TextEffect(PropBag.ReadProperty("TextEffect", 1));
    TextAlignment(PropBag.ReadProperty("TextAlignment", 5));
    TextFont(PropBag.ReadProperty("TextFont", Ambient().Font()));
    TextForeColor(PropBag.ReadProperty("TextForeColor", gdi::COLORREF{0}));
    // Each read goes through its setter, so every property read here repaints the bar at least
    // once.
    PBSCustomeColor2(PropBag.ReadProperty("PBSCustomeColor2", gdi::COLORREF{0}));
    PBSCustomeColor1(PropBag.ReadProperty("PBSCustomeColor1", gdi::COLORREF{0}));
}

void uo::WriteProperties(ui::PropertyBag& PropBag) {
    PropBag.WriteProperty("Orientations", mOrientations, 1);
    PropBag.WriteProperty("Max", mMax, 100);
    PropBag.WriteProperty("Min", mMin, 0);
    PropBag.WriteProperty("Value", mValue, 50);
    PropBag.WriteProperty("RoundedValue", mRoundedValue, 5);
    PropBag.WriteProperty("Enabled", mEnabled, true);
    PropBag.WriteProperty("Theme", mTheme, 1);
    PropBag.WriteProperty("TextStyle", mTextStyle, 1);
    PropBag.WriteProperty("TextFont", mTextFont, Ambient().Font());
    PropBag.WriteProperty("TextForeColor", mTextForeColor, gdi::COLORREF{0});
    PropBag.WriteProperty("TextAlignment", mTextAlignment, 5);
    PropBag.WriteProperty("Text", mText, std::string());
    PropBag.WriteProperty("TextEffectColor", mTextEffectColor, kReadEffectColour);
    PropBag.WriteProperty("TextEffect", mTextEffect, 1);
    PropBag.WriteProperty("PBSCustomeColor2", mPBSCustomeColor2, gdi::COLORREF{0});
    PropBag.WriteProperty("PBSCustomeColor1", mPBSCustomeColor1, gdi::COLORREF{0});
}

void uo::Resize() {
    // The surface's size sets the clip region, the fill length and the text position, so the bar
    // is painted afresh.
    RedrawBar();
}

} // namespace kestrin
