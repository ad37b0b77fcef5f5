/*
 * Tests how a bt hooks its own window and its form's window: what each hook table holds, that
 * design mode hooks nothing, and how enter, leave and parent activation change the button's state.
 * It also checks that results pass through the chain unchanged and how records are freed, reused
 * and removed. Answering sits below the button's hook on the form so the tests can see what still
 * reaches the procedures underneath. The last test drives a Trampoline directly to check the
 * before, previous and after order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/button/Trampoline.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "tests/controls/button/ButtonFixture.h"
#include "tests/controls/button/btTestAccess.h"

namespace kestrin {
namespace {

using testing::AddButton;
using testing::EventLog;
using Events = std::vector<std::string>;

constexpr ui::UINT kPrivateMessage = 0x8123; // no table holds it
// A distinctive reply: getting it back from SendMessage shows Answering's answer passed unchanged
// through every hook above it.
constexpr ui::LRESULT kPrivateResult = 4711;

// A procedure at the top of a window's chain that answers kPrivateMessage and counts what
// passed it; everything else goes on down.
struct Answering {
    // The procedure in place before Install; every message except kPrivateMessage is handed on to
    // it.
    ui::WndProc below;
    int seen = 0;
    // It has to be installed before the button is added so that the button's hook ends up above
    // it. The lambda captures this, so Answering must stay where it is while the window can call
    // it.
    void Install(ui::HWND hWnd) {
        below = ui::SetWindowProc(
            hWnd, [this](ui::HWND h, ui::UINT msg, ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                // Counts every message, hooked or not, so a test can tell whether one travelled
                // past the button's hook.
                ++seen;
                if (msg == kPrivateMessage) return kPrivateResult;
                return ui::CallWindowProc(below, h, msg, w, l);
            });
    }
};

void Deactivate(ui::Form& form) {
    // The tests read the button's state right after this call, so they rely on the send being
    // handled before it returns.
    ui::SendMessage(form.hWnd(), ui::WM_ACTIVATE, ui::WA_INACTIVE, 0);
}

using btHookShown = testing::ShownButton;

// Hover must be set first: a left press without it leaves the state at 1. ASSERT_EQ returns only
// from this helper, so the calling test carries on with the failure recorded.
void Press(bt& button) {
    Inside(button).mHover = true;
    button.MouseDown(ui::vbLeftButton, 0, 10, 10);
    ASSERT_EQ(Inside(button).mState, 2);
}

TEST(btHook, RunModeHooksBothWindowsWithTheirTables) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    // The hook checks below assume mouse tracking came up; stop early if it did not.
    ASSERT_TRUE(Inside(button).mTrackOK);
    // With false, FindHook looks up the record of a window; with true it finds a free record
    // instead, as the unhook test shows.
    const int own = button.FindHook(button.hWnd(), false);
    const int parent = button.FindHook(form.hWnd(), false);
    ASSERT_GE(own, 0);
    ASSERT_GE(parent, 0);
    // The button watches only moves and leaves, both after its own procedure has run, and has
    // nothing in the before table.
    EXPECT_EQ(Inside(button).mHooks[own].AfterTable,
              (std::vector<std::int32_t>{ui::WM_MOUSEMOVE, ui::WM_MOUSELEAVE}));
    EXPECT_EQ(Inside(button).mHooks[own].BeforeCount, 0);
    // On the form only activation is watched, which is how the button learns that its window was
    // deactivated.
    EXPECT_EQ(Inside(button).mHooks[parent].AfterTable, (std::vector<std::int32_t>{ui::WM_ACTIVATE}));
}

TEST(btHook, DesignModeInstallsNothing) {
    ui::Form form;
    // This must come before AddButton, since the checks look at what placing the button installed.
    form.SetUserMode(false);
    bt& button = AddButton(form, "Command2");
    EXPECT_EQ(button.FindHook(button.hWnd(), false), -1);
    EXPECT_EQ(button.FindHook(form.hWnd(), false), -1);
}

TEST_F(btHookShown, MouseEnterOnceOnTheFirstMoveAndMouseLeaveOnLeave) {
    testing::EnterButton(button);
    // The second entry checks that MouseEnter is not raised again while the pointer stays on the
    // button.
    testing::EnterButton(button);
    // The host handles the move first, so MouseMove comes before MouseEnter.
    EXPECT_EQ(log.names, (Events{"MouseMove", "MouseEnter", "MouseMove"}));
    EXPECT_TRUE(Inside(button).mHover);
    // Hovering with no button held gives state 1.
    EXPECT_EQ(Inside(button).mState, 1);

    log.names.clear();
    ui::SendMessage(button.hWnd(), ui::WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(log.names, (Events{"MouseLeave"}));
    EXPECT_FALSE(Inside(button).mHover);
    EXPECT_EQ(Inside(button).mState, 0);

    log.names.clear();
    // After a leave, the next move counts as an entry again.
    testing::EnterButton(button);
    EXPECT_EQ(log.Count("MouseEnter"), 1) << "entering again is seen again";
}

TEST_F(btHookShown, ParentActivationResetsTheState) {
    // A pressed, focused state is set directly; deactivation has to clear all of it at once.
    Inside(button).mState = 2;
    Inside(button).mLeftDown = true;
    Inside(button).mSpaceDown = true;
    Inside(button).mHasFocus = true;
    ui::testing::Harness::Deactivate(form);
    EXPECT_EQ(Inside(button).mState, 0);
    EXPECT_FALSE(Inside(button).mLeftDown);
    EXPECT_FALSE(Inside(button).mSpaceDown);
    EXPECT_FALSE(Inside(button).mHasFocus);
    EXPECT_FALSE(Inside(button).mParentActive);
    // Activation only brings back mParentActive; the state stays normal instead of returning to
    // pressed.
    ui::testing::Harness::Activate(form);
    EXPECT_TRUE(Inside(button).mParentActive);
    EXPECT_EQ(Inside(button).mState, 0);
}

TEST(btHook, MessagesPassThroughWithTheirResult) {
    Answering answering; // outlives the form that calls it
    ui::Form form;
    answering.Install(form.hWnd()); // below the button's hook on the form
    AddButton(form, "Command2");
    // A message in neither of the button's tables must come back with the answer of the procedure
    // below.
    EXPECT_EQ(ui::SendMessage(form.hWnd(), kPrivateMessage, 0, 0), kPrivateResult);
    // A hooked message goes to the procedures below as well; its result is theirs.
    const int seen = answering.seen;
    Deactivate(form);
    // Exactly one more message: the activation passed Answering only once.
    EXPECT_EQ(answering.seen, seen + 1);
}

TEST(btHook, SameMessageTwiceKeepsOneEntryAndMinusOneMeansEvery) {
    ui::Form form;
    bt& button = AddButton(form, "Command2");
    // WM_MOUSEMOVE is already in the after table from placement, so hooking it again leaves the
    // count at the two entries placement made.
    button.HookMessage(button.hWnd(), ui::WM_MOUSEMOVE, HookAfter);
    const HookRecord& record = Inside(button).mHooks[button.FindHook(button.hWnd(), false)];
    EXPECT_EQ(record.AfterCount, 2);
    EXPECT_EQ(record.AfterTable.size(), 2u);
    // -1 as the message stands for every message, and BeforeCount then becomes -1 rather than a
    // count.
    button.HookMessage(button.hWnd(), -1, HookBefore);
    EXPECT_EQ(record.BeforeCount, -1);
    // A window with no hook record throws instead of getting a new record.
    EXPECT_THROW(button.HookMessage(12345, ui::WM_MOUSEMOVE, HookAfter), std::out_of_range);
}

TEST_F(btHookShown, UnhookRestoresThePreviousProcedureAndFreesTheRecord) {
    const int index = button.FindHook(button.hWnd(), false);
    // Unhooking frees the record instead of erasing it, so the slot is found again as a free one.
    button.UnhookWindow(button.hWnd());
    EXPECT_EQ(button.FindHook(button.hWnd(), false), -1);
    EXPECT_EQ(button.FindHook(0, true), index);
    testing::EnterButton(button);
    EXPECT_EQ(log.Count("MouseEnter"), 0);
    EXPECT_EQ(log.Count("MouseMove"), 1) << "the host's own procedure still runs";
    // HookWindow returns the index of the record it used.
    EXPECT_EQ(button.HookWindow(button.hWnd()), index) << "a free record is used again";
}

TEST(btHook, TwoButtonsOnOneFormRemovedInEitherOrder) {
    // Runs once for each removal order, since the two buttons' hooks sit at different places in
    // the form's chain.
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "first removed first" : "second removed first");
        Answering answering;
        ui::Form form;
        answering.Install(form.hWnd());
        bt& first = AddButton(form, "Command2", 150, 1);
        bt& second = AddButton(form, "Command3", 1770, 2);
        bt& gone = firstGoesFirst ? first : second;
        bt& kept = firstGoesFirst ? second : first;

        // Both buttons are hooked, so one deactivation reaches both through the form's chain.
        Press(first);
        Press(second);
        Deactivate(form);
        EXPECT_EQ(Inside(first).mState, 0);
        EXPECT_EQ(Inside(second).mState, 0);

        gone.Terminate();
        // Pressing still works through the public handler, so a state of 2 after the deactivation
        // shows the removed hook no longer runs.
        Press(gone);
        Press(kept);
        Deactivate(form);
        EXPECT_EQ(Inside(gone).mState, 2) << "a removed button hears nothing";
        EXPECT_EQ(Inside(kept).mState, 0) << "the other one keeps working";
        // The chain below must stay intact whichever hook was taken out.
        EXPECT_EQ(ui::SendMessage(form.hWnd(), kPrivateMessage, 0, 0), kPrivateResult);

        kept.Terminate();
        Press(kept);
        Deactivate(form);
        EXPECT_EQ(Inside(kept).mState, 2);
        // With both hooks removed, the form's messages still reach Answering.
        EXPECT_EQ(ui::SendMessage(form.hWnd(), kPrivateMessage, 0, 0), kPrivateResult);
    }
}

TEST(Trampoline, BeforeThenPreviousThenAfter) {
    std::vector<std::string> calls;
    // The callback gets every value by reference. Setting bHandled on the before call makes the
    // trampoline return lReturn without calling the previous procedure.
    auto trampoline = std::make_shared<Trampoline>([&](bool bBefore, bool& bHandled, ui::LRESULT& lReturn,
                                                       ui::HWND&, ui::UINT& uMsg, ui::WPARAM&, ui::LPARAM&) {
        calls.push_back((bBefore ? "before " : "after ") + std::to_string(uMsg) + " " +
                        std::to_string(lReturn));
        if (bBefore && uMsg == 2) bHandled = true; // the previous procedure is skipped
    });
    // The previous procedure answers 10 plus the message, so each result shows whether it ran: 1
    // gives 11, 3 gives 13 and 99 gives 109.
    trampoline->SetPrevProc([&](ui::HWND, ui::UINT uMsg, ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        calls.push_back("previous " + std::to_string(uMsg));
        return 10 + uMsg;
    });
    // The count gives how many table entries are in use; -1 means every message.
    trampoline->SetTable(HookBefore, {1, 2}, 2);
    trampoline->SetTable(HookAfter, {1, 0}, 2); // 0 is a free slot
    const ui::WndProc proc = trampoline->AsWndProc();
    // Message 1 is in both tables: before sees lReturn 0, the previous returns 11, after sees 11,
    // and 11 is returned.
    EXPECT_EQ(proc(7, 1, 0, 0), 11);
    // Message 2 is handled in the before call, so the previous procedure is skipped and the
    // untouched lReturn, 0, comes back. It is not in the after table, so after is not called.
    EXPECT_EQ(proc(7, 2, 0, 0), 0);
    // Message 3 is in no table and goes straight to the previous procedure.
    EXPECT_EQ(proc(7, 3, 0, 0), 13);
    EXPECT_EQ(calls, (std::vector<std::string>{"before 1 0", "previous 1", "after 1 11", "before 2 0",
                                               "previous 3"}));

    calls.clear();
    // An empty table with count -1 sends every message to after; 99 arrives there with the
    // previous procedure's 109.
    trampoline->SetTable(HookAfter, {}, -1);
    proc(7, 99, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"previous 99", "after 99 109"}));

    calls.clear();
    // After Release the procedure only forwards: even message 1, still in both tables, skips the
    // callback.
    trampoline->Release();
    EXPECT_EQ(proc(7, 1, 0, 0), 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"previous 1"}));
}

} // namespace
} // namespace kestrin
