/*
 * Reparents a Label onto a Probe's surface instead of adding it to the form, wires its mouse and
 * click events into one log, and drives it with simulated mouse input from Harness. The first test
 * compares that log with the Probe's own log. The second grabs the label's pixels while the Probe
 * and then the label are disabled.
 */
#include "Probe.h"
#include "platform/gdi/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

using testing::Harness;
using Log = std::vector<std::string>;

// A label inside a custom control, as a control's caption part: its mouse input is its own (the
// control under it hears nothing), and it keeps its colour when the control is disabled.
class ChildLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetClientSize(3000, 1500);
        probe = &form.Add(std::make_unique<test::Probe>(), {"Probe1", 300, 300, 1500, 600, 1});
        // The label joins the probe's surface directly and is never passed to form.Add.
        label.Surface().SetParent(&probe->Surface());
        label.Move(300, 150, 900, 300);
        label.SetCaption("WWWW");
        // In COLORREF's 0x00BBGGRR layout this is pure blue, the RGB(0, 0, 255) that Shows looks
        // for.
        label.SetForeColor(0x00FF0000);
        label.SetBackStyle(0);
        // The handlers receive references, but Note copies the values, so the log keeps what was
        // delivered.
        label.Event.MouseDown = [&](std::int16_t& b, std::int16_t& s, float& x, float& y) {
            Note("Down", b, s, x, y);
        };
        label.Event.MouseMove = [&](std::int16_t& b, std::int16_t& s, float& x, float& y) {
            Note("Move", b, s, x, y);
        };
        label.Event.MouseUp = [&](std::int16_t& b, std::int16_t& s, float& x, float& y) {
            Note("Up", b, s, x, y);
        };
        label.Event.Click = [&] { log.push_back("Click"); };
        // A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(Harness::ShowForm(form));
        // Showing the form calls Probe handlers such as Resize and Paint; clearing the log leaves
        // only what the tests cause.
        probe->log.clear();
    }

    // Coordinates are cut to whole numbers, so a MouseDown at (5, 6) with right button and Shift
    // logs "Down 2 1 5,6".
    void Note(const char* what, int button, int shift, float x, float y) {
        log.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }

    // Whether the label shows a pixel of the colour.
    bool Shows(gdi::COLORREF colour) {
        // Scans the grabbed surface row by row and stops at the first match.
        const gdi::Canvas seen = Harness::Grab(label.Surface());
        for (int y = 0; y < seen.Height(); ++y)
            for (int x = 0; x < seen.Width(); ++x)
                if (seen.GetPixel(x, y) == colour) return true;
        return false;
    }

    Form form;
    test::Probe* probe = nullptr;
    Label label;
    Log log;
};

TEST_F(ChildLabelTest, ItsMouseInputReachesItAloneWithButtonShiftAndPosition) {
    Harness::MouseMove(label.Surface(), 3, 4);
    Harness::MouseDown(label.Surface(), 5, 6, vbRightButton, vbShiftMask);
    Harness::MouseUp(label.Surface(), 5, 6, vbRightButton);
    Harness::Click(label.Surface(), 7, 2);

    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Move 0 0 3,4");
    Log presses; // the moves the cursor makes on its way are left out
    for (const std::string& line : log)
        if (line.rfind("Move", 0) != 0) presses.push_back(line);
    // Click yields its own Down and Up with button 1 and no shift before the Click event.
    EXPECT_EQ(presses, (Log{"Down 2 1 5,6", "Up 2 0 5,6", "Down 1 0 7,2", "Up 1 0 7,2", "Click"}));
    // Nothing reaches the control underneath, not even moves.
    EXPECT_EQ(probe->log, Log{});
}

TEST_F(ChildLabelTest, ItKeepsItsColourOnADisabledControlAndGreysWhenDisabledItself) {
    EXPECT_TRUE(Shows(gdi::RGB(0, 0, 255)));
    probe->SetEnabled(false);
    // Lets the repaint from the change in enabled state happen before the surface is grabbed.
    Harness::ProcessEvents();
    EXPECT_TRUE(Shows(gdi::RGB(0, 0, 255)));
    probe->SetEnabled(true);
    label.SetEnabled(false);
    Harness::ProcessEvents();
    // Disabling the label itself replaces the blue with the grey checked next.
    EXPECT_FALSE(Shows(gdi::RGB(0, 0, 255)));
    EXPECT_TRUE(Shows(gdi::RGB(0x6D, 0x6D, 0x6D)));
}

} // namespace
} // namespace kestrin::ui
