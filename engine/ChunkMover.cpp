/*
 * Wraps a RangeCopier so that copying one chunk reports progress, runs the optional watch over
 * each newly copied range and can stop between steps. move turns the copier's result into one of
 * two answers: nothing, meaning go on, or the run's end through RunReporter::end. failed picks the
 * message by checking whether the Status names the input file.
 */
#include "engine/ChunkMover.h"

#include "engine/Messages.h"

namespace kestrin::engine {

ChunkMover::ChunkMover(RunReporter& reporter, const RunOptions& options)
    : mReporter(reporter), mYieldBytes(options.yieldBytes), mCopier(options.kernelCopy, options.bufferSize) {
    if (options.stepTime.count() > 0) mCopier.setStepTime(options.stepTime);
}

std::optional<RunResult> ChunkMover::move(const file::File& in, std::int64_t inOffset, const file::File& out,
                                          std::int64_t outOffset, std::int64_t length, std::int64_t& copied,
                                          const std::string& cutMessage) {
    const std::int64_t start = copied;
    std::int64_t watched = 0;
    file::Status watchFailure;
    // part is the chunk's running total, so the watch gets only the bytes since the previous step:
    // steps at 1 MiB and 3 MiB give 1 MiB from inOffset, then 2 MiB from inOffset + 1 MiB.
    auto onStep = [&](std::int64_t part) {
        if (mWatch) {
            watchFailure = mWatch(in, inOffset + watched, part - watched);
            watched = part;
            if (!watchFailure.ok()) return false;
        }
        // The end of the chunk yields below, with the chunk's exact value.
        if (part == length) return true;
        if (!mReporter.keepGoing()) return false;
        mReporter.partDone(start + part);
        return true;
    };
    bool stopped = false;
    file::Status failure = mCopier.copy(in, inOffset, out, outOffset, length, mYieldBytes, onStep, stopped);
    // Copier failures are checked before the watch's, and both before a stop.
    if (!failure.ok()) return failed(failure, in, cutMessage);
    if (!watchFailure.ok()) return failed(watchFailure, in, cutMessage);
    if (stopped) return mReporter.end(RunOutcome::Stopped, "");
    copied += length;
    if (!mReporter.keepGoing()) return mReporter.end(RunOutcome::Stopped, "");
    mReporter.chunkDone(copied);
    return std::nullopt;
}

RunResult ChunkMover::failed(const file::Status& failure, const file::File& in,
                             const std::string& cutMessage) {
    bool reading = failure.path == in.path();
    if (reading && failure.error == file::Status::kShortFile)
        return mReporter.end(RunOutcome::Failed, cutMessage);
    using messages::Operation;
    return mReporter.end(RunOutcome::Failed,
                         messages::FileFailed(reading ? Operation::Read : Operation::Write, failure));
}

} // namespace kestrin::engine
