#pragma once

#include <functional>

namespace kestrin::ui {

// The window's thread is the one that created the application; every window call belongs there.
// These let another thread hand it work.

// Queues work to run on the window's thread, after the events already waiting there. Callable
// from any thread; works posted from one thread run in the order they were posted. A modal
// dialog's loop runs them too, so work that must not run while one is open has to wait for it.
void PostToWindowThread(std::function<void()> work);

// On the window's thread: runs its events, sleeping while there are none, until done() holds
// (checked before each wait). Whatever makes done() true from another thread must then post to
// the window's thread, so that the wait wakes.
void ProcessEventsUntil(const std::function<bool()>& done);

// Whether the caller runs on the window's thread.
bool OnWindowThread();

} // namespace kestrin::ui
