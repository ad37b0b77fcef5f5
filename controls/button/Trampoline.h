#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/button/HookRecord.h"
#include "platform/ui/Window.h"

namespace kestrin {

// The window procedure a button installs on a hooked window. A message found in the before
// table goes to the owner's callback first; unless the callback marks it handled, the
// previous procedure runs and its result becomes the return value; a message found in the
// after table then goes to the callback once more. Everything else passes straight through.
//
// A trampoline lives as long as some window procedure chain holds it: once its owner lets go
// (Release) it keeps passing messages on, so a later hook stacked on top of it stays intact.
class Trampoline : public std::enable_shared_from_this<Trampoline> {
  public:
    using Callback = std::function<void(bool bBefore, bool& bHandled, std::intptr_t& lReturn, ui::HWND& hWnd,
                                        std::uint32_t& uMsg, std::uintptr_t& wParam, std::intptr_t& lParam)>;

    // The callable stored as the window procedure.
    struct Proc {
        std::shared_ptr<Trampoline> trampoline;
        std::intptr_t operator()(ui::HWND hWnd, std::uint32_t uMsg, std::uintptr_t wParam,
                                 std::intptr_t lParam) const;
    };

    explicit Trampoline(Callback owner) : mOwner(std::move(owner)) {}

    ui::WndProc AsWndProc() { return Proc{shared_from_this()}; }
    const ui::WndProc& PrevProc() const { return mPrevProc; }
    void SetPrevProc(ui::WndProc prev) { mPrevProc = std::move(prev); }
    // Takes a copy of one of the record's tables and its count.
    void SetTable(HookWhen which, const std::vector<std::int32_t>& table, int count);
    void Release();
    bool Released() const { return !mOwner; }

    std::intptr_t Call(ui::HWND hWnd, std::uint32_t uMsg, std::uintptr_t wParam, std::intptr_t lParam);

  private:
    struct Table {
        std::vector<std::int32_t> entries;
        int count = 0;
        bool Holds(std::uint32_t uMsg) const;
    };
    void Dispatch(const Table& table, bool bBefore, bool& bHandled, std::intptr_t& lReturn, ui::HWND& hWnd,
                  std::uint32_t& uMsg, std::uintptr_t& wParam, std::intptr_t& lParam);

    Callback mOwner;
    ui::WndProc mPrevProc;
    Table mBefore, mAfter;
};

} // namespace kestrin
