#pragma once

#include "engine/ChunkPlan.h"
#include "engine/RunTypes.h"

#include <cstdint>
#include <string>

namespace kestrin::engine {

// Reports one run's progress and messages through its callbacks and asks whether to go on.
class RunReporter {
  public:
    explicit RunReporter(const RunCallbacks& callbacks) : mCallbacks(callbacks) {}

    void setPlan(const ChunkPlan* plan) { mPlan = plan; }

    // Lets the front end run; false when it asked the run to stop. Once it has said so the
    // front end is not asked again.
    bool keepGoing() const;
    // After a chunk: the exact value for copied bytes, always reported.
    void chunkDone(std::int64_t copied);
    // Within a chunk: reported only when the value grew.
    void partDone(std::int64_t copied);

    // A check refused the run before anything was opened: message only.
    RunResult refuse(const std::string& text) const;
    // The run ended after it began copying: the message (if any), then the bar back to 0;
    // nothing at all for a stopped run.
    RunResult end(RunOutcome outcome, const std::string& text) const;

  private:
    void report(std::int64_t copied, int value);

    const RunCallbacks& mCallbacks;
    const ChunkPlan* mPlan = nullptr;
    int mLastValue = -1;
    mutable bool mStopAsked = false;
};

} // namespace kestrin::engine
