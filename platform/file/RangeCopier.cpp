/*
 * Splits a copy into steps, each done by copyStep. The kernel copy runs first while it is enabled
 * and advances the offsets and the count left by what it moved. bufferCopy then finishes the rest
 * through one buffer, which is allocated on first use. The optional sizer is told how long each
 * step took.
 */
#include "platform/file/RangeCopier.h"

#include <algorithm>

namespace kestrin::file {

RangeCopier::RangeCopier(bool useKernelCopy, std::size_t bufferSize)
    : mUseKernelCopy(useKernelCopy), mBufferSize(std::max<std::size_t>(bufferSize, 1)) {}

Status RangeCopier::copy(const File& in, std::int64_t inOffset, const File& out, std::int64_t outOffset,
                         std::int64_t length, std::int64_t stepBytes, const StepFunction& onStep,
                         bool& stopped) {
    stopped = false;
    stepBytes = std::max<std::int64_t>(stepBytes, 1);
    std::int64_t copied = 0;
    while (copied < length) {
        // The step never passes what is left: with 1 MiB steps and 300 KiB to go, the last step is
        // 300 KiB.
        std::int64_t step = std::min(mSizer ? mSizer->next(stepBytes) : stepBytes, length - copied);
        auto started = std::chrono::steady_clock::now();
        if (Status s = copyStep(in, inOffset, out, outOffset, step); !s.ok()) return s;
        if (mSizer) mSizer->took(step, std::chrono::steady_clock::now() - started);
        copied += step;
        if (onStep && !onStep(copied)) {
            // A stop asked for after the final step is not reported, since nothing was left to
            // copy.
            stopped = copied < length;
            return Status::Ok();
        }
    }
    return Status::Ok();
}

Status RangeCopier::copyStep(const File& in, std::int64_t& inOffset, const File& out, std::int64_t& outOffset,
                             std::int64_t length) {
    std::int64_t left = length;
    if (mUseKernelCopy) {
        // A kernel copy that gives up returns Ok with left still above zero, so the buffered copy
        // continues from the offsets it reached.
        if (Status s = kernelCopy(in, inOffset, out, outOffset, left); !s.ok()) return s;
    }
    return bufferCopy(in, inOffset, out, outOffset, left);
}

Status RangeCopier::bufferCopy(const File& in, std::int64_t& inOffset, const File& out,
                               std::int64_t& outOffset, std::int64_t left) {
    if (left > 0 && mBuffer.empty()) mBuffer.resize(mBufferSize);
    while (left > 0) {
        std::size_t n =
            static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(mBufferSize)));
        if (Status s = in.readAt(mBuffer.data(), n, inOffset); !s.ok()) return s;
        if (Status s = out.writeAt(mBuffer.data(), n, outOffset); !s.ok()) return s;
        inOffset += static_cast<std::int64_t>(n);
        outOffset += static_cast<std::int64_t>(n);
        left -= static_cast<std::int64_t>(n);
    }
    return Status::Ok();
}

} // namespace kestrin::file
