#include "platform/ui/WindowThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace kestrin::ui {
namespace {

struct Ran {
    int thread;
    int number;
    bool onWindowThread;
};

// Two threads post at once; the window's thread, waiting in ProcessEventsUntil, runs every work
// itself and each thread's works in the order that thread posted them.
TEST(WindowThread, WorksPostedFromOtherThreadsRunOnTheWindowThreadInOrder) {
    constexpr int kThreads = 2, kEach = 2000;
    std::vector<Ran> ran; // touched on the window's thread only
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t, &ran] {
            EXPECT_FALSE(OnWindowThread());
            for (int n = 0; n < kEach; ++n)
                PostToWindowThread([t, n, &ran] { ran.push_back({t, n, OnWindowThread()}); });
        });
    ProcessEventsUntil([&] { return ran.size() == std::size_t{kThreads * kEach}; });
    for (std::thread& poster : posters)
        poster.join();

    std::vector<int> next(kThreads, 0);
    for (const Ran& r : ran) {
        EXPECT_TRUE(r.onWindowThread);
        EXPECT_EQ(r.number, next[r.thread]++) << "thread " << r.thread;
    }
    EXPECT_EQ(next, std::vector<int>(kThreads, kEach));
}

// Posting from the window's thread itself queues the work behind what is waiting: it never runs
// inside the call that posts it.
TEST(WindowThread, WorkPostedOnTheWindowThreadWaitsForTheLoop) {
    ASSERT_TRUE(OnWindowThread());
    std::vector<int> order;
    PostToWindowThread([&] { order.push_back(1); });
    PostToWindowThread([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    ProcessEventsUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace kestrin::ui
