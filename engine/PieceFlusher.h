#pragma once

#include "engine/Messages.h"
#include "platform/file/File.h"
#include "platform/file/Status.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kestrin::engine {

// Flushes finished pieces to the disk and closes them on a thread of its own, so that the disk
// writes one piece while the next is being copied. Holds at most a bounded number of pieces
// open; the first failure is kept and reported, later pieces are then only closed.
//
// Many small pieces cost one flush each this way, which for pieces of a few KiB takes far
// longer than writing them. Given a folder, the flusher instead closes each piece at once and
// flushes the folder's whole file system in one step when the run finishes.
class PieceFlusher {
  public:
    struct Failure {
        messages::Operation operation = messages::Operation::Flush;
        file::Status status;
    };
    enum class Result { Done, Failed, Stopped };
    // Asked at least every 50 ms while the flusher waits for the disk; false stops the wait.
    using KeepGoing = std::function<bool()>;

    explicit PieceFlusher(std::size_t maxOpen = 64, std::string flushFileSystemOf = {});
    ~PieceFlusher();
    PieceFlusher(const PieceFlusher&) = delete;
    PieceFlusher& operator=(const PieceFlusher&) = delete;

    // Hands a complete piece over, waiting while maxOpen pieces are still open. Failed (with
    // the failure) once a piece has failed.
    Result add(file::File piece, Failure& failure, const KeepGoing& keepGoing = {});
    // Waits until every piece handed over is flushed and closed. Failed (with the first
    // failure) when any was not; Stopped when keepGoing asked to stop first.
    Result finish(Failure& failure, const KeepGoing& keepGoing = {});

  private:
    struct Job {
        file::File piece;
        bool flushFileSystem = false;
    };

    Result enqueue(Job job, Failure& failure, const KeepGoing& keepGoing);
    Result failedOr(Result result, Failure& failure) const;
    void work();
    void runJob(Job& job);
    void keepFirstFailure(const Failure& failure);

    const std::size_t mMaxOpen;
    const std::string mFileSystemFolder;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job> mQueue;
    std::size_t mBusy = 0;
    bool mClosing = false;
    bool mFailed = false;
    Failure mFailure;
    std::thread mWorker;
};

} // namespace kestrin::engine
