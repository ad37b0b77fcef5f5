/*
 * Routes a hooked window's messages through its owner's callback and the previous procedure. Proc
 * is stored as the window procedure and holds a shared pointer that keeps the trampoline alive.
 * Call runs the before table, then the previous procedure unless the message was handled, then the
 * after table. Each pass reads the table copies that SetTable installed. Release empties the owner
 * and both tables, after which Call only passes messages on.
 */
#include "controls/button/Trampoline.h"

namespace kestrin {

std::intptr_t Trampoline::Proc::operator()(ui::HWND hWnd, std::uint32_t uMsg, std::uintptr_t wParam,
                                           std::intptr_t lParam) const {
    // The window may replace its procedure (and so destroy this Proc) while the call runs.
    auto keep = trampoline;
    return keep->Call(hWnd, uMsg, wParam, lParam);
}

bool Trampoline::Table::Holds(std::uint32_t uMsg) const {
    // A count of 0 matches nothing and a negative count matches every message. Otherwise only the
    // first count entries are checked, never past the vector's end, and zero entries never match.
    if (count == 0) return false;
    if (count < 0) return true;
    for (int i = 0; i < count && i < static_cast<int>(entries.size()); ++i)
        if (entries[i] != 0 && static_cast<std::uint32_t>(entries[i]) == uMsg) return true;
    return false;
}

void Trampoline::SetTable(HookWhen which, const std::vector<std::int32_t>& table, int count) {
    Table& t = which == HookBefore ? mBefore : mAfter;
    t.entries = table;
    t.count = count;
}

void Trampoline::Release() {
    mOwner = nullptr;
    mBefore = {};
    mAfter = {};
}

void Trampoline::Dispatch(const Table& table, bool bBefore, bool& bHandled, std::intptr_t& lReturn,
                          ui::HWND& hWnd, std::uint32_t& uMsg, std::uintptr_t& wParam,
                          std::intptr_t& lParam) {
    if (!mOwner || !table.Holds(uMsg)) return;
    // The copy keeps the callback alive if Release clears mOwner while it runs.
    auto owner = mOwner; // the callback may release this trampoline
    owner(bBefore, bHandled, lReturn, hWnd, uMsg, wParam, lParam);
}

std::intptr_t Trampoline::Call(ui::HWND hWnd, std::uint32_t uMsg, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    auto keep = shared_from_this();
    std::intptr_t lReturn = 0;
    bool bHandled = false;
    Dispatch(mBefore, true, bHandled, lReturn, hWnd, uMsg, wParam, lParam);
    if (!bHandled && mPrevProc) lReturn = ui::CallWindowProc(mPrevProc, hWnd, uMsg, wParam, lParam);
    // The after pass sees bHandled and lReturn as the before callback and the previous procedure
    // left them.
    Dispatch(mAfter, false, bHandled, lReturn, hWnd, uMsg, wParam, lParam);
    return lReturn;
}

} // namespace kestrin
