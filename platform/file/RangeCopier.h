#pragma once

#include "platform/file/File.h"
#include "platform/file/Status.h"
#include "platform/file/StepSizer.h"

#include <cstddef>
#include <cstdint>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace kestrin::file {

// Copies byte ranges from one file to another. It uses the kernel's file-to-file copy
// (copy_file_range) while the file systems offer it and otherwise one fixed buffer, so the
// memory used does not grow with the length copied.
class RangeCopier {
  public:
    static constexpr std::size_t kDefaultBufferSize = 4u << 20;

    // Called after every step and after the last one with the bytes of this range copied so
    // far; returning false stops the copy. Steps are at most stepBytes long; with a step time
    // set, they are sized to take about that long at the speed measured so far.
    using StepFunction = std::function<bool(std::int64_t copied)>;

    explicit RangeCopier(bool useKernelCopy = true, std::size_t bufferSize = kDefaultBufferSize);

    // Copies length bytes from in at inOffset to out at outOffset. On failure the Status names
    // the file that failed; stopped says whether onStep asked to stop.
    Status copy(const File& in, std::int64_t inOffset, const File& out, std::int64_t outOffset,
                std::int64_t length, std::int64_t stepBytes, const StepFunction& onStep, bool& stopped);

    // Sizes steps by time from now on (they stay at most the stepBytes each copy gives).
    void setStepTime(std::chrono::nanoseconds target) { mSizer.emplace(target); }

    // Whether the kernel copy is still in use (false after a file system refused it).
    bool usingKernelCopy() const { return mUseKernelCopy; }

  private:
    Status copyStep(const File& in, std::int64_t& inOffset, const File& out, std::int64_t& outOffset,
                    std::int64_t length);
    Status kernelCopy(const File& in, std::int64_t& inOffset, const File& out, std::int64_t& outOffset,
                      std::int64_t& left);
    Status bufferCopy(const File& in, std::int64_t& inOffset, const File& out, std::int64_t& outOffset,
                      std::int64_t left);

    bool mUseKernelCopy;
    std::size_t mBufferSize;
    std::vector<char> mBuffer;
    std::optional<StepSizer> mSizer;
};

} // namespace kestrin::file
