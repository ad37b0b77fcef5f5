#pragma once

#include "engine/Messages.h"
#include "platform/file/File.h"
#include "platform/file/Status.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace kestrin::engine {

// Flushes finished pieces to the disk and closes them on a thread of its own, so that the disk
// writes one piece while the next is being copied. Holds at most a bounded number of pieces
// open; the first failure is kept and reported, later pieces are then only closed.
class PieceFlusher {
  public:
    struct Failure {
        messages::Operation operation = messages::Operation::Flush;
        file::Status status;
    };

    explicit PieceFlusher(std::size_t maxQueued = 64);
    ~PieceFlusher();
    PieceFlusher(const PieceFlusher&) = delete;
    PieceFlusher& operator=(const PieceFlusher&) = delete;

    // Hands a complete piece over; false (and the failure) once an earlier piece has failed.
    bool add(file::File piece, Failure& failure);
    // Waits until every piece handed over is flushed and closed; false (and the first failure)
    // when any was not.
    bool finish(Failure& failure);

  private:
    void work();
    void flushOne(file::File& piece);

    const std::size_t mMaxQueued;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<file::File> mQueue;
    std::size_t mBusy = 0;
    bool mClosing = false;
    bool mFailed = false;
    Failure mFailure;
    std::thread mWorker;
};

} // namespace kestrin::engine
