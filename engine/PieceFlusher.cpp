/*
 * Runs one worker thread that takes piece jobs off a queue, flushes them and closes them.
 * Meanwhile the copying thread adds pieces and finally waits for the queue to drain. One mutex
 * guards the queue, the busy count, the failure and the closing flag, and one condition variable
 * signals every change to them. When given a folder, the caller's pieces are closed at once, and
 * the worker runs only the single file-system flush that finish queues.
 */
#include "engine/PieceFlusher.h"

#include "engine/YieldingWait.h"
#include "platform/file/FileSystem.h"

#include <utility>

namespace kestrin::engine {

PieceFlusher::PieceFlusher(std::size_t maxOpen, std::string flushFileSystemOf)
    : mMaxOpen(maxOpen == 0 ? 1 : maxOpen), mFileSystemFolder(std::move(flushFileSystemOf)),
      mWorker([this] { work(); }) {}

PieceFlusher::~PieceFlusher() {
    {
        std::lock_guard lock(mMutex);
        mClosing = true;
    }
    mChanged.notify_all();
    // Joining here keeps the thread from touching members after they are destroyed.
    mWorker.join();
}

PieceFlusher::Result PieceFlusher::add(file::File piece, Failure& failure, const KeepGoing& keepGoing) {
    if (mFileSystemFolder.empty()) return enqueue({std::move(piece), false}, failure, keepGoing);
    // keepFirstFailure takes mMutex itself, so it runs before the lock below is taken; std::mutex
    // is not recursive.
    if (file::Status s = piece.close(); !s.ok()) keepFirstFailure({messages::Operation::Write, s});
    std::lock_guard lock(mMutex);
    return failedOr(Result::Done, failure);
}

PieceFlusher::Result PieceFlusher::finish(Failure& failure, const KeepGoing& keepGoing) {
    if (!mFileSystemFolder.empty()) {
        if (Result r = enqueue({file::File(), true}, failure, keepGoing); r != Result::Done) return r;
    }
    std::unique_lock lock(mMutex);
    // Waits on mBusy as well, since a job leaves the queue before it runs.
    if (!WaitYielding(mChanged, lock, [this] { return mQueue.empty() && mBusy == 0; }, keepGoing))
        return Result::Stopped;
    return failedOr(Result::Done, failure);
}

PieceFlusher::Result PieceFlusher::enqueue(Job job, Failure& failure, const KeepGoing& keepGoing) {
    std::unique_lock lock(mMutex);
    // Waking on mFailed lets a waiting caller give up at once instead of waiting for room.
    if (!WaitYielding(mChanged, lock, [this] { return mFailed || mQueue.size() < mMaxOpen; }, keepGoing))
        return Result::Stopped;
    if (mFailed) return failedOr(Result::Failed, failure);
    mQueue.push_back(std::move(job));
    lock.unlock();
    mChanged.notify_all();
    return Result::Done;
}

PieceFlusher::Result PieceFlusher::failedOr(Result result, Failure& failure) const {
    if (!mFailed) return result;
    failure = mFailure;
    return Result::Failed;
}

void PieceFlusher::work() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mClosing || !mQueue.empty(); });
        // A run that ends early leaves its pieces unflushed: they are closed as the queue goes.
        if (mQueue.empty() || mClosing) return;
        Job job = std::move(mQueue.front());
        mQueue.pop_front();
        // Counted busy before the lock is dropped, so finish cannot see an empty queue and zero
        // busy while this job still runs.
        ++mBusy;
        bool skip = mFailed;
        lock.unlock();
        mChanged.notify_all();
        if (!skip) runJob(job);
        // Closed even when skipped or after a failed flush, so no piece is left open; runJob may
        // already have closed it.
        job.piece.close();
        lock.lock();
        --mBusy;
        mChanged.notify_all();
    }
}

void PieceFlusher::runJob(Job& job) {
    if (job.flushFileSystem) {
        if (file::Status s = file::SyncFileSystemOf(mFileSystemFolder); !s.ok())
            keepFirstFailure({messages::Operation::Flush, s});
        return;
    }
    if (file::Status s = job.piece.sync(); !s.ok()) return keepFirstFailure({messages::Operation::Flush, s});
    if (file::Status s = job.piece.close(); !s.ok()) keepFirstFailure({messages::Operation::Write, s});
}

void PieceFlusher::keepFirstFailure(const Failure& failure) {
    std::lock_guard lock(mMutex);
    if (!mFailed) {
        mFailed = true;
        mFailure = failure;
    }
}

} // namespace kestrin::engine
