// Work posted to the window's thread: a queue of its own, and one private message to the
// parking window for each work, so the thread's message loop (and a modal dialog's) runs them in
// the order they were posted.

#include "platform/ui/WindowThread.h"
#include "platform/ui/win32/SystemWindows.h"

#include <deque>
#include <mutex>

namespace kestrin::ui {

namespace {

struct PostedWork {
    std::mutex lock;
    std::deque<std::function<void()>> queue;
};

PostedWork& Posted() {
    static PostedWork posted;
    return posted;
}

} // namespace

void SystemWindows::RunPosted() {
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> hold(Posted().lock);
        if (Posted().queue.empty()) return;
        work = std::move(Posted().queue.front());
        Posted().queue.pop_front();
    }
    work();
}

void PostToWindowThread(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> hold(Posted().lock);
        Posted().queue.push_back(std::move(work));
    }
    PostMessageW(SystemWindows::Parking(), SystemWindows::kRunPosted, 0, 0);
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
