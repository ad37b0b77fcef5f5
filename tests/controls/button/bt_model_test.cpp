/*
 * Tests the button's model side: how a caption marks its access key and which properties go to and
 * come from a property bag under which keys. It also covers the defaults of a new or empty-loaded
 * button, how Value depends on CheckBoxMode and the minimum size. The last tests load a button
 * from a stored form description through the registry and check when the hand cursor is loaded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Color.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Platform.h"
#include "tests/controls/button/ButtonFixture.h"
#include "tests/controls/button/btTestAccess.h"

namespace kestrin {
namespace {

using testing::AddButton;

TEST(btAccessKeys, CaptionMarksItsKey) {
    struct Row {
        const char* caption;
        const char* key;
    };
    // The key is the character after the first single ampersand, lower-cased. Each && is a literal
    // ampersand and is skipped as a pair, and an ampersand with nothing after it gives no key.
    const std::vector<Row> rows = {
        {"&Save", "s"},    // a single ampersand before the first letter
        {"Save &As", "a"}, // later in the caption, lower-cased
        {"R&&D", ""},      // only a doubled pair: a literal ampersand
        {"R&&D &Go", "g"}, // a doubled pair, then the key
        {"&&a&&b", ""},    // the second ampersand is doubled too
        {"&", ""},         // a lone ampersand
        {"Save&", ""},     // ends in its only ampersand
        {"", ""},          // nothing at all
        {"&&", ""},        // the pair alone
        {"&分割", "分"},   // the key is a character, not a byte
        {"分割(&X)", "x"}, // the usual place in a Chinese caption
    };
    for (const Row& row : rows)
        EXPECT_EQ(bt::AccessKeyOf(row.caption), row.key) << "caption " << row.caption;
}

TEST(btAccessKeys, CaptionChangeSetsTheSurfaceKeys) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    // Setting the caption updates AccessKeys at once, and a caption with only a doubled pair
    // clears it.
    button.Caption("&Split");
    EXPECT_EQ(button.AccessKeys(), "s");
    button.Caption("R&&D");
    EXPECT_EQ(button.AccessKeys(), "");
}

// Every property away from its stored default, so that every key is written.
void SetEveryProperty(bt& button) {
    button.ButtonStyle(4);
    button.ShowFocusRect(true);
    button.Enabled(false);
    gdi::Font font;
    font.Name = "宋体";
    font.Size = 12;
    font.Bold = true;
    button.Font(font);
    button.BackColor(gdi::RGB(227, 227, 227));
    button.Caption("分割");
    button.ForeColor(gdi::RGB(1, 2, 3));
    button.CheckBoxMode(true);
    // Value is only kept after CheckBoxMode is on, so the order of these two lines matters.
    button.Value(true);
    button.MousePointer(2);
    button.HandPointer(true);
    // One 4x4 bitmap serves as both Picture and PictureHover; the round trip compares its image
    // data.
    auto picture =
        std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(gdi::Canvas(4, 4, gdi::RGB(9, 9, 9))));
    button.Picture(picture);
    button.PictureHover(picture);
    button.PictureAlign(5);
    button.PictureSize(2);
    button.UseMaskColor(true);
    button.MaskColor(gdi::RGB(255, 0, 255));
    button.CaptionAlign(2);
}

std::vector<std::string> Keys(const ui::PropertyBag& bag) {
    // Collects the keys in the bag's entry order, which the expected list checks against the write
    // order.
    std::vector<std::string> keys;
    for (const auto& entry : bag.Entries())
        keys.push_back(entry.key);
    return keys;
}

TEST(btPropertySet, WritesEveryKeyInItsOrderAndSpelling) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    SetEveryProperty(button);
    ui::PropertyBag bag;
    button.WriteProperties(bag);
    // MouseIcon stays at its default (none) here, so it is not written.
    const std::vector<std::string> expected = {
        "ButtonStyle",  "ShowFocusRect", "Enabled",     "Font",         "BackColor",   "Caption",
        "ForeColor",    "CheckBoxMode",  "Value",       "MousePointer", "HandPointer", "Picture",
        "PictureHover", "PictureAlign",  "pictureSize", "UseMaskCOlor", "MaskColor",   "CaptionAlign"};
    // The comparison is exact, so the spellings pictureSize and UseMaskCOlor are checked as
    // written, and any change in a key's case or order fails here.
    EXPECT_EQ(Keys(bag), expected);
}

TEST(btPropertySet, RoundTripKeepsEveryValue) {
    ui::Form form;
    bt& saved = AddButton(form, "Command2");
    SetEveryProperty(saved);
    ui::PropertyBag bag;
    saved.WriteProperties(bag);

    // Loaded from the bag at creation; each value that differs from the defaults shows its key was
    // read.
    bt& loaded = AddButton(form, "Command3", 1770, 2, bag);
    EXPECT_EQ(loaded.ButtonStyle(), 4);
    EXPECT_TRUE(loaded.ShowFocusRect());
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Font(), saved.Font());
    EXPECT_EQ(loaded.BackColor(), gdi::RGB(227, 227, 227));
    EXPECT_EQ(loaded.Caption(), "分割");
    EXPECT_EQ(loaded.ForeColor(), gdi::RGB(1, 2, 3));
    EXPECT_TRUE(loaded.CheckBoxMode());
    EXPECT_TRUE(loaded.Value()); // read before CheckBoxMode, and still kept
    EXPECT_EQ(loaded.MousePointer(), 2);
    ASSERT_TRUE(loaded.Picture());
    EXPECT_EQ(loaded.Picture()->Image, saved.Picture()->Image);
    ASSERT_TRUE(loaded.PictureHover());
    EXPECT_EQ(loaded.PictureAlign(), 5);
    EXPECT_EQ(loaded.PictureSize(), 2); // written as "pictureSize", read as "PictureSize"
    EXPECT_TRUE(loaded.UseMaskColor());
    EXPECT_EQ(loaded.MaskColor(), gdi::RGB(255, 0, 255));
    EXPECT_EQ(loaded.CaptionAlign(), 2);
    // The UserControl base gets the same Enabled and ForeColor, so loading sets the base class's
    // properties too.
    EXPECT_FALSE(loaded.UserControl::Enabled());
    EXPECT_EQ(loaded.UserControl::ForeColor(), gdi::RGB(1, 2, 3));
}

// A caption of exactly facetbutton1 is left out when written, and the loaded button then falls
// back to the default facetbutton.
TEST(btPropertySet, CaptionFacetbutton1IsNotWrittenAndReadsBackAsFacetbutton) {
    ui::Form form;
    bt& saved = AddButton(form, "Command2");
    saved.Caption("facetbutton1");
    ui::PropertyBag bag;
    saved.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("Caption"));
    bt& loaded = AddButton(form, "Command3", 1770, 2, bag);
    EXPECT_EQ(loaded.Caption(), "facetbutton");
}

// Reading matches keys whatever their case, so the all-lower-case keys of a stored description
// load too.
TEST(btPropertySet, LowerCaseKeysOfTheStoredDescriptionAreRead) {
    ui::PropertyBag bag;
    bag.Set("picturesize", std::int64_t{3});
    bag.Set("usemaskcolor", true);
    bag.Set("caption", std::string("合并"));
    ui::Form form;
    bt& button = AddButton(form, "Command3", 1770, 2, bag);
    EXPECT_EQ(button.PictureSize(), 3);
    EXPECT_TRUE(button.UseMaskColor());
    EXPECT_EQ(button.Caption(), "合并");
}

// With no keys at all, the button takes the stored defaults. These differ from a fresh instance's
// creation values: ButtonStyle 1 here against 0 there, and ShowFocusRect false against true.
TEST(btPropertySet, AnEmptySetGivesTheStoredDefaults) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    EXPECT_EQ(button.ButtonStyle(), 1);
    EXPECT_FALSE(button.ShowFocusRect());
    EXPECT_EQ(button.BackColor(), gdi::RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(button.ForeColor(), gdi::RGB(0, 0, 0));
    EXPECT_EQ(button.Caption(), "facetbutton");
    EXPECT_EQ(button.MaskColor(), 0xE0E0E0u);
    EXPECT_EQ(button.PictureAlign(), 1);
    EXPECT_EQ(button.CaptionAlign(), 1);
    EXPECT_TRUE(button.Enabled());
    // The stored look survives: reading does not apply the style's colours.
    ui::PropertyBag bag;
    bag.Set("ButtonStyle", std::int64_t{5});
    bag.Set("ShowFocusRect", false);
    bt& styled = AddButton(form, "Command3", 1770, 2, bag);
    // BackColor is checked against the same default as above, though the bag held a style.
    EXPECT_EQ(styled.BackColor(), gdi::RGB(0xF0, 0xF0, 0xF0));
    EXPECT_FALSE(styled.ShowFocusRect());
}

TEST(btProperties, NewInstanceTakesItsCreationValues) {
    ui::Form form;
    // Added without a property bag, the button takes its caption from the control's name.
    bt& button = form.Add(std::make_unique<bt>(), ui::ControlPlacement{"Command7", 0, 0, 1095, 315, 1});
    EXPECT_EQ(button.Caption(), "Command7");
    EXPECT_EQ(button.ButtonStyle(), 0);
    EXPECT_TRUE(button.ShowFocusRect());
    // UserControl:: reads the base class's font, not bt's own.
    EXPECT_EQ(button.UserControl::FontName(), "Tahoma");
    EXPECT_EQ(button.BackColor(), gdi::RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(button.MaskColor(), 0xE0E0E0u);
}

TEST(btProperties, ValueAndCheckBoxMode) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    button.Value(true); // not in check-box mode: not stored
    EXPECT_FALSE(button.Value());
    button.CheckBoxMode(true);
    button.Value(true);
    EXPECT_TRUE(button.Value());
    // Set to pressed so that the reset done by CheckBoxMode(false) can be seen.
    Inside(button).mState = 2;
    button.CheckBoxMode(false); // state back to normal, Value kept
    EXPECT_EQ(Inside(button).mState, 0);
    EXPECT_TRUE(button.Value());
}

TEST(btProperties, PictureHoverAloneSetsBoth) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    auto picture = std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(gdi::Canvas(2, 2)));
    // Setting only the hover picture also sets Picture to the same object, compared by pointer.
    button.PictureHover(picture);
    EXPECT_EQ(button.Picture(), picture);
    EXPECT_EQ(button.PictureHover(), picture);
}

TEST(btProperties, ChangesAreReportedToTheHost) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    // Cleared first, so a true afterwards can only come from CaptionAlign.
    form.SetModified(false);
    button.CaptionAlign(0);
    EXPECT_TRUE(form.Modified());
}

TEST(btResize, NeverSmallerThan220Twips) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    // Each side is raised to at least 220, so 100 by 150 becomes 220 by 220, while larger sizes
    // are kept exactly.
    button.Move(0, 0, 100, 150);
    EXPECT_EQ(button.Width(), 220);
    EXPECT_EQ(button.Height(), 220);
    button.Move(0, 0, 1095, 315);
    EXPECT_EQ(button.Width(), 1095);
    EXPECT_EQ(button.Height(), 315);
}

} // namespace
} // namespace kestrin

namespace kestrin {
namespace {

TEST(btRegistry, StoredDescriptionCreatesButtons) {
    ui::ControlRegistry registry;
    // Register adds bt to the registry so LoadDescription can create controls of type bt.
    bt::Register(registry);
    const char* text = "kestrin-form 1\n"
                       "form MainF\n"
                       "control bt Command2\n"
                       "  place 150 2520 1095 315 1 \"\"\n"
                       "  buttonstyle = 4\n"
                       "  caption = \"分割(&S)\"\n"
                       "  backcolor = 14935011\n"
                       "end\n";
    ui::FormDescription description;
    std::string error;
    ASSERT_TRUE(ui::FormDescription::Parse(text, description, error)) << error;
    ui::Form form;
    // An empty string from LoadDescription means no error.
    EXPECT_EQ(form.LoadDescription(description, registry), "");
    auto* button = dynamic_cast<bt*>(form.FindControl("Command2"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonStyle(), 4);
    EXPECT_EQ(button->Caption(), "分割(&S)");
    // The access key comes from the loaded caption, so reading a caption sets it just as the
    // Caption setter does.
    EXPECT_EQ(button->AccessKeys(), "s");
    EXPECT_EQ(button->BackColor(), gdi::RGB(227, 227, 227));
    EXPECT_EQ(button->Width(), 1095);
}

// With handpointer in the bag, a running button loads the hand cursor at creation. The tracking
// and platform flags are expected to be set as well.
TEST(btRunMode, HandPointerLoadsTheHandCursor) {
    ui::PropertyBag bag;
    bag.Set("handpointer", true);
    ui::Form form;
    bt& button = testing::AddButton(form, "Command2", 150, 1, bag);
    EXPECT_TRUE(button.HandPointer());
    EXPECT_NE(Inside(button).mHandCursor, 0);
    EXPECT_EQ(Inside(button).mHandCursor, ui::LoadCursor(ui::IDC_HAND));
    EXPECT_TRUE(Inside(button).mTrackOK);
    EXPECT_TRUE(Inside(button).mTrackUser32);
    EXPECT_TRUE(Inside(button).mIsNT);
}

// Turning HandPointer on later loads the cursor at once on a running form, while a form being laid
// out only stores the flag.
TEST(btRunMode, HandPointerSwitchedOnLaterLoadsTheCursorOnlyWhenRunning) {
    ui::Form form;
    bt& running = testing::AddButton(form, "Command2");
    EXPECT_EQ(Inside(running).mHandCursor, 0);
    running.HandPointer(true);
    EXPECT_EQ(Inside(running).mHandCursor, ui::LoadCursor(ui::IDC_HAND));

    ui::Form layout;
    layout.SetUserMode(false);
    bt& designed = testing::AddButton(layout, "Command2");
    designed.HandPointer(true);
    EXPECT_TRUE(designed.HandPointer());
    EXPECT_EQ(Inside(designed).mHandCursor, 0);
}

} // namespace
} // namespace kestrin
