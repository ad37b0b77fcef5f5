#include "controls/option/ua.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrin::testing {
namespace {

using Log = std::vector<std::string>;
using ui::testing::Harness;

// Sends a left press and release at (2, 2) straight to a part's message procedure.
void PressAndRelease(ui::Control& part) {
    part.HandleMessage(part.Surface(), ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(2, 2));
    part.HandleMessage(part.Surface(), ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(2, 2));
}

// The option's handler that closes the whole form, the option with it, may come from input on
// the option, its glyph box or its caption: nothing of the option is touched afterwards (its
// group is not cleared, its look not drawn) and no further event is raised.
TEST(uaRaise, AHandlerMayDestroyTheOption) {
    enum class Destroys { MouseUp, Click, MouseMove, MouseOut };
    struct Case {
        const char* name;
        Destroys destroys;
        std::function<void(ua&)> input;
        Log expected;
    } cases[] = {
        {"release on the option", Destroys::MouseUp, [](ua& o) { PressAndRelease(o); }, {"MouseDown", "MouseUp"}},
        {"release on the caption", Destroys::MouseUp, [](ua& o) { PressAndRelease(o.lbl); },
         {"MouseDown", "MouseUp"}},
        {"release on the glyph box", Destroys::MouseUp, [](ua& o) { PressAndRelease(o.p); },
         {"MouseDown", "MouseUp"}},
        {"click", Destroys::Click, [](ua& o) { PressAndRelease(o); }, {"MouseDown", "MouseUp", "Click"}},
        {"move", Destroys::MouseMove,
         [](ua& o) { o.HandleMessage(o.Surface(), ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(60, 7)); }, {"MouseMove"}},
        {"the poll finds the cursor outside", Destroys::MouseOut, [](ua& o) { o.Timer1.Tick(); }, {"MouseOut"}},
    };
    for (const Case& c : cases) {
        auto form = std::make_unique<ui::Form>();
        form->SetClientSize(4680, 2985);
        ua& option = form->Add(std::make_unique<ua>(), ui::ControlPlacement{"GetFile", 1380, 150, 1005, 225, 10, ""});
        form->Add(std::make_unique<ua>(), ui::ControlPlacement{"opDelFale", 210, 150, 1005, 225, 5, ""}).Value(true);
        ASSERT_TRUE(Harness::ShowForm(*form));
        Harness::MouseMove(form->Surface(), 5, 190); // the cursor away from the options
        Log log;
        auto note = [&](const char* event, Destroys closing) {
            log.push_back(event);
            if (c.destroys == closing) form.reset();
        };
        option.Event.MouseDown = [&](std::int16_t&, std::int16_t&, float&, float&) { log.push_back("MouseDown"); };
        option.Event.MouseUp = [&](std::int16_t&, std::int16_t&, float&, float&) { note("MouseUp", Destroys::MouseUp); };
        option.Event.Click = [&] { note("Click", Destroys::Click); };
        option.Event.MouseMove = [&](std::int16_t&, std::int16_t&, float&, float&) {
            note("MouseMove", Destroys::MouseMove);
        };
        option.Event.MouseOut = [&] { note("MouseOut", Destroys::MouseOut); };
        c.input(option);
        EXPECT_FALSE(form) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

} // namespace
} // namespace kestrin::testing
