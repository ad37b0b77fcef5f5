/*
 * Lets a thread wait on a condition or a blocking call while a caller-supplied keepGoing still
 * gets a turn every kYieldInterval. WaitYielding does the timed waiting under the caller's lock,
 * and CallYielding builds its own mutex, flag and condition around a worker thread to wait with
 * it.
 */
#include "engine/YieldingWait.h"

#include <thread>

namespace kestrin::engine {

bool WaitYielding(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                  const std::function<bool()>& ready, const std::function<bool()>& keepGoing) {
    if (!keepGoing) {
        changed.wait(lock, ready);
        return true;
    }
    // wait_for with a predicate returns false only when the interval ran out with ready() still
    // false. The lock is dropped around keepGoing so the notifying thread is not held up
    // meanwhile.
    while (!changed.wait_for(lock, kYieldInterval, ready)) {
        lock.unlock();
        bool goOn = keepGoing();
        lock.lock();
        // The lock is taken again first, so the caller's unique_lock is held on every return.
        if (!goOn) return false;
    }
    return true;
}

bool CallYielding(const std::function<void()>& call, const std::function<bool()>& keepGoing) {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::thread worker([&] {
        call();
        std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    });
    bool goOn;
    {
        std::unique_lock lock(mutex);
        auto finished = [&] { return done; };
        goOn = WaitYielding(changed, lock, finished, keepGoing);
        // Even after keepGoing asked to stop, this waits for the worker, so call has returned
        // before join and before the locals it captures by reference go away.
        changed.wait(lock, finished);
    }
    worker.join();
    return goOn;
}

} // namespace kestrin::engine
