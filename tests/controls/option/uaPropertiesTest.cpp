/*
 * Tests ua through the OptionForm fixture's form and its split and kb instances. It covers which
 * assignments mark the form modified, where SetHeight puts p and lbl, and how lbl's width follows
 * the caption. It also checks what a newly added instance takes from its placement and the form,
 * and that WriteProperties followed by an Add fed with the written bag gives back the same set.
 * The last test parses a stored form text, builds its controls through a ControlRegistry filled by
 * ua::Register, and expects Describe to return the parsed description.
 */
#include "OptionFormFixture.h"

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/FormDescription.h"

namespace kestrin::testing {
namespace {

TEST_F(OptionForm, EveryAssignmentButEnabledTellsTheHost) {
    gdi::Font bold;
    bold.Bold = true;
    const std::vector<std::pair<const char*, std::function<void(ua&)>>> assignments = {
        {"Enabled", [](ua& o) { o.Enabled(false); }},
        {"Value", [](ua& o) { o.Value(true); }},
        {"Caption", [](ua& o) { o.Caption("合并"); }},
        {"Font", [&](ua& o) { o.Font(bold); }},
        {"BackColor", [](ua& o) { o.BackColor(0x00E3E3E3); }},
        {"ForeColor", [](ua& o) { o.ForeColor(0x00FF0000); }},
    };
    for (const auto& [name, assign] : assignments) {
        // Cleared before each entry so that a flag left set by the entry before cannot make this
        // one pass.
        form.SetModified(false);
        assign(*split);
        // Expected true for all five entries except Enabled, whose assignment must leave the flag
        // unset.
        EXPECT_EQ(form.Modified(), std::string(name) != "Enabled") << name;
    }
}

TEST_F(OptionForm, GlyphBoxAndCaptionAreCentredWithTheRemainderDropped) {
    struct Case {
        int height, boxTop;
    };
    // The box top is (height - 240) / 2 with the remainder truncated toward zero: 225 gives -15 /
    // 2 = -7, 15 gives -225 / 2 = -112, and 1 gives -239 / 2 = -119.
    for (const Case c : std::vector<Case>{{225, -7}, {240, 0}, {255, 7}, {300, 30}, {15, -112}, {1, -119}}) {
        split->SetHeight(c.height);
        EXPECT_EQ(split->p.Top(), c.boxTop) << c.height;
        EXPECT_EQ(split->p.Left(), 0);
        // p keeps its 240 x 240 size and left edge whatever the height; only its top moves.
        EXPECT_EQ(split->p.Width(), 240);
        EXPECT_EQ(split->p.Height(), 240);
        EXPECT_EQ(split->lbl.Left(), 300);
        // lbl is centred by the same truncating halving of the height minus its own height.
        EXPECT_EQ(split->lbl.Top(), (c.height - split->lbl.Height()) / 2) << c.height;
    }
}

// 宋体 9 pt draws a Chinese character 12 pixels wide.
TEST_F(OptionForm, TheCaptionLabelTakesTheWidthOfItsText) {
    // The starting caption is expected to be four characters wide: 4 x 12 pixels x 15 twips = 720
    // twips.
    EXPECT_EQ(split->lbl.Width(), 4 * 12 * 15);
    split->Caption("分割");
    // The width drops to 360 twips for a two-character caption, so it follows the text rather than
    // only growing.
    EXPECT_EQ(split->lbl.Width(), 2 * 12 * 15);
    EXPECT_GE(split->lbl.Height(), 12 * 15);
}

TEST_F(OptionForm, ANewInstanceTakesTheHostsNameAndFontAndWritesNothing) {
    gdi::Font formFont;
    // Set before Add, so the font expected below can only have come from the form.
    formFont.Size = 10.5;
    form.SetFont(formFont);
    // With no bag, the name in the placement becomes the caption.
    ua& fresh = form.Add(std::make_unique<ua>(), ui::ControlPlacement{"Option9", 0, 0, 900, 225, 0, ""});

    EXPECT_EQ(fresh.Caption(), "Option9");
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_FALSE(fresh.Value());
    EXPECT_EQ(fresh.Font(), formFont);
    EXPECT_EQ(fresh.BackColor(), 0x8000000Fu);
    EXPECT_EQ(fresh.ForeColor(), 0u);
    EXPECT_EQ(Shown(fresh), 0);

    ui::PropertyBag bag;
    // With each property still at the value Add gave it, nothing is written.
    fresh.WriteProperties(bag);
    EXPECT_TRUE(bag.Empty());
}

TEST_F(OptionForm, ThePropertySetIsWrittenInItsOrderAndReadBack) {
    gdi::Font bold;
    bold.Bold = true;
    kb->Font(bold);
    kb->Value(true);
    kb->Enabled(false);
    kb->BackColor(0x00E3E3E3);
    kb->ForeColor(0x00804000);

    ui::PropertyBag bag;
    kb->WriteProperties(bag);
    std::vector<std::string> keys;
    for (const auto& entry : bag.Entries())
        keys.push_back(entry.key);
    // The write order is fixed and differs from the order of assignment above; Caption is written
    // although this test never sets it.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Font", "Value", "Caption", "Enabled", "BackColor", "ForeColor"}));

    // The name Okbs2 differs from the caption KB, so the caption checked below can only come from
    // the bag.
    ua& copy =
        form.Add(std::make_unique<ua>(), ui::ControlPlacement{"Okbs2", 0, 2400, 495, 225, 0, "1"}, &bag);
    EXPECT_EQ(copy.Font(), bold);
    EXPECT_TRUE(copy.Value());
    EXPECT_EQ(copy.Caption(), "KB");
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.BackColor(), 0x00E3E3E3u);
    EXPECT_EQ(copy.ForeColor(), 0x00804000u);
    EXPECT_EQ(Shown(copy), 7);
    // While disabled, lbl is expected to show a fixed colour rather than the ForeColor just read
    // back.
    EXPECT_EQ(copy.lbl.ForeColor(), 0x0092A1A1u);

    ui::PropertyBag again;
    copy.WriteProperties(again);
    // Writing the copy gives an equal bag, so reading and writing cover the same keys and values.
    EXPECT_EQ(again, bag);
}

TEST(OptionDescription, TheStoredFormCreatesOptionsThroughTheRegistry) {
    ui::ControlRegistry registry;
    // Must run before LoadDescription, so that the control ua entries can be built.
    ua::Register(registry);
    const std::string text = "kestrin-form 1\n"
                             "form MainF\n"
                             "control ua Okbs\n"
                             "  place 2250 1680 495 225 11 \"1\"\n"
                             "  caption = \"KB\"\n"
                             "  value = true\n"
                             "end\n"
                             "control ua Option3\n"
                             "  place 2910 1680 495 225 12 \"1\"\n"
                             "  caption = \"MB\"\n"
                             "end\n";
    ui::FormDescription description;
    std::string error;
    ASSERT_TRUE(ui::FormDescription::Parse(text, description, error)) << error;
    ui::Form form;
    // An empty string means the load succeeded; anything else is the error text.
    ASSERT_EQ(form.LoadDescription(description, registry), "");

    auto* kb = dynamic_cast<ua*>(form.FindControl("Okbs"));
    auto* mb = dynamic_cast<ua*>(form.FindControl("Option3"));
    ASSERT_TRUE(kb && mb);
    EXPECT_TRUE(kb->Value());
    EXPECT_EQ(kb->Caption(), "KB");
    // The quoted last field of the place line ends up as the extender's tag.
    EXPECT_EQ(kb->Extender().Tag(), "1");
    // Option3 has no value line, so Value keeps its default of false.
    EXPECT_FALSE(mb->Value());
    EXPECT_EQ(Shown(*kb), 4);
    EXPECT_EQ(form.Describe(), description);
}

} // namespace
} // namespace kestrin::testing
