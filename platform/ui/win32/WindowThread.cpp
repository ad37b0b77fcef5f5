// Work posted to the window's thread: a queue of our own, and one private message to the
// parking window while work waits there (not one a work: the system's queue of posted messages
// is bounded, and a message it refuses would strand its work). The message runs everything
// queued, so the thread's message loop (and a modal dialog's) runs the works in the order they
// were posted. The system takes posted messages before input and painting: when either waits,
// the works wait for a timer of the parking window instead, which comes after them, so a worker
// that posts all the time cannot starve the window's clicks, keys and repaints.

#include "platform/ui/WindowThread.h"
#include "platform/ui/win32/SystemWindows.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace kestrin::ui {

namespace {

struct PostedWork {
    std::mutex lock;
    std::deque<std::function<void()>> queue;
    // The message or the timer is on its way to run the queue.
    std::atomic<bool> scheduled{false};
};

PostedWork& Posted() {
    static PostedWork posted;
    return posted;
}

std::function<void()> TakeFront() {
    std::lock_guard<std::mutex> hold(Posted().lock);
    if (Posted().queue.empty()) return {};
    std::function<void()> work = std::move(Posted().queue.front());
    Posted().queue.pop_front();
    return work;
}

// Runs what was queued when it began; what is posted meanwhile schedules a run of its own. A
// work may open a modal dialog whose loop runs later works: each is taken from the front, so
// the order holds.
void RunQueue() {
    Posted().scheduled = false;
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> hold(Posted().lock);
        count = Posted().queue.size();
    }
    for (; count > 0; --count) {
        std::function<void()> work = TakeFront();
        if (!work) return;
        work();
    }
}

} // namespace

void SystemWindows::RunPosted(bool timer) {
    if (timer) {
        KillTimer(Parking(), kRunTimer);
    } else if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT)) != 0) {
        SetTimer(Parking(), kRunTimer, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    RunQueue();
}

void PostToWindowThread(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> hold(Posted().lock);
        Posted().queue.push_back(std::move(work));
    }
    if (Posted().scheduled.exchange(true)) return;
    // Refused (the system's queue full): the next post asks again.
    if (!PostMessageW(SystemWindows::Parking(), SystemWindows::kRunPosted, 0, 0)) Posted().scheduled = false;
}

void ProcessEventsUntil(const std::function<bool()>& done) {
    int quitCode = 0;
    bool quit = false;
    MSG msg;
    while (!done() && GetMessageW(&msg, nullptr, 0, 0) >= 0) {
        if (!SystemWindows::Dispatch(msg, quitCode)) quit = true;
    }
    // A quit taken here is the running loop's: hand it back.
    if (quit) PostQuitMessage(quitCode);
}

bool OnWindowThread() {
    return GetCurrentThreadId() == SystemWindows::ThreadId();
}

} // namespace kestrin::ui
