#pragma once

#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "platform/file/File.h"
#include "platform/file/RangeCopier.h"

#include <cstdint>

namespace kestrin::engine {

// Copies one chunk of a run: yields and reports progress within it after every copy step (at
// most RunOptions::yieldBytes, sized to RunOptions::stepTime), then yields and reports the exact
// value once it is complete.
class ChunkMover {
  public:
    enum class End { Copied, Stopped, Failed };

    ChunkMover(RunReporter& reporter, const RunOptions& options);

    // Copies length bytes; copied (the run's total so far) grows by length when it ends
    // Copied. On Failed, failure names the file and the reason.
    End move(const file::File& in, std::int64_t inOffset, const file::File& out, std::int64_t outOffset,
             std::int64_t length, std::int64_t& copied, file::Status& failure);

  private:
    RunReporter& mReporter;
    std::int64_t mYieldBytes;
    file::RangeCopier mCopier;
};

} // namespace kestrin::engine
