/*
 * Tests UserControl through test::Probe, whose log takes one line for each event raised, such as
 * "MouseDown 1 0 12,7" for button, shift state and point. SetUp sizes the form, adds a probe at
 * 300,300 twips that is 1500 by 600 twips (20,20 and 100 by 40 pixels at 15 twips a pixel), shows
 * the form and clears the log. Each test therefore sees only the events it causes. The tests drive
 * input through the Harness and check the log, the focus, the pixels shown and the Qt widget's
 * cursor.
 */
#include "Probe.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Form.h"
#include "platform/ui/Platform.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kestrin::ui {
namespace {

using testing::Harness;
using Log = std::vector<std::string>;

class UserControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetClientSize(3000, 1500);
        probe = &form.Add(std::make_unique<test::Probe>(), {"Probe1", 300, 300, 1500, 600, 1});
        ASSERT_TRUE(Harness::ShowForm(form));
        probe->log.clear();
    }

    Form form;
    test::Probe* probe = nullptr;
};

TEST_F(UserControlTest, SitingRunsItsHandlersInTheHostOrder) {
    Form other;
    auto& sited = other.Add(std::make_unique<test::Probe>(), {"Probe2", 0, 0, 900, 300, 0});
    // Adding alone raises Resize; Paint only comes once the form is shown.
    EXPECT_EQ(sited.log, (Log{"Resize"}));
    // 900 by 300 twips at 15 twips a pixel is 60 by 20.
    EXPECT_EQ(sited.ScaleWidth(), 60);
    EXPECT_EQ(sited.ScaleHeight(), 20);
    EXPECT_EQ(sited.Ambient().DisplayName(), "Probe2");
    EXPECT_EQ(sited.Extender().Parent(), &other);
    ASSERT_TRUE(Harness::ShowForm(other));
    // Shown: painted, and as the first in tab order it has the focus.
    EXPECT_NE(std::find(sited.log.begin(), sited.log.end(), "Paint"), sited.log.end());
    // Its tab index of 0 makes it the first control, so it receives the focus.
    EXPECT_EQ(GetFocus(), sited.hWnd());
}

TEST_F(UserControlTest, LeftClickRaisesDownUpThenClick) {
    Harness::Click(probe->Surface(), 12, 7);
    EXPECT_EQ(probe->log, (Log{"MouseDown 1 0 12,7", "MouseUp 1 0 12,7", "Click"}));
}

TEST_F(UserControlTest, ReleaseOutsideAndRightClickRaiseNoClick) {
    Harness::MouseDown(probe->Surface(), 5, 5);
    // 150 is beyond the probe's 100-pixel width, so the release is logged with its outside point
    // but raises no Click.
    Harness::MouseUp(probe->Surface(), 150, 5); // released beyond the right edge
    // The right button reports 2 and raises no Click even inside the control.
    Harness::Click(probe->Surface(), 5, 5, vbRightButton);
    EXPECT_EQ(probe->log,
              (Log{"MouseDown 1 0 5,5", "MouseUp 1 0 150,5", "MouseDown 2 0 5,5", "MouseUp 2 0 5,5"}));
}

TEST_F(UserControlTest, DoubleClickStandsInForTheSecondPress) {
    Harness::DoubleClick(probe->Surface(), 3, 4);
    // The second press raises DblClick in place of MouseDown and Click; only its MouseUp follows.
    EXPECT_EQ(probe->log,
              (Log{"MouseDown 1 0 3,4", "MouseUp 1 0 3,4", "Click", "DblClick", "MouseUp 1 0 3,4"}));
}

TEST_F(UserControlTest, KeysReachTheFocusedControl) {
    probe->Surface().SetFocus();
    Harness::ProcessEvents();
    probe->log.clear();
    Harness::KeyPress(probe->Surface(), VK_SPACE);
    Harness::KeyPress(probe->Surface(), VK_DOWN, vbShiftMask);
    // Shift+Down gives Shift's KeyDown 16 with state 1, then the arrow's 40 down and up, with no
    // KeyPress for either; Shift's release reports state 0.
    EXPECT_EQ(probe->log, (Log{"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", "KeyDown 16 1", "KeyDown 40 1",
                               "KeyUp 40 1", "KeyUp 16 0"}));
}

TEST_F(UserControlTest, AccessKeyGoesToItsOwner) {
    probe->SetAccessKeys("s");
    Harness::KeyPress(form.Surface(), 'S', vbAltMask);
    // The Alt+S press reaches the owner as 115, the lower-case code of the key in SetAccessKeys.
    EXPECT_NE(std::find(probe->log.begin(), probe->log.end(), "AccessKeyPress 115"), probe->log.end());
    EXPECT_EQ(GetFocus(), probe->hWnd());
}

TEST_F(UserControlTest, ClsAndRefreshShowTheCanvas) {
    probe->SetBackColor(gdi::RGB(10, 20, 30));
    // A pixel drawn straight into hDC shows only after Refresh.
    probe->hDC().SetPixel(4, 5, gdi::RGB(255, 0, 0));
    probe->Refresh();
    const gdi::Canvas shown = Harness::Grab(probe->Surface());
    const std::tuple<int, int, gdi::COLORREF> expected[] = {
        {0, 0, gdi::RGB(10, 20, 30)}, {4, 5, gdi::RGB(255, 0, 0)}, {99, 39, gdi::RGB(10, 20, 30)}};
    for (auto [x, y, colour] : expected)
        EXPECT_EQ(shown.GetPixel(x, y), colour) << x << "," << y;
    // The grab is saved to a file only when a check failed.
    if (HasFailure()) gdi::SavePng(shown, "UserControlTest_cls_and_refresh.png");
}

TEST_F(UserControlTest, SystemBackColorIsTranslatedWhenCleared) {
    // The system colour is turned into RGB when the canvas is cleared; button face gives
    // 240,240,240 here.
    probe->SetBackColor(gdi::SystemColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(probe->Canvas().GetPixel(50, 20), gdi::RGB(240, 240, 240));
}

TEST_F(UserControlTest, WindowRegionShapesWhereTheMouseFindsTheControl) {
    // The 101 by 41 rounded region cuts the corners of the 100 by 40 control, so point 0,0 falls
    // through to the form.
    probe->Surface().SetRegion(gdi::Region::CreateRoundRectRgn(0, 0, 101, 41, 18, 18));
    Harness::ProcessEvents();
    POINTAPI corner{0, 0}, middle{50, 20};
    ClientToScreen(probe->hWnd(), corner);
    ClientToScreen(probe->hWnd(), middle);
    EXPECT_EQ(WindowFromPoint(corner), form.hWnd());
    EXPECT_EQ(WindowFromPoint(middle), probe->hWnd());
}

TEST_F(UserControlTest, TextIsMeasuredInTheSurfaceFont) {
    const double one = probe->TextWidth("分");
    // Two characters measure 24, twice one.
    EXPECT_EQ(one, 12); // 宋体 9 pt is 12 pixels a character
    EXPECT_EQ(probe->TextWidth("分割"), 2 * one);
    // Height does not depend on the text, not even on empty text.
    EXPECT_EQ(probe->TextHeight("分割"), probe->TextHeight(""));
    EXPECT_GT(probe->TextHeight("分割"), 0);
}

TEST_F(UserControlTest, PropertyChangedMarksTheForm) {
    EXPECT_FALSE(form.Modified());
    probe->PropertyChanged("Caption");
    EXPECT_TRUE(form.Modified());
}

} // namespace
} // namespace kestrin::ui

#include "platform/gdi/Picture.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QWidget>

namespace kestrin::ui {
namespace {

TEST_F(UserControlTest, MousePointerShapesAndTheHandCursor) {
    QWidget* widget = WindowBackend::Of(probe->Surface()).Widget();
    probe->SetMousePointer(vbIbeam);
    EXPECT_EQ(widget->cursor().shape(), Qt::IBeamCursor);
    probe->SetMouseIcon(std::make_shared<gdi::Picture>(gdi::Picture::FromBitmap(gdi::Canvas(16, 16))));
    // vbCustom uses the MouseIcon set before it as a bitmap cursor.
    probe->SetMousePointer(vbCustom);
    EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
    probe->SetMousePointer(vbDefault);
    // vbDefault unsets the widget's own cursor instead of setting an arrow.
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));

    // The hand shows while the mouse is over the control, then the control's own pointer is back.
    Harness::MouseMove(probe->Surface(), 10, 10);
    // SetCursor acts on the widget under the mouse, which the previous move made the probe.
    SetCursor(LoadCursor(IDC_HAND));
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    Harness::MouseMove(form.Surface(), 5, 5);
    // Leaving the control drops the hand and restores the probe's own pointer, which is unset
    // here.
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));
}

TEST_F(UserControlTest, CaptureKeepsTheMouseUntilReleased) {
    EXPECT_EQ(GetCapture(), 0);
    SetCapture(probe->hWnd());
    EXPECT_EQ(GetCapture(), probe->hWnd());
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);

    // Taken while the button is held, the capture brings the release to the control even
    // outside it, and ends there.
    Harness::MouseDown(probe->Surface(), 5, 5);
    SetCapture(probe->hWnd());
    probe->log.clear();
    // Form point 190,90 is logged as 170,70 in probe pixels, because the probe starts at 20,20.
    Harness::MouseUp(form.Surface(), 190, 90);
    EXPECT_EQ(probe->log, (Log{"MouseUp 1 0 170,70"}));
    // The release that capture brought in also ends it.
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(UserControlTest, CaptureTakenAtTheKeyboardDoesNotLockTheMouseIn) {
    auto& other = form.Add(std::make_unique<test::Probe>(), {"Probe2", 300, 1050, 600, 300, 2});
    // No button is down, so the click still goes to the other probe and ends the capture.
    SetCapture(probe->hWnd());
    Harness::Click(other.Surface(), 3, 3);
    EXPECT_NE(std::find(other.log.begin(), other.log.end(), "Click"), other.log.end());
    EXPECT_EQ(GetCapture(), 0);
}

} // namespace
} // namespace kestrin::ui
