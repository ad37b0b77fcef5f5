/*
 * SetUp creates Text1, Command2, Label1, Text2 and Command3 with tab indices 7, 1, 0, 3 and 2,
 * disables Text2 and shows the form. Tab order is then Command2, Command3, Text1. The tests move
 * focus with SendKeys strings, simulated key presses and clicks, and read the result through
 * Focused(). They also check the focus events raised and the handle GetFocus reports.
 */
#include "Probe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Platform.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

using testing::Harness;

// Controls created in one order with tab indices in another; a label and a disabled box are
// skipped by the tab order.
class FocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetClientSize(4000, 3000);
        // The last number is the tab index, which orders the tab stops by the expected steps
        // below.
        text1 = &form.Add(std::make_unique<TextBox>(), {"Text1", 100, 100, 1500, 300, 7});
        command2 = &form.Add(std::make_unique<test::Probe>(), {"Command2", 100, 500, 1000, 300, 1});
        form.Add(std::make_unique<Label>(), {"Label1", 100, 900, 1000, 300, 0});
        auto& disabled = form.Add(std::make_unique<TextBox>(), {"Text2", 100, 1300, 1000, 300, 3});
        disabled.SetEnabled(false);
        command3 = &form.Add(std::make_unique<test::Probe>(), {"Command3", 100, 1700, 1000, 300, 2});
        ASSERT_TRUE(Harness::ShowForm(form));
    }

    // Returns an empty name when no control has focus, so a failed expectation prints a name
    // instead of dereferencing null.
    std::string Focused() const {
        Control* active = form.ActiveControl();
        return active ? active->Name() : "";
    }

    Form form;
    TextBox* text1 = nullptr;
    test::Probe* command2 = nullptr;
    test::Probe* command3 = nullptr;
};

TEST_F(FocusTest, TabAndShiftTabFollowTheTabOrder) {
    ASSERT_TRUE(command2->Surface().SetFocus());
    Harness::ProcessEvents();
    // "+{TAB}" is Shift+Tab, which walks the same cycle backwards.
    const std::pair<const char*, const char*> steps[] = {
        {"{TAB}", "Command3"}, {"{TAB}", "Text1"},     {"{TAB}", "Command2"}, // wraps round
        {"+{TAB}", "Text1"},   {"+{TAB}", "Command3"}, {"+{TAB}", "Command2"},
    };
    // Each step starts from wherever the last one left the focus, and ProcessEvents lets the focus
    // move land before it is read.
    for (auto [keys, expected] : steps) {
        ASSERT_TRUE(SendKeys(keys));
        Harness::ProcessEvents();
        EXPECT_EQ(Focused(), expected) << "after " << keys;
    }
}

TEST_F(FocusTest, TabKeyOfTheKeyboardTakesTheSameRoute) {
    ASSERT_TRUE(text1->Surface().SetFocus());
    Harness::ProcessEvents();
    Harness::KeyPress(text1->Surface(), VK_TAB);
    EXPECT_EQ(Focused(), "Command2");
    Harness::KeyPress(text1->Surface(), VK_TAB, vbShiftMask);
    EXPECT_EQ(Focused(), "Text1");
}

TEST_F(FocusTest, FocusMovesRaiseLostThenGot) {
    ASSERT_TRUE(command2->Surface().SetFocus());
    Harness::ProcessEvents();
    // Clears what SetUp and the SetFocus call logged, so only this Tab's events remain.
    command2->log.clear();
    command3->log.clear();
    ASSERT_TRUE(SendKeys("{TAB}"));
    Harness::ProcessEvents();
    EXPECT_EQ(command2->log, (std::vector<std::string>{"LostFocus"}));
    EXPECT_EQ(command3->log, (std::vector<std::string>{"GotFocus"}));
    // The native focus handle agrees with ActiveControl.
    EXPECT_EQ(GetFocus(), command3->hWnd());
}

TEST_F(FocusTest, UnknownKeysAreRefused) {
    // A brace name SendKeys does not know makes it return false.
    EXPECT_FALSE(SendKeys("{NOSUCHKEY}"));
}

} // namespace
} // namespace kestrin::ui

namespace kestrin::ui {
namespace {

TEST_F(FocusTest, ShownFormFocusesTheFirstInTabOrderAndAClickMovesTheFocus) {
    // Command2 has the lowest tab index among the controls that can take focus.
    EXPECT_EQ(Focused(), "Command2");
    command3->log.clear();
    Harness::Click(command3->Surface(), 5, 5);
    EXPECT_EQ(Focused(), "Command3");
    ASSERT_FALSE(command3->log.empty());
    EXPECT_EQ(command3->log.front(), "GotFocus"); // before the MouseDown, as the host gives it
}

} // namespace
} // namespace kestrin::ui
