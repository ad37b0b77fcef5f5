/*
 * Turns a run's byte counts into progress values through the plan given by setPlan, which
 * chunkDone and partDone need set first, and passes these values, messages and stop requests to
 * the front end's callbacks.
 */
#include "engine/RunReporter.h"

namespace kestrin::engine {

bool RunReporter::keepGoing() const {
    if (!mStopAsked && mCallbacks.yield && !mCallbacks.yield()) mStopAsked = true;
    return !mStopAsked;
}

void RunReporter::chunkDone(std::int64_t copied) {
    report(copied, mPlan->progressAt(copied));
}

void RunReporter::partDone(std::int64_t copied) {
    int value = mPlan->progressAt(copied);
    // Equal or lower values only update the byte count, so the bar never moves back within a
    // chunk; chunkDone sets the mark to the exact value.
    if (value > mLastValue)
        report(copied, value);
    else if (mCallbacks.bytes)
        mCallbacks.bytes(copied, mPlan->sourceLength());
}

void RunReporter::report(std::int64_t copied, int value) {
    mLastValue = value;
    if (mCallbacks.progress) mCallbacks.progress(value);
    if (mCallbacks.bytes) mCallbacks.bytes(copied, mPlan->sourceLength());
}

RunResult RunReporter::refuse(const std::string& text) const {
    if (mCallbacks.message) mCallbacks.message(text);
    return {RunOutcome::Refused, text};
}

RunResult RunReporter::end(RunOutcome outcome, const std::string& text) const {
    // A front end that asked to stop (its window may be closing) hears nothing more.
    if (outcome == RunOutcome::Stopped) return {outcome, text};
    if (!text.empty() && mCallbacks.message) mCallbacks.message(text);
    // Only a run that was not stopped reaches this line, so the bar goes back to 0 after the
    // message.
    if (mCallbacks.progress) mCallbacks.progress(0);
    return {outcome, text};
}

} // namespace kestrin::engine
