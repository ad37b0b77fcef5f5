#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/button/bt.h"
#include "platform/ui/Form.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/testing/Harness.h"

namespace kestrin::testing {

// Puts a button on a form the way the window's stored description does: sited, then its
// property set read (forms run in run mode by default, so the hooks are in place).
inline bt& AddButton(ui::Form& form, const std::string& name, int left = 150, int tabIndex = 1,
                     const ui::PropertyBag& bag = {}) {
    return form.Add(std::make_unique<bt>(), ui::ControlPlacement{name, left, 2520, 1095, 315, tabIndex},
                    &bag);
}

// Moves the mouse onto the button through the host's input path: the host's move handling runs,
// then the hook (the first move after entering raises MouseEnter). The host drops a move to
// where the cursor already is, so successive calls alternate between two points.
inline void EnterButton(bt& button) {
    static int calls = 0;
    ui::testing::Harness::MouseMove(button.Surface(), 10 + calls++ % 2, 10);
}

// Everything a button raised, in order, as short names ("Click", "MouseUp", ...).
struct EventLog {
    std::vector<std::string> names;

    void Attach(bt& button) {
        auto add = [this](const char* name) { return [this, name]() { names.push_back(name); }; };
        button.Event.Click = add("Click");
        button.Event.DblClick = add("DblClick");
        button.Event.MouseEnter = add("MouseEnter");
        button.Event.MouseLeave = add("MouseLeave");
        auto mouse = [this](const char* name) {
            return [this, name](std::int16_t&, std::int16_t&, float&, float&) { names.push_back(name); };
        };
        button.Event.MouseDown = mouse("MouseDown");
        button.Event.MouseMove = mouse("MouseMove");
        button.Event.MouseUp = mouse("MouseUp");
        auto key = [this](const char* name) {
            return [this, name](std::int16_t&, std::int16_t&) { names.push_back(name); };
        };
        button.Event.KeyDown = key("KeyDown");
        button.Event.KeyUp = key("KeyUp");
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names)
            n += s == name ? 1 : 0;
        return n;
    }
};

// A button on a shown form, its events logged.
class ShownButton : public ::testing::Test {
  protected:
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    EventLog log;

    void SetUp() override {
        ASSERT_TRUE(ui::testing::Harness::ShowForm(form));
        log.Attach(button);
    }
};

} // namespace kestrin::testing
