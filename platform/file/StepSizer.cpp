/*
 * took records each finished step's speed and size, and next turns them into the following step's
 * length, starting at kFirstStep before anything is measured.
 */
#include "platform/file/StepSizer.h"

#include <algorithm>

namespace kestrin::file {

std::int64_t StepSizer::next(std::int64_t maxStep) const {
    std::int64_t step = kFirstStep;
    if (mLastStep > 0) {
        double bytes = std::min(mLatest, mAverage) * std::chrono::duration<double>(mTarget).count();
        bytes = std::min({bytes, 2.0 * static_cast<double>(mLastStep), 1e15});
        // Whole multiples of the smallest step keep the copies aligned to pages.
        step = static_cast<std::int64_t>(bytes) / kMinStep * kMinStep;
    }
    // Keeps the step between kMinStep and maxStep; a maxStep below kMinStep, such as 10000, is
    // returned as is.
    return std::clamp(step, std::min(kMinStep, maxStep), std::max<std::int64_t>(maxStep, 1));
}

void StepSizer::took(std::int64_t bytes, std::chrono::nanoseconds elapsed) {
    // The one-microsecond floor avoids dividing by zero.
    double seconds = std::max(std::chrono::duration<double>(elapsed).count(), 1e-6);
    mLatest = static_cast<double>(bytes) / seconds;
    mAverage = mAverage > 0 ? (mAverage + mLatest) / 2 : mLatest;
    mLastStep = bytes;
}

} // namespace kestrin::file
