/*
 * Builds a FormDescription by hand, with form settings and three controls, one of them a Swatch
 * custom control registered under kind "sw". The tests check that Write then Parse gives an equal
 * description and identical text. They also check that Form::LoadDescription creates the controls
 * through the ControlRegistry in stored order and that Describe returns the same description.
 * Last, an unknown kind is reported while the rest load, and Parse refuses broken text with a
 * message naming the line.
 */
#include "platform/ui/FormDescription.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UserControl.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

// Each call makes a new Picture, so descriptions that hold different copies can only compare equal
// if pictures are compared by content.
std::shared_ptr<gdi::Picture> SmallIcon() {
    gdi::Canvas color(2, 2, gdi::RGB(200, 30, 40));
    gdi::Canvas mask(2, 2, gdi::RGB(0, 0, 0));
    // Only pixel (1, 1) is white in the mask.
    mask.SetPixel(1, 1, gdi::RGB(255, 255, 255));
    auto icon = std::make_shared<gdi::Picture>(gdi::Picture::FromIcon(color, mask));
    // The size is set in HIMETRIC from the 2 pixel canvas so the stored dimensions match the
    // image.
    icon->Width = gdi::PixelsToHimetric(2);
    icon->Height = gdi::PixelsToHimetric(2);
    return icon;
}

// A custom control with one property of each stored kind.
class Swatch : public UserControl {
  public:
    // The kind string must match the key in Registry() and the kind in the description, or loading
    // reports an unknown kind.
    Swatch() : UserControl("sw") {}
    std::string Caption;
    bool Value = false;
    int Theme = 1;
    // This default is repeated in both property methods below.
    std::uint32_t Colour = 0x8000000F;
    gdi::Font TextFont;
    std::shared_ptr<gdi::Picture> Picture;

    // Each read falls back to a default; the caption and font defaults come from the ambient
    // properties.
    void ReadProperties(PropertyBag& bag) override {
        Caption = bag.ReadProperty("Caption", Ambient().DisplayName());
        Value = bag.ReadProperty("Value", false);
        Theme = bag.ReadProperty("Theme", 1);
        Colour = bag.ReadProperty("Colour", 0x8000000Fu);
        TextFont = bag.ReadProperty("TextFont", Ambient().Font());
        Picture = bag.ReadProperty("Picture", PropertyBag::Picture{});
    }
    // Each property uses the same name and default as in ReadProperties, and the Describe round
    // trip relies on the two agreeing.
    void WriteProperties(PropertyBag& bag) override {
        bag.WriteProperty("Caption", Caption, Ambient().DisplayName());
        bag.WriteProperty("Value", Value, false);
        bag.WriteProperty("Theme", Theme, 1);
        bag.WriteProperty("Colour", Colour, 0x8000000Fu);
        bag.WriteProperty("TextFont", TextFont, Ambient().Font());
        bag.WriteProperty("Picture", Picture, PropertyBag::Picture{});
    }
};

FormDescription SampleDescription() {
    FormDescription d;
    d.name = "MainF";
    // Settings are stored under lower-case names; ReadProperty("Caption") still finds "caption",
    // as the last test shows.
    d.form.Set("caption", std::string("Kestrin文件分割器V1.10"));
    // Whole numbers go in as int64 and are narrowed on reading, so "theme" 8 arrives as the int
    // Theme.
    d.form.Set("clientwidth", std::int64_t{4680});
    d.form.Set("clientheight", std::int64_t{2985});
    d.form.Set("icon", SmallIcon());
    // Kind, then name, four placement numbers, a sixth number and the tag, as the written place
    // line shows.
    ControlDescription text{"TextBox", {"Text2", 1080, 1620, 1035, 315, 6, ""}, {}};
    text.bag.Set("text", std::string("100"));
    ControlDescription swatch{"sw", {"Okbs", 2250, 1680, 495, 225, 11, "1"}, {}};
    // Quotes and a newline make Write escape the string.
    swatch.bag.Set("caption", std::string("KB \"单位\"\n"));
    swatch.bag.Set("value", true);
    swatch.bag.Set("theme", std::int64_t{8});
    swatch.bag.Set("colour", std::int64_t{0xFFFFFF});
    gdi::Font font;
    font.Name = "Tahoma";
    font.Size = 8.25;
    // Bold true is written as 1, the third font argument.
    font.Bold = true;
    font.Charset = 0;
    swatch.bag.Set("textfont", font);
    swatch.bag.Set("picture", SmallIcon());
    ControlDescription label{"Label", {"Label1", 210, 750, 855, 225, 15, ""}, {}};
    label.bag.Set("caption", std::string("分割文件:"));
    d.controls = {text, swatch, label};
    return d;
}

// Only "sw" is registered; TextBox and Label load without it, as the next test shows.
ControlRegistry Registry() {
    ControlRegistry registry;
    registry.Add("sw", [] { return std::make_unique<Swatch>(); });
    return registry;
}

TEST(FormDescription, WrittenTextReadsBackTheSame) {
    const FormDescription original = SampleDescription();
    const std::string text = original.Write();
    FormDescription read;
    std::string error;
    ASSERT_TRUE(FormDescription::Parse(text, read, error)) << error << "\n" << text;
    EXPECT_EQ(read, original);
    // Writing the parsed result repeats the text exactly, so Write's output is fixed for a given
    // description.
    EXPECT_EQ(read.Write(), text);
    // Settings are indented two spaces and the font is written with all seven arguments.
    EXPECT_NE(text.find("  textfont = font(\"Tahoma\", 8.25, 1, 0, 0, 0, 0)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("control sw Okbs\n  place 2250 1680 495 225 11 \"1\"\n"), std::string::npos) << text;
}

TEST(FormDescription, LoadedFormDescribesTheSameControlsAndBags) {
    const FormDescription original = SampleDescription();
    Form form;
    // An empty string means every control loaded; otherwise it carries the error.
    ASSERT_EQ(form.LoadDescription(original, Registry()), "");
    ASSERT_EQ(form.Controls().size(), 3u);
    // Index 1 is the swatch, second in d.controls.
    EXPECT_EQ(form.Controls()[1]->Name(), "Okbs"); // created in stored order
    auto* swatch = dynamic_cast<Swatch*>(form.FindControl("Okbs"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->Tag(), "1");
    EXPECT_EQ(swatch->Theme, 8);
    EXPECT_EQ(swatch->TextFont.Name, "Tahoma");
    EXPECT_EQ(dynamic_cast<TextBox*>(form.FindControl("Text2"))->Text(), "100");
    EXPECT_EQ(form.Caption(), "Kestrin文件分割器V1.10");
    // The stored client width, 4680, becomes the scale width.
    EXPECT_EQ(form.ScaleWidth(), 4680);
    EXPECT_EQ(form.Describe(), original);
}

TEST(FormDescription, UnknownKindIsReportedAndTheRestLoads) {
    FormDescription d = SampleDescription();
    d.controls[0].kind = "zz";
    Form form;
    // The message names both the kind and the control, and the other two controls still load.
    EXPECT_EQ(form.LoadDescription(d, Registry()), "unknown control kind \"zz\" of Text2");
    EXPECT_EQ(form.Controls().size(), 2u);
}

TEST(FormDescription, MalformedTextIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty description"},
        {"form MainF\n", "line 1: not a form description"},
        {"kestrin-form 1\nform F\n  caption = \"open\n", "line 3: bad setting"},
        {"kestrin-form 1\nform F\ncontrol bt Command2\n  place 1 2 3\nend\n", "line 4: bad place line"},
        {"kestrin-form 1\nform F\ncontrol bt Command2\n  value = maybe\nend\n", "line 4: bad setting"},
        {"kestrin-form 1\nform F\ncontrol bt Command2\n  caption = \"x\"\n", "has no end"},
        {"kestrin-form 1\nform F\n  font = font(\"x\", 9, 0)\n", "line 3: bad setting"},
        {"kestrin-form 1\nform F\n  icon = picture(1, 2, 2, !!)\n", "line 3: bad setting"},
        {"kestrin-form 1\nend\n", "line 2: unexpected"},
    };
    for (auto [text, why] : cases) {
        FormDescription d;
        std::string error;
        EXPECT_FALSE(FormDescription::Parse(text, d, error)) << text;
        // The message only has to contain the expected text.
        EXPECT_NE(error.find(why), std::string::npos) << "got \"" << error << "\" for " << text;
    }
}

TEST(FormDescription, CommentsAndBlankLinesAreSkipped) {
    FormDescription d;
    std::string error;
    ASSERT_TRUE(FormDescription::Parse(
        "# saved form\n\nkestrin-form 1\nform F\n  # the title\n  caption = \"T\"\n", d, error))
        << error;
    EXPECT_EQ(d.name, "F");
    EXPECT_EQ(d.form.ReadProperty("Caption", ""), "T");
}

} // namespace
} // namespace kestrin::ui
