#pragma once

#include "platform/ui/Control.h"

#include <memory>

namespace kestrin::ui {

// Raises an event of sender: calls the handler when one is attached, the arguments by reference
// so that the handler may change them. A handler may destroy its sender (a click that unloads
// the form): it runs on a copy of itself, and the answer is false when the sender is gone, so
// that the caller returns at once and touches nothing of it.
template <typename Handler, typename... Args>
bool Raise(const Control& sender, const Handler& handler, Args&... args) {
    std::weak_ptr<const void> alive = sender.Alive();
    if (handler) {
        auto call = handler;
        call(args...);
    }
    return !alive.expired();
}

} // namespace kestrin::ui
