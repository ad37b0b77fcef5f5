#pragma once

#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "platform/file/File.h"
#include "platform/file/RangeCopier.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kestrin::engine {

// Copies one chunk of a run: yields and reports progress within it after every copy step (at
// most RunOptions::yieldBytes, sized to RunOptions::stepTime), then yields and reports the exact
// value once it is complete.
class ChunkMover {
  public:
    ChunkMover(RunReporter& reporter, const RunOptions& options);

    // Called after every copy step with the input and the range of it just copied, while its
    // bytes are still in the page cache (a split's checksums read them back); a failure ends
    // the run as a failed read of the input.
    using CopiedFunction =
        std::function<file::Status(const file::File& in, std::int64_t offset, std::int64_t length)>;
    void watchCopied(CopiedFunction watch) { mWatch = std::move(watch); }

    // Copies length bytes; copied (the run's total so far) grows by length. Returns nothing when
    // the chunk is copied, else how the run ends: stopped, or failed with a message that names
    // the file and the reason. A read that meets the end of in early means that someone cut
    // the file while the run read it: the run then fails with cutMessage.
    std::optional<RunResult> move(const file::File& in, std::int64_t inOffset, const file::File& out,
                                  std::int64_t outOffset, std::int64_t length, std::int64_t& copied,
                                  const std::string& cutMessage);

  private:
    RunResult failed(const file::Status& failure, const file::File& in, const std::string& cutMessage);

    RunReporter& mReporter;
    CopiedFunction mWatch;
    std::int64_t mYieldBytes;
    file::RangeCopier mCopier;
};

} // namespace kestrin::engine
