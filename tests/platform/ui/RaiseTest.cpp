#include "platform/ui/Label.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Raise.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UserControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrin::ui {
namespace {

using Log = std::vector<std::string>;

TEST(Raise, SaysWhetherTheSenderOutlivedItsHandler) {
    auto owned = std::make_unique<Label>();
    EXPECT_TRUE(Raise(*owned, owned->Event.Click)) << "no handler attached";
    std::string seen;
    // The handler lives in the label it destroys: it must still run to its end.
    owned->Event.Click = [&owned, &seen, note = std::string(64, 'n')] {
        owned.reset();
        seen = note;
    };
    EXPECT_FALSE(Raise(*owned, owned->Event.Click));
    EXPECT_EQ(seen, std::string(64, 'n'));
}

// A control whose release handler is a test's: the host's own click follows the release.
class Pad : public UserControl {
  public:
    Pad() : UserControl("pad") {}
    std::function<void()> onMouseUp, onClick;
    void MouseUp(std::int16_t, std::int16_t, float, float) override { onMouseUp(); }
    void Click() override { onClick(); }
};

// A handler may destroy the control that raised its event (a click that unloads the form): the
// control raises nothing after that and touches nothing of itself.
TEST(Raise, AHandlerMayDestroyItsSender) {
    const LPARAM at = MAKELPARAM(2, 2);
    struct Case {
        const char* name;
        // Makes the control into owned, with handlers that log and one that destroys it, and
        // sends it its input.
        std::function<void(std::unique_ptr<Control>& owned, Log& log)> run;
        Log expected;
    } cases[] = {
        {"label: the release destroys it, no click follows",
         [at](std::unique_ptr<Control>& owned, Log& log) {
             auto* label = new Label;
             owned.reset(label);
             label->Event.MouseUp = [&](std::int16_t&, std::int16_t&, float&, float&) {
                 log.push_back("MouseUp");
                 owned.reset();
             };
             label->Event.Click = [&] { log.push_back("Click"); };
             label->HandleMessage(label->Surface(), WM_LBUTTONDOWN, MK_LBUTTON, at);
             label->HandleMessage(label->Surface(), WM_LBUTTONUP, 0, at);
         },
         {"MouseUp"}},
        {"text box: the key press destroys it, nothing is typed",
         [](std::unique_ptr<Control>& owned, Log& log) {
             auto* box = new TextBox;
             owned.reset(box);
             box->Event.KeyPress = [&](std::int16_t&) {
                 log.push_back("KeyPress");
                 owned.reset();
             };
             box->Event.Change = [&] { log.push_back("Change"); };
             box->HandleMessage(box->Surface(), WM_CHAR, '5', 0);
         },
         {"KeyPress"}},
        {"custom control: the release destroys it, no click follows",
         [at](std::unique_ptr<Control>& owned, Log& log) {
             auto* pad = new Pad;
             owned.reset(pad);
             pad->Move(0, 0, 600, 300);
             pad->onMouseUp = [&] {
                 log.push_back("MouseUp");
                 owned.reset();
             };
             pad->onClick = [&] { log.push_back("Click"); };
             pad->HandleMessage(pad->Surface(), WM_LBUTTONDOWN, MK_LBUTTON, at);
             pad->HandleMessage(pad->Surface(), WM_LBUTTONUP, 0, at);
         },
         {"MouseUp"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Control> owned;
        Log log;
        c.run(owned, log);
        EXPECT_FALSE(owned) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

} // namespace
} // namespace kestrin::ui
