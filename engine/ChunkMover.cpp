#include "engine/ChunkMover.h"

namespace kestrin::engine {

ChunkMover::ChunkMover(RunReporter& reporter, const RunOptions& options)
    : mReporter(reporter), mYieldBytes(options.yieldBytes), mCopier(options.kernelCopy, options.bufferSize) {
    if (options.stepTime.count() > 0) mCopier.setStepTime(options.stepTime);
}

ChunkMover::End ChunkMover::move(const file::File& in, std::int64_t inOffset, const file::File& out,
                                 std::int64_t outOffset, std::int64_t length, std::int64_t& copied,
                                 file::Status& failure) {
    const std::int64_t start = copied;
    auto onStep = [&](std::int64_t part) {
        // The end of the chunk yields below, with the chunk's exact value.
        if (part == length) return true;
        if (!mReporter.keepGoing()) return false;
        mReporter.partDone(start + part);
        return true;
    };
    bool stopped = false;
    failure = mCopier.copy(in, inOffset, out, outOffset, length, mYieldBytes, onStep, stopped);
    if (!failure.ok()) return End::Failed;
    if (stopped) return End::Stopped;
    copied += length;
    if (!mReporter.keepGoing()) return End::Stopped;
    mReporter.chunkDone(copied);
    return End::Copied;
}

} // namespace kestrin::engine
