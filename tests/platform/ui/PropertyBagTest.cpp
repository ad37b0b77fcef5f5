/*
 * Tests PropertyBag, a store of named property values in which every WriteProperty passes the
 * value and its default and every ReadProperty passes the default it returns when nothing usable
 * is stored. Keys match without regard to case, and an entry keeps the spelling of its first
 * write. A value equal to its default is never stored, and writing it removes an earlier entry.
 * Values come back with their kind and bits, and pictures compare by content. Each test builds its
 * own bag, so no state is shared.
 */
#include "platform/ui/PropertyBag.h"

#include "platform/gdi/Color.h"
#include "platform/gdi/Picture.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

TEST(PropertyBag, KeysMatchWithoutRegardToCase) {
    PropertyBag bag;
    bag.WriteProperty("pictureSize", 2, 0);
    bag.WriteProperty("textstyle", 3, 1);
    EXPECT_EQ(bag.ReadProperty("PictureSize", 0), 2);
    EXPECT_EQ(bag.ReadProperty("TEXTSTYLE", 1), 3);
    // A second write in another case replaces the first entry instead of adding one.
    bag.WriteProperty("TextStyle", 2, 1);
    // Two entries, not three: the write under "TextStyle" found "textstyle" by its case-blind
    // match.
    ASSERT_EQ(bag.Entries().size(), 2u);
    // The entry keeps the spelling of its first write and its place as the second entry.
    EXPECT_EQ(bag.Entries()[1].key, "textstyle");
    EXPECT_EQ(bag.ReadProperty("textStyle", 1), 2);
}

TEST(PropertyBag, AbsentKeyReadsItsDefault) {
    // The bag is const here, which shows that reading never needs to change it.
    const PropertyBag bag;
    EXPECT_EQ(bag.ReadProperty("Max", 100), 100);
    EXPECT_EQ(bag.ReadProperty("BackColor", 0x8000000Fu), 0x8000000Fu);
    EXPECT_TRUE(bag.ReadProperty("Enabled", true));
    EXPECT_EQ(bag.ReadProperty("Caption", "facetbutton"), "facetbutton");
    EXPECT_EQ(bag.ReadProperty("Text", std::string("uo1")), "uo1");
    // A default-constructed Picture is an empty pointer, and the read hands it back as it was
    // passed.
    EXPECT_EQ(bag.ReadProperty("Picture", PropertyBag::Picture{}), nullptr);
}

TEST(PropertyBag, ValueEqualToItsDefaultIsNotWritten) {
    PropertyBag bag;
    bag.WriteProperty("ButtonStyle", 1, 1);
    bag.WriteProperty("ShowFocusRect", false, false);
    bag.WriteProperty("Caption", "facetbutton1", "facetbutton1");
    bag.WriteProperty("MaskColor", 0xE0E0E0u, 0xE0E0E0u);
    // Four kinds (int, bool, string literal, unsigned colour) each equal to their default, so
    // nothing is stored.
    EXPECT_TRUE(bag.Empty());
    // Writing the default over an earlier value removes the entry: the set holds only differences.
    bag.WriteProperty("Value", 50, 0);
    // The lower-case key finds the "Value" entry and writes the default 0 over 50, which removes
    // the entry.
    bag.WriteProperty("value", 0, 0);
    EXPECT_FALSE(bag.Contains("Value"));
}

TEST(PropertyBag, ValuesKeepTheirKindAndBits) {
    PropertyBag bag;
    // 0x80000012 differs from the default 0x8000000F, so it is stored with its high bit set.
    bag.WriteProperty("BackColor", 0x80000012u, 0x8000000Fu);
    bag.WriteProperty("TextEffectColor", 0xFFFFFF, 0xC8C8C8);
    bag.WriteProperty("Enabled", false, true);
    bag.WriteProperty("Caption", std::string("分割"), std::string("facetbutton1"));
    EXPECT_EQ(bag.ReadProperty("backcolor", 0u), 0x80000012u);
    // The high-bit colour read back as a signed integer keeps its bits.
    EXPECT_EQ(static_cast<std::uint32_t>(bag.ReadProperty("backcolor", 0)), 0x80000012u);
    EXPECT_EQ(bag.ReadProperty("texteffectcolor", 0), 0xFFFFFF);
    EXPECT_FALSE(bag.ReadProperty("enabled", true));
    // A UTF-8 std::string written here reads back through a string-literal default.
    EXPECT_EQ(bag.ReadProperty("caption", ""), "分割");
    // A value of another kind falls back to the default rather than to a guess.
    EXPECT_EQ(bag.ReadProperty("caption", 7), 7);
}

} // namespace
} // namespace kestrin::ui

namespace kestrin::ui {
namespace {

TEST(PropertyBag, FontsKeyedWithoutRegardToCaseAndLeftOutAtTheirDefault) {
    gdi::Font ambient; // 宋体 9 pt, charset 134
    gdi::Font bold = ambient;
    bold.Bold = true;
    PropertyBag bag;
    // bold differs from ambient only in Bold, which is enough for it to be stored.
    bag.WriteProperty("textfont", bold, ambient);
    EXPECT_EQ(bag.ReadProperty("TextFont", ambient), bold);
    bag.WriteProperty("Font", ambient, ambient);
    EXPECT_FALSE(bag.Contains("font"));
    EXPECT_EQ(bag.ReadProperty("Font", ambient), ambient);
}

TEST(PropertyBag, PicturesCompareByContentNotByObject) {
    auto a = std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(gdi::Canvas(3, 2, gdi::RGB(1, 2, 3))));
    auto same = std::make_shared<gdi::Picture>(*a);
    PropertyBag bag;
    // same is a copy of a's picture in another object, and the bag stays empty: equal content
    // counts as the default.
    bag.WriteProperty("Picture", same, a);
    EXPECT_TRUE(bag.Empty());
    bag.WriteProperty("Picture", a, PropertyBag::Picture{});
    EXPECT_EQ(bag.ReadProperty("picture", PropertyBag::Picture{}), a);
    PropertyBag other;
    other.WriteProperty("PICTURE", same, PropertyBag::Picture{});
    // The bags are equal even though their keys differ in case and their pictures are different
    // objects with the same content.
    EXPECT_EQ(bag, other);
}

} // namespace
} // namespace kestrin::ui
