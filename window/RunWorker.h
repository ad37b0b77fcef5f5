#pragma once

#include "engine/RunTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace kestrin {

// Runs one split or merge at a time on a thread of its own, so that no copy call or flush,
// however slow the disk, keeps the window from answering. What the run reports reaches the
// window's thread through one queue, in the order the run made it. A progress value is queued
// and the run goes on; a message holds the run until the window has shown it and the user has
// closed the notice, so that nothing the run reports afterwards (the bar's 0) appears while the
// modal notice is still open. All members are for the window's thread.
class RunWorker {
  public:
    // What the window does with a run's reports, on its own thread.
    struct Reports {
        std::function<void(int percent)> progress;
        std::function<void(const std::string& text)> message;
    };
    using Run = std::function<void(const engine::RunCallbacks& callbacks)>;

    explicit RunWorker(Reports reports);
    // Stops a run still going and waits for it without running the window's events.
    ~RunWorker();
    RunWorker(const RunWorker&) = delete;
    RunWorker& operator=(const RunWorker&) = delete;

    // From Start until the run's last report has reached the window.
    bool Running() const { return mRunning; }
    // Starts run on the worker thread; false, with nothing started, while another one runs.
    bool Start(Run run);
    // Asks the run to stop (its yield answers false from now on) and waits for it while the
    // window's events go on, so the window still repaints. Reports not yet shown are dropped.
    void StopAndWait();

  private:
    class Channel;
    void Finish();

    Reports mReports;
    std::shared_ptr<Channel> mChannel;
    std::thread mThread;
    bool mRunning = false;
};

} // namespace kestrin
