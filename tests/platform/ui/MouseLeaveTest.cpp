/*
 * Replaces a Probe's window procedure with one that counts WM_MOUSELEAVE, then moves the simulated
 * mouse between the probe and the form. The tests check the TrackMouseEvent rules: no notice
 * without a request and one notice per request. Leaving the whole form also ends a request, a
 * request made while the mouse is elsewhere is answered at once, and a cancelled request sends
 * nothing. One test checks GetCursorPos, WindowFromPoint and ScreenToClient against the moves.
 */
#include "Probe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Platform.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

using testing::Harness;

class MouseLeaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetClientSize(3000, 1500);
        probe = &form.Add(std::make_unique<test::Probe>(), {"Probe1", 300, 300, 1500, 600, 1});
        // The hook reads the member previous when a message arrives, after SetWindowProc has
        // returned and stored it.
        previous = probe->Surface().SetWindowProc([this](HWND h, UINT msg, WPARAM w, LPARAM l) {
            if (msg == WM_MOUSELEAVE) ++leaves;
            return CallWindowProc(previous, h, msg, w, l);
        });
        ASSERT_TRUE(Harness::ShowForm(form));
    }
    // An ASSERT failure here only returns from this helper; the calling test goes on.
    void Request() {
        TRACKMOUSEEVENT request;
        request.dwFlags = TME_LEAVE;
        request.hwndTrack = probe->hWnd();
        ASSERT_TRUE(TrackMouseEvent(request));
    }
    void EnterAndLeave() {
        Harness::MouseMove(probe->Surface(), 10, 10);
        Harness::MouseMove(form.Surface(), 5, 5);
        // Any leave notice is queued and only counted once events are processed.
        Harness::ProcessEvents();
    }

    Form form;
    test::Probe* probe = nullptr;
    WndProc previous;
    int leaves = 0;
};

TEST_F(MouseLeaveTest, NoLeaveNoticeWithoutARequest) {
    EnterAndLeave();
    EXPECT_EQ(leaves, 0);
}

TEST_F(MouseLeaveTest, OneLeaveNoticePerRequest) {
    // The mouse must be over the probe before the request, or the request would be answered at
    // once.
    Harness::MouseMove(probe->Surface(), 10, 10);
    Request();
    Harness::MouseMove(probe->Surface(), 20, 12); // moving inside sends nothing
    EXPECT_EQ(leaves, 0);
    Harness::MouseMove(form.Surface(), 5, 5);
    Harness::ProcessEvents();
    EXPECT_EQ(leaves, 1);
    // The earlier request was used up, so a second leave sends nothing.
    EnterAndLeave(); // the request was used up
    EXPECT_EQ(leaves, 1);
}

TEST_F(MouseLeaveTest, LeavingTheWholeFormEndsTheRequestToo) {
    Harness::MouseMove(probe->Surface(), 10, 10);
    Request();
    Harness::MouseOut(form.Surface());
    EXPECT_EQ(leaves, 1);
    POINTAPI point;
    ASSERT_TRUE(GetCursorPos(point));
    // After MouseOut no window lies under the cursor.
    EXPECT_EQ(WindowFromPoint(point), 0);
    // Coming back in works as before.
    Harness::MouseMove(probe->Surface(), 10, 10);
    Request();
    Harness::MouseMove(form.Surface(), 5, 5);
    Harness::ProcessEvents();
    EXPECT_EQ(leaves, 2);
}

TEST_F(MouseLeaveTest, RequestWhileTheMouseIsElsewhereIsAnsweredAtOnce) {
    Harness::MouseMove(form.Surface(), 5, 5);
    Request();
    Harness::ProcessEvents();
    EXPECT_EQ(leaves, 1);
    // Processing again shows the answer is sent only once.
    Harness::ProcessEvents();
    EXPECT_EQ(leaves, 1);
}

TEST_F(MouseLeaveTest, CancelledRequestSendsNothing) {
    Harness::MouseMove(probe->Surface(), 10, 10);
    Request();
    TRACKMOUSEEVENT cancel;
    // TME_CANCEL together with TME_LEAVE removes the pending request.
    cancel.dwFlags = TME_LEAVE | TME_CANCEL;
    cancel.hwndTrack = probe->hWnd();
    ASSERT_TRUE(TrackMouseEvent(cancel));
    Harness::MouseMove(form.Surface(), 5, 5);
    Harness::ProcessEvents();
    EXPECT_EQ(leaves, 0);
}

TEST_F(MouseLeaveTest, CursorPositionAndWindowUnderItFollowTheMouse) {
    Harness::MouseMove(probe->Surface(), 10, 10);
    POINTAPI point;
    ASSERT_TRUE(GetCursorPos(point));
    EXPECT_EQ(WindowFromPoint(point), probe->hWnd());
    // Converting back gives the same probe-relative (10, 10) that Harness moved to.
    ASSERT_TRUE(ScreenToClient(probe->hWnd(), point));
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, 10);
    Harness::MouseMove(form.Surface(), 5, 5);
    ASSERT_TRUE(GetCursorPos(point));
    EXPECT_EQ(WindowFromPoint(point), form.hWnd());
}

} // namespace
} // namespace kestrin::ui
