#include "platform/file/StepSizer.h"

#include <algorithm>

namespace kestrin::file {

std::int64_t StepSizer::next(std::int64_t maxStep) const {
    std::int64_t step = kFirstStep;
    if (mBytesPerSecond > 0) {
        double bytes = mBytesPerSecond * std::chrono::duration<double>(mTarget).count();
        // Whole multiples of the smallest step keep the copies aligned to pages.
        step = static_cast<std::int64_t>(std::min(bytes, 1e15)) / kMinStep * kMinStep;
    }
    return std::clamp(step, std::min(kMinStep, maxStep), std::max<std::int64_t>(maxStep, 1));
}

void StepSizer::took(std::int64_t bytes, std::chrono::nanoseconds elapsed) {
    double seconds = std::max(std::chrono::duration<double>(elapsed).count(), 1e-6);
    double speed = static_cast<double>(bytes) / seconds;
    // A moving average: one stall of the disk halves the steps, it does not shrink them to nothing.
    mBytesPerSecond = mBytesPerSecond > 0 ? (mBytesPerSecond + speed) / 2 : speed;
}

} // namespace kestrin::file
