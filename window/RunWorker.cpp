#include "window/RunWorker.h"

#include "platform/ui/WindowThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace kestrin {

// One run's link between its worker and the window's thread: the queue of reports in the run's
// order, the stop request and the wait for a shown message. The worker and the posted drains
// share it, so it outlives whichever of them ends last.
class RunWorker::Channel : public std::enable_shared_from_this<Channel> {
  public:
    using Report = std::function<void(Channel&)>;

    Channel(Reports reports, std::function<void()> ended)
        : mReports(std::move(reports)), mEnded(std::move(ended)) {}

    // The run's callbacks, for the worker thread.
    engine::RunCallbacks Callbacks() {
        engine::RunCallbacks callbacks;
        callbacks.progress = [this](int percent) {
            Push([percent](Channel& c) {
                if (auto progress = c.mReports.progress) progress(percent);
            });
        };
        callbacks.message = [this](const std::string& text) { ShowAndWait(text); };
        callbacks.yield = [this] { return !mStop; };
        return callbacks;
    }

    // On the worker, once the run has returned: its last report.
    void RunReturned() {
        {
            std::lock_guard lock(mMutex);
            mReturned = true;
        }
        Push([](Channel& c) {
            if (auto ended = c.mEnded) ended();
        });
    }

    bool Returned() {
        std::lock_guard lock(mMutex);
        return mReturned;
    }

    void Stop() {
        std::lock_guard lock(mMutex);
        mStop = true;
        mChanged.notify_all();
    }

    // On the window's thread, once the worker is joined: nothing queued or posted reaches the
    // window any more. A report running now holds its own copy of what it calls.
    void Detach() {
        std::lock_guard lock(mMutex);
        mQueue.clear();
        mReports = {};
        mEnded = {};
    }

  private:
    void ShowAndWait(const std::string& text) {
        Push([text](Channel& c) {
            if (auto message = c.mReports.message) message(text);
            std::lock_guard lock(c.mMutex);
            c.mMessageShown = true;
            c.mChanged.notify_all();
        });
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mMessageShown || mStop; });
        mMessageShown = false;
    }

    void Push(Report report) {
        {
            std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(report));
        }
        ui::PostToWindowThread([self = shared_from_this()] { self->Drain(); });
    }

    // On the window's thread. A report that opens a modal loop (the notice) lets the loop run
    // further drains; those leave the queue alone, so the reports behind it wait their turn.
    void Drain() {
        if (mDraining) return;
        mDraining = true;
        while (std::optional<Report> report = Pop())
            (*report)(*this);
        mDraining = false;
    }

    std::optional<Report> Pop() {
        std::lock_guard lock(mMutex);
        if (mQueue.empty()) return std::nullopt;
        Report report = std::move(mQueue.front());
        mQueue.pop_front();
        return report;
    }

    Reports mReports;             // window's thread
    std::function<void()> mEnded; // window's thread
    bool mDraining = false;       // window's thread
    std::atomic<bool> mStop{false};
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Report> mQueue;
    bool mMessageShown = false;
    bool mReturned = false;
};

RunWorker::RunWorker(Reports reports) : mReports(std::move(reports)) {}

RunWorker::~RunWorker() {
    if (!mThread.joinable()) return;
    mChannel->Stop();
    mThread.join();
    mChannel->Detach();
}

bool RunWorker::Start(Run run) {
    if (mRunning) return false;
    mRunning = true;
    mChannel = std::make_shared<Channel>(mReports, [this] { Finish(); });
    mThread = std::thread([channel = mChannel, run = std::move(run)] {
        run(channel->Callbacks());
        channel->RunReturned();
    });
    return true;
}

void RunWorker::StopAndWait() {
    if (!mThread.joinable()) return;
    mChannel->Stop();
    ui::ProcessEventsUntil([channel = mChannel] { return channel->Returned(); });
    Finish();
}

void RunWorker::Finish() {
    if (mThread.joinable()) mThread.join();
    mChannel->Detach();
    mRunning = false;
}

} // namespace kestrin
