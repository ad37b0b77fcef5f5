#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace kestrin::engine {

// How often a run lets its front end in while it waits for the disk.
inline constexpr std::chrono::milliseconds kYieldInterval{50};

// Waits on changed until ready() holds, calling keepGoing (with the lock released) at least
// every kYieldInterval. Returns false as soon as keepGoing answers false; ready() may not hold
// then. An empty keepGoing waits without yielding.
bool WaitYielding(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                  const std::function<bool()>& ready, const std::function<bool()>& keepGoing);

// Runs call, which may block for long (a flush to a slow disk), on a thread of its own and
// yields as WaitYielding does meanwhile. Returns false when keepGoing asked to stop; call has
// returned in either case, since a system call cannot be abandoned halfway.
bool CallYielding(const std::function<void()>& call, const std::function<bool()>& keepGoing);

} // namespace kestrin::engine
