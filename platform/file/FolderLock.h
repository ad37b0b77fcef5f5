#pragma once

#include "platform/file/Status.h"

#include <string>

namespace kestrin::file {

// An advisory lock on a folder, held until release or destruction. Runs that write into a
// folder hold it exclusively and runs that only read pieces from it hold it shared, so two of
// our runs never write the same names at once, nor one rewrite a set another is reading.
class FolderLock {
  public:
    enum class Mode { Shared, Exclusive };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting. EWOULDBLOCK when another run holds it; a file system
    // that has no locks at all counts as success, since there is nothing better to do.
    Status take(const std::string& folder, Mode mode);
    void release();
    // Whether a lock is really held (false where the file system has none).
    bool held() const { return mHeld; }

  private:
    int mFd = -1;
    bool mHeld = false;
};

} // namespace kestrin::file
