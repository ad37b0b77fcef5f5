#pragma once

#include "controls/progressbar/uo.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::testing {

// Pixel i of an n-pixel gradient band from `from` to `to`, by the platform's gradient-fill rule:
// 16-bit channels interpolated and truncated to their high byte.
gdi::COLORREF GradientAt(gdi::COLORREF from, gdi::COLORREF to, int i, int n);

// A form that keeps the property-changed notices of its controls, in order, and lets a test look
// at the control at the moment each notice arrives.
class RecordingForm : public ui::Form {
  public:
    using ui::Form::Form;
    void ControlPropertyChanged(ui::Control& control, std::string_view name) override;

    std::vector<std::string> notices;
    std::function<void(std::string_view)> onNotice;
};

// A form holding bars; each is placed as the host places a control (a new instance runs
// InitProperties, one with a bag ReadProperties).
class BarFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ui::Application::Ensure(); }

    uo& Place(int width, int height, const ui::PropertyBag* bag = nullptr, const std::string& name = "uo1");

    RecordingForm form{"MainF"};
};

// What the window shows: the bar's canvas inside its window region, `outside` elsewhere.
gdi::Canvas ShownImage(uo& bar, gdi::COLORREF outside);

} // namespace kestrin::testing
