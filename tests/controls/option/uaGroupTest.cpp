/*
 * Tests group selection on the OptionForm fixture, whose Values() order is split, merge, kb, mb. A
 * click selects only within options that share a Tag and leaves labels and other forms alone.
 * Click is raised before the group changes. Assigning Value in code clears nothing else.
 */
#include "OptionFormFixture.h"

#include "platform/ui/Label.h"

namespace kestrin::testing {
namespace {

using Selection = std::vector<bool>;

TEST_F(OptionForm, AClickSelectsWithinItsOwnGroupOnly) {
    split->Value(true);
    kb->Value(true);

    ClickOn(*merge);
    EXPECT_EQ(Values(), (Selection{false, true, true, false}));

    // A click on the caption label or on the glyph box counts as a click on the option itself.
    Harness::Click(mb->lbl.Surface(), 2, 2); // on the caption
    EXPECT_EQ(Values(), (Selection{false, true, false, true}));

    Harness::Click(split->p.Surface(), 6, 8); // on the glyph
    EXPECT_EQ(Values(), (Selection{true, false, false, true}));
    // Picture 4 is the selected normal look and 0 the unselected normal look.
    EXPECT_EQ(Shown(*split), 4);
    EXPECT_EQ(Shown(*merge), 0);
}

TEST_F(OptionForm, ControlsOfOtherKindsAndOtherFormsAreLeftAlone) {
    auto& label =
        form.Add(std::make_unique<ui::Label>(), ui::ControlPlacement{"Label1", 210, 750, 855, 225, 15, ""});
    // This option has the same name and empty Tag as split but lives on another form, so split's
    // click must not clear it.
    ui::Form other;
    ua& elsewhere =
        other.Add(std::make_unique<ua>(), ui::ControlPlacement{"opDelFale", 0, 0, 1005, 225, 0, ""});
    elsewhere.Value(true);

    ClickOn(*split);

    EXPECT_TRUE(elsewhere.Value());
    EXPECT_TRUE(split->Value());
    EXPECT_EQ(label.Caption(), "Label1");
}

TEST_F(OptionForm, ClickIsRaisedBeforeTheGroupChanges) {
    split->Value(true);
    std::vector<Selection> seen;
    merge->Event.Click = [&] { seen.push_back(Values()); };

    ClickOn(*merge);

    // The handler still sees split selected and merge not, which shows the group is updated after
    // Click returns.
    EXPECT_EQ(seen, (std::vector<Selection>{{true, false, false, false}}));
    EXPECT_EQ(Values(), (Selection{false, true, false, false}));
}

TEST_F(OptionForm, ClickingASelectedOptionKeepsItSelectedAndRaisesClickAgain) {
    int clicks = 0;
    kb->Event.Click = [&] { ++clicks; };

    ClickOn(*kb);
    ClickOn(*kb);

    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(kb->Value());
    EXPECT_FALSE(mb->Value());
    EXPECT_EQ(Shown(*kb), 4);
}

TEST_F(OptionForm, AssigningValueInCodeLeavesTheGroupAlone) {
    int clicks = 0;
    merge->Event.Click = [&] { ++clicks; };
    split->Value(true);
    merge->Value(true);

    EXPECT_EQ(Values(), (Selection{true, true, false, false}));
    EXPECT_EQ(Shown(*split), 4);
    EXPECT_EQ(Shown(*merge), 4);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace kestrin::testing
