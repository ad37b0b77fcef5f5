#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Window.h"

namespace kestrin {

class Trampoline;

// When values of bt::HookMessage; 3 asks for both.
enum HookWhen : int { HookAfter = 1, HookBefore = 2 };

// One hooked window; hWnd 0 marks a free record. A count of -1 means every message, an
// entry 0 in a table is a free slot. The trampoline works from its own copy of the
// tables, refreshed by every change (it may outlive the record, see bt::UnhookWindow).
struct HookRecord {
    ui::HWND hWnd = 0;
    std::shared_ptr<kestrin::Trampoline> Trampoline;
    ui::WndProc PrevProc;
    int AfterCount = 0;
    int BeforeCount = 0;
    std::vector<std::int32_t> AfterTable;
    std::vector<std::int32_t> BeforeTable;
};

} // namespace kestrin
