/*
 * FramedForm records its Load, QueryUnload and Unloaded calls and draws a rectangle on the form's
 * device context during Load. The tests grab pixels to show that drawing survives Refresh and
 * resizing, and that Line converts twips to pixels, 15 to one, and draws both ends. They also
 * close the Qt widget behind the form with closing refused and then allowed. Last, they check the
 * order and parent links that Add gives controls. A failing pixel test saves its picture as a PNG.
 */
#include "platform/ui/Form.h"
#include "Probe.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/qt/WindowBackend.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace kestrin::ui {
namespace {

using testing::Harness;

// A form that draws a frame at load and may refuse to close.
class FramedForm : public Form {
  public:
    std::vector<std::string> handlers;
    bool refuseClose = false;

    void Load() override {
        handlers.push_back("Load");
        gdi::Dc& dc = hDC();
        // The null brush leaves the inside unfilled, so only the outline is drawn.
        dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, gdi::RGB(84, 165, 213)));
        dc.SelectObject(gdi::Brush{gdi::BS_NULL, 0});
        // Right and bottom are exclusive in GDI, so the far corner lands on (263, 63).
        dc.Rectangle(72, 42, 264, 64);
    }
    void QueryUnload(bool& cancel) override {
        handlers.push_back("QueryUnload");
        cancel = refuseClose;
    }
    void Unloaded() override { handlers.push_back("Unloaded"); }
};

TEST(Form, DrawingAtLoadStaysAcrossRepaintsAndGrowth) {
    FramedForm form;
    // At 15 twips per pixel this is 312 x 199 pixels.
    form.SetClientSize(4680, 2985);
    form.Add(std::make_unique<TextBox>(), {"Text1", 1095, 675, 2840, 255, 1});
    ASSERT_TRUE(Harness::ShowForm(form));
    EXPECT_EQ(form.handlers, (std::vector<std::string>{"Load"}));
    form.Refresh();
    // Growing to 400 x 233 pixels puts (390, 220) in new area that was never drawn on.
    form.SetClientSize(6000, 3500);
    gdi::Canvas shown = Harness::Grab(form.Surface());
    const std::tuple<int, int, gdi::COLORREF> expected[] = {
        {72, 42, gdi::RGB(84, 165, 213)},    // frame corner
        {263, 63, gdi::RGB(84, 165, 213)},   // opposite corner
        {10, 10, gdi::RGB(240, 240, 240)},   // button face around it
        {390, 220, gdi::RGB(240, 240, 240)}, // the area the form grew by
    };
    for (auto [x, y, colour] : expected)
        EXPECT_EQ(shown.GetPixel(x, y), colour) << x << "," << y;
    // Written to the working directory so the failed picture can be inspected.
    if (HasFailure()) gdi::SavePng(shown, "FormTest_drawing_at_load.png");
}

TEST(Form, LineDrawsInTwipsWithBothEnds) {
    Form form;
    form.SetClientSize(4680, 2985);
    form.Cls();
    // The frame around a flattened text box: (1080, 1140) to (3950, 1440) twips.
    form.Line(1080, 1140, 3950, 1440, gdi::RGB(84, 165, 213), true);
    // 150 to 450 twips is pixels 10 to 30; both ends are drawn and pixel 31 is not.
    form.Line(150, 150, 450, 150, gdi::RGB(255, 0, 0));
    const gdi::Canvas& c = form.Canvas();
    const std::tuple<int, int, gdi::COLORREF> expected[] = {
        {72, 76, gdi::RGB(84, 165, 213)},   {263, 76, gdi::RGB(84, 165, 213)},
        {72, 96, gdi::RGB(84, 165, 213)},   {263, 96, gdi::RGB(84, 165, 213)},
        {100, 86, gdi::RGB(240, 240, 240)}, {264, 76, gdi::RGB(240, 240, 240)},
        {10, 10, gdi::RGB(255, 0, 0)},      {30, 10, gdi::RGB(255, 0, 0)},
        {31, 10, gdi::RGB(240, 240, 240)},
    };
    for (auto [x, y, colour] : expected)
        EXPECT_EQ(c.GetPixel(x, y), colour) << x << "," << y;
    if (HasFailure()) gdi::SavePng(c, "FormTest_line.png");
}

TEST(Form, CloseBoxAsksQueryUnloadAndHidesTheForm) {
    FramedForm form;
    form.SetClientSize(3000, 2000);
    ASSERT_TRUE(Harness::ShowForm(form));
    QWidget* widget = WindowBackend::Of(form.Surface()).Widget();
    form.refuseClose = true;
    // Closing the widget goes through QueryUnload, which cancels here, so the form stays shown and
    // loaded.
    widget->close();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(form.Loaded());
    form.refuseClose = false;
    widget->close();
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(form.Loaded());
    // Unloaded runs only for the close that was allowed.
    EXPECT_EQ(form.handlers, (std::vector<std::string>{"Load", "QueryUnload", "QueryUnload", "Unloaded"}));
}

TEST(Form, ControlsKeepCreationOrderAndKnowTheirForm) {
    Form form("MainF");
    form.Add(std::make_unique<TextBox>(), {"Text1", 0, 0, 900, 300, 7});
    // The seventh item is the tag.
    form.Add(std::make_unique<test::Probe>(), {"Command2", 0, 400, 900, 300, 1, "x"});
    form.Add(std::make_unique<TextBox>(), {"Text2", 0, 800, 900, 300, 6});
    std::vector<std::string> names;
    for (Control* control : form.Controls())
        names.push_back(control->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Text1", "Command2", "Text2"}));
    Control* command2 = form.FindControl("Command2");
    ASSERT_NE(command2, nullptr);
    EXPECT_EQ(command2->Tag(), "x");
    EXPECT_EQ(command2->Parent(), &form);
    // The control's surface is also a child of the form's surface.
    EXPECT_EQ(command2->Surface().Parent(), &form.Surface());
    EXPECT_EQ(form.FindControl("Nothing"), nullptr);
}

} // namespace
} // namespace kestrin::ui
