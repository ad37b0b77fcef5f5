/*
 * Tests TextBox input on a shown form driven by the Harness. The fixture's KeyPress handler
 * records each character code and sets any code other than a digit or Backspace (8) to 0, which
 * the box then drops. Its Change handler counts calls and puts "0" back whenever the text becomes
 * empty. SetUp shows the form and focuses the box, then puts the caret after "100" so that typed
 * keys land at its end. Later tests swap handlers or add a default button to see where Enter goes.
 */
#include "platform/ui/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

namespace kestrin::ui {
namespace {

using testing::Harness;

// A size box as the main window has one: digits and Backspace only, never empty.
class TextBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetClientSize(3000, 1500);
        box = &form.Add(std::make_unique<TextBox>(), {"Text2", 1080, 300, 1035, 315, 6});
        box->SetText("100");
        box->Event.KeyPress = [this](std::int16_t& KeyAscii) {
            typed.push_back(KeyAscii);
            // KeyAscii is taken by reference, and setting it to 0 cancels the character.
            if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != 8) KeyAscii = 0;
        };
        box->Event.Change = [this] {
            ++changes;
            // SetText inside Change raises Change once more, so emptying the box costs two calls.
            if (box->Text().empty()) box->SetText("0");
        };
        ASSERT_TRUE(Harness::ShowForm(form));
        ASSERT_TRUE(box->Surface().SetFocus());
        Harness::ProcessEvents();
        // Position 3 is the end of "100".
        box->SetSelStart(3);
    }

    Form form;
    TextBox* box = nullptr;
    std::vector<int> typed;
    int changes = 0;
};

TEST_F(TextBoxTest, KeyPressHandlerDiscardsACharacter) {
    Harness::Type(box->Surface(), "5a.7");
    // 'a' and '.' are set to 0 and dropped; '5' and '7' are appended to "100".
    EXPECT_EQ(box->Text(), "10057");
    EXPECT_EQ(typed, (std::vector<int>{'5', 'a', '.', '7'}));
    Harness::KeyPress(box->Surface(), VK_BACK);
    EXPECT_EQ(box->Text(), "1005");
    // Backspace reaches KeyPress as code 8, passes the filter and deletes the '7'.
    EXPECT_EQ(typed.back(), 8);
}

TEST_F(TextBoxTest, ControlCharactersOfThePasteShortcutAreDiscardedToo) {
    QApplication::clipboard()->setText("42x");
    Harness::KeyPress(box->Surface(), 'V', vbCtrlMask);
    // Ctrl+V arrives as code 22, which the filter sets to 0, so the clipboard's "42x" is never
    // pasted.
    EXPECT_EQ(typed, (std::vector<int>{22}));
    EXPECT_EQ(box->Text(), "100");
}

TEST_F(TextBoxTest, HandlerCanTypeAnotherCharacterInstead) {
    // This replaces the fixture's filter, so non-digits are accepted again.
    box->Event.KeyPress = [](std::int16_t& KeyAscii) {
        if (KeyAscii == 'a') KeyAscii = 'b';
    };
    Harness::Type(box->Surface(), "a");
    EXPECT_EQ(box->Text(), "100b");
}

TEST_F(TextBoxTest, ChangeRunsForTypedAndAssignedTextAndMayRewriteIt) {
    // "" raises Change; the handler writes "0", which raises it a second time.
    box->SetText("");
    EXPECT_EQ(box->Text(), "0");
    box->SetSelStart(1);
    // Deleting "0" empties the box, which gives the other two of the four calls.
    Harness::KeyPress(box->Surface(), VK_BACK); // deleting everything leaves "0" again
    EXPECT_EQ(box->Text(), "0");
    EXPECT_EQ(changes, 4); // "" and "0", twice
}

TEST_F(TextBoxTest, DisabledBoxTakesNoInput) {
    // A disabled box neither calls KeyPress nor changes its text.
    box->SetEnabled(false);
    Harness::Type(box->Surface(), "7");
    EXPECT_EQ(box->Text(), "100");
    EXPECT_TRUE(typed.empty());
}

} // namespace
} // namespace kestrin::ui

#include "Probe.h"

namespace kestrin::ui {
namespace {

TEST_F(TextBoxTest, EnterInATextBoxPressesTheDefaultButton) {
    auto& command2 = form.Add(std::make_unique<test::Probe>(), {"Command2", 100, 900, 1000, 300, 1});
    Harness::ProcessEvents();
    // Clears what adding and showing the probe logged.
    command2.log.clear();
    Harness::KeyPress(box->Surface(), VK_RETURN);
    // With no default button, Enter goes to the box as 13, and the filter drops it.
    EXPECT_TRUE(command2.log.empty());
    EXPECT_EQ(typed, (std::vector<int>{13}));
    // Once command2 is the default, Enter goes to it as an access key and skips the box's
    // KeyPress.
    form.SetDefaultControl(&command2);
    EXPECT_TRUE(command2.Ambient().DisplayAsDefault());
    Harness::KeyPress(box->Surface(), VK_RETURN);
    EXPECT_EQ(command2.log, (std::vector<std::string>{"AccessKeyPress 13"}));
    EXPECT_EQ(typed.size(), 1u); // the box's own handler did not see the second Enter
}

} // namespace
} // namespace kestrin::ui
