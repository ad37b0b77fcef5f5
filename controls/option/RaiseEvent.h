#pragma once

namespace kestrin {

// Raises an event: calls the host's handler when one is attached, arguments by reference.
template <typename Handler, typename... Args>
void RaiseEvent(const Handler& handler, Args&... args) {
    if (handler) handler(args...);
}

} // namespace kestrin
