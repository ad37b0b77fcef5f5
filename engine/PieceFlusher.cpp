#include "engine/PieceFlusher.h"

#include <utility>

namespace kestrin::engine {

PieceFlusher::PieceFlusher(std::size_t maxQueued)
    : mMaxQueued(maxQueued == 0 ? 1 : maxQueued), mWorker([this] { work(); }) {}

PieceFlusher::~PieceFlusher() {
    {
        std::lock_guard lock(mMutex);
        mClosing = true;
    }
    mChanged.notify_all();
    mWorker.join();
}

bool PieceFlusher::add(file::File piece, Failure& failure) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mFailed || mQueue.size() < mMaxQueued; });
    if (mFailed) {
        failure = mFailure;
        return false;
    }
    mQueue.push_back(std::move(piece));
    lock.unlock();
    mChanged.notify_all();
    return true;
}

bool PieceFlusher::finish(Failure& failure) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mQueue.empty() && mBusy == 0; });
    if (mFailed) failure = mFailure;
    return !mFailed;
}

void PieceFlusher::work() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mClosing || !mQueue.empty(); });
        // A run that ends early leaves its pieces unflushed: they are closed as the queue goes.
        if (mQueue.empty() || mClosing) return;
        file::File piece = std::move(mQueue.front());
        mQueue.pop_front();
        ++mBusy;
        lock.unlock();
        mChanged.notify_all();
        flushOne(piece);
        lock.lock();
        --mBusy;
        mChanged.notify_all();
    }
}

void PieceFlusher::flushOne(file::File& piece) {
    Failure failure;
    {
        std::lock_guard lock(mMutex);
        if (mFailed) {
            piece.close();
            return;
        }
    }
    failure.status = piece.sync();
    if (failure.status.ok()) {
        failure.operation = messages::Operation::Write;
        failure.status = piece.close();
    }
    if (failure.status.ok()) return;
    std::lock_guard lock(mMutex);
    if (!mFailed) {
        mFailed = true;
        mFailure = failure;
    }
}

} // namespace kestrin::engine
