/*
 * Tests the uo bar's properties: how Min, Value and Max are clamped against each other, the notice
 * each assignment raises on the fixture's form, the defaults a placement applies, and the round
 * trip through WriteProperties and a PropertyBag read by Place. Each test places a fresh bar with
 * Place and drives its setters. It then compares getters, form.notices, bag entries or canvas
 * pixels. form.notices records every assigned property name in order, so several tests pin the
 * exact sequence of assignments. Clearing it first leaves only the notices the test itself causes.
 */
#include "BarTestSupport.h"

#include "controls/progressbar/BarText.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/FormDescription.h"

namespace kestrin {
namespace {

using gdi::Hex;
using testing::BarFixture;

class UoProperties : public BarFixture {};

// Groups the three bound getters so that one EXPECT_EQ compares them, and the operator<< below
// prints the whole triple when a case fails.
struct Bounds {
    std::int32_t min, value, max;
    bool operator==(const Bounds&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Min " << b.min << ", Value " << b.value << ", Max " << b.max;
}

// One clamping case: a label for the failure message, the assignments made on a fresh bar, and the
// triple expected afterwards.
struct BoundCase {
    const char* what;
    std::function<void(uo&)> assign;
    Bounds expected;
};

// From a new instance (Min 0, Value 50, Max 100), one or two assignments each.
TEST_F(UoProperties, BoundsAreAdjustedSilentlyAndValueFollowsThem) {
    // Worked case "Max not above Min": Min 40 leaves Value 50 alone. Max 30 is then raised to Min
    // + 1 = 41, which pulls Value down to 41. "Min equal to Max" lowers Min to Max - 1 = 99 and
    // pulls Value up to 99.
    const BoundCase cases[] = {
        {"Value above Max", [](uo& b) { b.Value(150); }, {0, 100, 100}},
        {"Value below Min", [](uo& b) { b.Value(-3); }, {0, 0, 100}},
        {"Max below Value pulls Value", [](uo& b) { b.Max(20); }, {0, 20, 20}},
        {"Max 0", [](uo& b) { b.Max(0); }, {0, 1, 1}},
        {"Max negative", [](uo& b) { b.Max(-7); }, {0, 1, 1}},
        {"Max not above Min",
         [](uo& b) {
             b.Min(40);
             b.Max(30);
         },
         {40, 41, 41}},
        {"Min above Value pulls Value", [](uo& b) { b.Min(60); }, {60, 60, 100}},
        {"Min equal to Max", [](uo& b) { b.Min(100); }, {99, 99, 100}},
        {"Min above Max", [](uo& b) { b.Min(150); }, {99, 99, 100}},
        {"Min negative", [](uo& b) { b.Min(-5); }, {0, 50, 100}},
        {"Value below a raised Min",
         [](uo& b) {
             b.Min(30);
             b.Value(-1000);
         },
         {30, 30, 100}},
    };
    for (const BoundCase& c : cases) {
        // Each case gets its own bar, so no case sees another's assignments.
        uo& bar = Place(100, 20);
        c.assign(bar);
        EXPECT_EQ((Bounds{bar.Min(), bar.Value(), bar.Max()}), c.expected) << c.what;
    }
}

// The pulled Value is assigned first, with its own notice and repaint, then Max's: at the Value
// notice the bar still shows half full, at the Max notice it already shows the Value repaint.
TEST_F(UoProperties, MaxPullingValueNotifiesValueThenMaxEachWithARepaint) {
    uo& bar = Place(100, 20);
    // The text is removed so that the sampled pixel shows only the fill.
    bar.RoundedValue(0);
    bar.TextStyle(progressbar::NoText);
    ASSERT_EQ(bar.Value(), 50);
    // (75, 10) lies in the lower band, where the fill starts exactly on its colour.
    auto filledAt75 = [&bar] { return bar.Canvas().GetPixel(75, 10) == bar.palette()[12]; };
    // At Value 50 of Max 100 the fill stops well short of x 75.
    ASSERT_FALSE(filledAt75());
    std::vector<std::pair<std::string, bool>> seen;
    form.notices.clear();
    // Samples the pixel at the moment each notice is raised, so the test sees what was painted
    // before that notice and not after.
    form.onNotice = [&](std::string_view name) { seen.emplace_back(std::string(name), filledAt75()); };

    bar.Max(20);

    EXPECT_EQ(bar.Max(), 20);
    EXPECT_EQ(bar.Value(), 20);
    // Value 20 of Max 100 would fill only about a fifth of the bar. A filled x 75 at the Max
    // notice therefore shows that the Value repaint already used Max 20.
    const std::vector<std::pair<std::string, bool>> expected = {{"Value", false}, {"Max", true}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(filledAt75());
}

TEST_F(UoProperties, EveryAssignmentNotifiesUnderItsOwnNameEvenWithoutAChange) {
    uo& bar = Place(100, 20);
    form.notices.clear();
    // Repeating Theme gives two notices, so duplicates are not merged.
    bar.Theme(bar.Theme());
    bar.Theme(bar.Theme());
    bar.Value(bar.Value());
    bar.Min(0);
    bar.Text(bar.Text());
    bar.TextFont(bar.TextFont());
    bar.PBSCustomeColor1(0);
    bar.PBSCustomeColor2(0);
    bar.Enabled(true);
    const std::vector<std::string> expected = {
        "Theme",  "Theme", "Value", "Min", "Text", "TextFont", "PBSCustomeColor1", "PBSCustomeColor2",
        "Enabled"};
    EXPECT_EQ(form.notices, expected);
    // Assignments that change nothing still mark the form modified.
    EXPECT_TRUE(form.Modified());
}

TEST_F(UoProperties, NewInstanceTakesItsPlacementDefaultsThroughTheAssignments) {
    uo& bar = Place(100, 20);
    // The order in which placement assigns its defaults, each raising its own notice.
    const std::vector<std::string> order = {"Max",           "Min",        "Value",           "RoundedValue",
                                            "Enabled",       "Theme",      "TextForeColor",   "Text",
                                            "TextAlignment", "TextEffect", "TextEffectColor", "TextStyle",
                                            "Orientations",  "TextFont"};
    EXPECT_EQ(form.notices, order);
    EXPECT_EQ(bar.Text(), "Tarn ProgressBar");
    EXPECT_EQ(bar.TextEffect(), progressbar::Shadow);
    EXPECT_EQ(bar.TextEffectColor(), Hex(0xFFFFFF));
    EXPECT_EQ(bar.TextStyle(), progressbar::CustomText);
    EXPECT_EQ(bar.TextFont(), bar.Ambient().Font());
    // TextFont also sets the UserControl drawing font.
    EXPECT_EQ(bar.UserControl::Font(), bar.TextFont()); // the text font is the drawing font too
    EXPECT_EQ(bar.PBSCustomeColor1(), 0u);
    EXPECT_EQ(bar.PBSCustomeColor2(), 0u);
}

TEST_F(UoProperties, FreshInstanceWritesOnlyWhatDiffersFromThePersistedDefaults) {
    uo& bar = Place(100, 20);
    ui::PropertyBag bag;
    // Only values that differ from the persisted defaults are written: TextStyle 3, Shadow 5 and
    // #FFFFFF here, against ValueText, Plain and #C8C8C8 as read from an empty bag.
    bar.WriteProperties(bag);
    std::vector<std::string> keys;
    for (const auto& entry : bag.Entries())
        keys.push_back(entry.key);
    const std::vector<std::string> expected = {"TextStyle", "Text", "TextEffectColor", "TextEffect"};
    EXPECT_EQ(keys, expected);
    // The keys are written capitalised but are read here in lowercase, so the test expects lookup
    // to ignore case.
    EXPECT_EQ(bag.ReadProperty("textstyle", 0), 3);
    EXPECT_EQ(bag.ReadProperty("text", ""), "Tarn ProgressBar");
    EXPECT_EQ(bag.ReadProperty("texteffectcolor", 0u), 0xFFFFFFu);
    EXPECT_EQ(bag.ReadProperty("texteffect", 0), 5);
}

TEST_F(UoProperties, EmptyTextReloadsAsTheControlName) {
    uo& saved = Place(100, 20);
    saved.Text("");
    ui::PropertyBag bag;
    saved.WriteProperties(bag);
    // An empty Text is not written at all.
    EXPECT_FALSE(bag.Contains("Text"));

    uo& loaded = Place(100, 20, &bag, "uo7");
    // With no Text in the bag, loading falls back to the name passed to Place.
    EXPECT_EQ(loaded.Text(), "uo7");
}

TEST_F(UoProperties, EmptyBagReadsThePersistedDefaults) {
    const ui::PropertyBag empty;
    // A load with an empty bag applies the persisted defaults, which differ from the placement
    // defaults in the test above.
    uo& bar = Place(100, 20, &empty, "uo3");
    EXPECT_EQ((Bounds{bar.Min(), bar.Value(), bar.Max()}), (Bounds{0, 50, 100}));
    EXPECT_EQ(bar.RoundedValue(), 5);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.Theme(), 1);
    EXPECT_EQ(bar.TextStyle(), progressbar::ValueText);
    EXPECT_EQ(bar.Orientations(), 1);
    EXPECT_EQ(bar.Text(), "uo3");
    EXPECT_EQ(bar.TextEffectColor(), Hex(0xC8C8C8));
    EXPECT_EQ(bar.TextEffect(), progressbar::Plain);
    EXPECT_EQ(bar.TextAlignment(), progressbar::CenterMiddle);
    EXPECT_EQ(bar.TextFont(), bar.Ambient().Font());
    EXPECT_EQ(bar.TextForeColor(), 0u);
}

TEST_F(UoProperties, ReadAssignsInItsOwnOrderAndRestoresAConsistentTriple) {
    ui::PropertyBag bag;
    // Only the bounds are in the bag, so every other property takes its persisted default.
    bag.Set("max", std::int64_t{300});
    bag.Set("min", std::int64_t{120});
    bag.Set("value", std::int64_t{250});
    uo& bar = Place(100, 20, &bag);
    // Min pulls the new instance's Value of 0 up to 120 (its notice first), then Value is read.
    const std::vector<std::string> order = {"Max",
                                            "Value",
                                            "Min",
                                            "Value",
                                            "RoundedValue",
                                            "Enabled",
                                            "Theme",
                                            "TextStyle",
                                            "Orientations",
                                            "Text",
                                            "TextEffectColor",
                                            "TextEffect",
                                            "TextAlignment",
                                            "TextFont",
                                            "TextForeColor",
                                            "PBSCustomeColor2",
                                            "PBSCustomeColor1"};
    EXPECT_EQ(form.notices, order);
    EXPECT_EQ((Bounds{bar.Min(), bar.Value(), bar.Max()}), (Bounds{120, 250, 300}));
}

TEST_F(UoProperties, EverySettingSurvivesAWriteAndARead) {
    uo& saved = Place(120, 24);
    gdi::Font font;
    font.Name = "Arial";
    font.Size = 12;
    font.Bold = true;
    saved.Max(400);
    saved.Min(10);
    saved.Value(123);
    // RoundedValue 0 and Enabled false both differ from their defaults of 5 and true, so they must
    // be written for the round trip to show them.
    saved.RoundedValue(0);
    saved.Enabled(false);
    saved.Theme(10);
    saved.TextStyle(2);
    saved.Orientations(2);
    saved.TextAlignment(9);
    saved.Text("分割中");
    saved.TextEffectColor(Hex(0x102030));
    saved.TextEffect(4);
    saved.TextForeColor(Hex(0x405060));
    saved.TextFont(font);
    saved.PBSCustomeColor1(Hex(0x0000FF));
    saved.PBSCustomeColor2(Hex(0x00FF00));
    ui::PropertyBag bag;
    saved.WriteProperties(bag);
    // The write order starts with Orientations, unlike the read order, which starts with Max.
    EXPECT_EQ(bag.Entries().front().key, "Orientations");

    uo& loaded = Place(120, 24, &bag, "uo2");
    EXPECT_EQ((Bounds{loaded.Min(), loaded.Value(), loaded.Max()}), (Bounds{10, 123, 400}));
    EXPECT_EQ(loaded.RoundedValue(), 0);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Theme(), 10);
    EXPECT_EQ(loaded.TextStyle(), 2);
    EXPECT_EQ(loaded.Orientations(), 2);
    EXPECT_EQ(loaded.TextAlignment(), 9);
    EXPECT_EQ(loaded.Text(), "分割中");
    EXPECT_EQ(loaded.TextEffectColor(), Hex(0x102030));
    EXPECT_EQ(loaded.TextEffect(), 4);
    EXPECT_EQ(loaded.TextForeColor(), Hex(0x405060));
    EXPECT_EQ(loaded.TextFont(), font);
    EXPECT_EQ(loaded.PBSCustomeColor1(), Hex(0x0000FF));
    EXPECT_EQ(loaded.PBSCustomeColor2(), Hex(0x00FF00));
}

// Unlike the bounds, these numbers are not clamped, even when no drawing case matches them.
TEST_F(UoProperties, NumbersWithoutAPaintCaseAreStoredAsGiven) {
    uo& bar = Place(100, 20);
    bar.Theme(11);
    bar.TextStyle(7);
    bar.TextEffect(9);
    bar.TextAlignment(-2);
    bar.Orientations(3);
    bar.RoundedValue(-4);
    EXPECT_EQ(bar.Theme(), 11);
    EXPECT_EQ(bar.TextStyle(), 7);
    EXPECT_EQ(bar.TextEffect(), 9);
    EXPECT_EQ(bar.TextAlignment(), -2);
    EXPECT_EQ(bar.Orientations(), 3);
    EXPECT_EQ(bar.RoundedValue(), -4);
}

TEST_F(UoProperties, StoredDescriptionCreatesTheBarByItsKind) {
    ui::ControlRegistry registry;
    // Registers uo under its kind so that LoadDescription can create a uo for "control uo".
    uo::Register(registry);
    ui::FormDescription description;
    std::string error;
    ASSERT_TRUE(ui::FormDescription::Parse("kestrin-form 1\n"
                                           "form MainF\n"
                                           "control uo uo1\n"
                                           "  place 0 0 3000 300 0 \"\"\n"
                                           "  theme = 8\n"
                                           "  textstyle = 3\n"
                                           "  texteffect = 5\n"
                                           "  texteffectcolor = 16777215\n"
                                           "  text = \"\"\n"
                                           "end\n",
                                           description, error))
        << error;
    ui::Form loadedForm("MainF");
    // An empty string from LoadDescription means no error.
    ASSERT_EQ(loadedForm.LoadDescription(description, registry), "");
    // The control is found by its name, and the cast checks that the registry created a uo.
    auto* bar = dynamic_cast<uo*>(loadedForm.FindControl("uo1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Theme(), 8);
    EXPECT_EQ(bar->TextStyle(), 3);
    EXPECT_EQ(bar->TextEffect(), 5);
    EXPECT_EQ(bar->TextEffectColor(), Hex(0xFFFFFF));
    // The description's explicit empty text stays empty, unlike a bag with no Text key, which
    // yields the control name.
    EXPECT_EQ(bar->Text(), "");
    // The description's width of 3000 comes out as ScaleWidth 200, a factor of 15.
    EXPECT_EQ(bar->ScaleWidth(), 200);
}

} // namespace
} // namespace kestrin
