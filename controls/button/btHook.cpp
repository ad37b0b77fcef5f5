// The window message hook: the button learns that the mouse entered or left it and that its
// parent was activated or deactivated by wrapping the window procedures of its own window and
// of its parent in a Trampoline that calls zSubclass_Proc after the previous procedure.

#include <stdexcept>
#include <string>

#include "controls/button/Trampoline.h"
#include "controls/button/bt.h"
#include "platform/ui/Form.h"
#include "platform/ui/Raise.h"

namespace kestrin {

namespace {

using ui::WM_ACTIVATE;
using ui::WM_MOUSELEAVE;
using ui::WM_MOUSEMOVE;
using ui::WM_NCACTIVATE;

// Adds a message to a table once: a free entry (0) before it takes it, else it is appended.
// -1 stands for every message and makes the count -1.
void AddMessage(std::vector<std::int32_t>& table, int& count, std::int32_t uMsg) {
    if (uMsg == -1) {
        count = -1;
        return;
    }
    if (count < 0) return; // already every message
    for (int i = 0; i < count; ++i) {
        if (table[i] == 0) {
            table[i] = uMsg;
            return;
        }
        if (table[i] == uMsg) return;
    }
    ++count;
    table.resize(static_cast<std::size_t>(count));
    table.back() = uMsg;
}

} // namespace

int bt::FindHook(ui::HWND hWnd, bool forAdd) const {
    const ui::HWND wanted = forAdd ? 0 : hWnd;
    for (int i = static_cast<int>(mHooks.size()) - 1; i >= 0; --i)
        if (mHooks[i].hWnd == wanted) return i;
    return -1;
}

HookRecord& bt::RecordOf(ui::HWND hWnd) {
    const int index = FindHook(hWnd, false);
    if (index < 0) throw std::out_of_range("bt: window " + std::to_string(hWnd) + " is not hooked");
    return mHooks[static_cast<std::size_t>(index)];
}

int bt::HookWindow(ui::HWND hWnd) {
    int index = FindHook(0, true);
    if (index < 0) {
        mHooks.emplace_back();
        index = static_cast<int>(mHooks.size()) - 1;
    }
    HookRecord& record = mHooks[static_cast<std::size_t>(index)];
    record = HookRecord{};
    record.hWnd = hWnd;
    record.Trampoline = std::make_shared<kestrin::Trampoline>(
        [this](bool bBefore, bool& bHandled, std::intptr_t& lReturn, ui::HWND& lng_hWnd, std::uint32_t& uMsg,
               std::uintptr_t& wParam, std::intptr_t& lParam) {
            zSubclass_Proc(bBefore, bHandled, lReturn, lng_hWnd, uMsg, wParam, lParam);
        });
    record.PrevProc = ui::SetWindowProc(hWnd, record.Trampoline->AsWndProc());
    record.Trampoline->SetPrevProc(record.PrevProc);
    return index;
}

void bt::HookMessage(ui::HWND hWnd, std::int32_t uMsg, int When) {
    HookRecord& record = RecordOf(hWnd);
    if (When & HookBefore) {
        AddMessage(record.BeforeTable, record.BeforeCount, uMsg);
        record.Trampoline->SetTable(HookBefore, record.BeforeTable, record.BeforeCount);
    }
    if (When & HookAfter) {
        AddMessage(record.AfterTable, record.AfterCount, uMsg);
        record.Trampoline->SetTable(HookAfter, record.AfterTable, record.AfterCount);
    }
}

// The host's procedure chain takes back exactly the procedure a SetWindowProc returned, even
// when another button hooked the same window since; the released trampoline keeps passing
// messages on for as long as anything still holds it.
void bt::UnhookWindow(ui::HWND hWnd) {
    HookRecord& record = RecordOf(hWnd);
    ui::SetWindowProc(hWnd, record.PrevProc);
    record.Trampoline->Release();
    record = HookRecord{};
}

void bt::UnhookAll() {
    for (int i = static_cast<int>(mHooks.size()) - 1; i >= 0; --i)
        if (mHooks[static_cast<std::size_t>(i)].hWnd != 0)
            UnhookWindow(mHooks[static_cast<std::size_t>(i)].hWnd);
}

void bt::InstallHooks() {
    HookWindow(hWnd());
    HookWindow(mParentHwnd);
    HookMessage(hWnd(), WM_MOUSEMOVE, HookAfter);
    HookMessage(hWnd(), WM_MOUSELEAVE, HookAfter);
    // An MDI child form is activated through its frame, so only its non-client activation
    // tells; an unreadable flag is taken as MDI child.
    const bool mdiChild = Parent() ? Parent()->MDIChild() : true;
    HookMessage(mParentHwnd, static_cast<std::int32_t>(mdiChild ? WM_NCACTIVATE : WM_ACTIVATE), HookAfter);
}

void bt::zSubclass_Proc(bool, bool&, ui::LRESULT&, ui::HWND& lng_hWnd, ui::UINT& uMsg, ui::WPARAM& wParam,
                        ui::LPARAM&) {
    switch (uMsg) {
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
        if (wParam != 0) {
            mParentActive = true;
            mState = 0;
            if (mDisplayAsDefault) Redraw();
            Redraw();
        } else {
            mLeftDown = false;
            mSpaceDown = false;
            mHasFocus = false;
            mParentActive = false;
            mState = 0;
            Redraw();
        }
        break;
    case WM_MOUSEMOVE:
        if (mHover) break;
        mHover = true;
        TrackMouseLeave(lng_hWnd);
        if (!mSpaceDown) mState = 1;
        Redraw();
        ui::Raise(*this, Event.MouseEnter);
        break;
    case WM_MOUSELEAVE:
        mHover = false;
        if (!mSpaceDown) {
            if (mEnabled) mState = 0;
            Redraw();
        }
        ui::Raise(*this, Event.MouseLeave);
        break;
    default:
        break;
    }
}

} // namespace kestrin
