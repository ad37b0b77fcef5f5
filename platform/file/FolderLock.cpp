/*
 * Takes a non-blocking flock on a descriptor of the folder and keeps it open in mFd, so the lock
 * lasts until release closes it; take releases any earlier lock first.
 */
#include "platform/file/FolderLock.h"

#include "platform/file/FileTrace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kestrin::file {

FolderLock::~FolderLock() {
    release();
}

Status FolderLock::take(const std::string& folder, Mode mode) {
    release();
    if (trace::Refused(trace::Op::Lock, folder)) return Status::Fail(errno, folder);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(errno, folder);
    int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    // ENOLCK, EOPNOTSUPP and EINVAL mean the file system has no locks, so the descriptor is kept
    // with mHeld false.
    if (result != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
        int error = errno;
        ::close(fd);
        return Status::Fail(error, folder);
    }
    mFd = fd;
    mHeld = result == 0;
    return Status::Ok();
}

void FolderLock::release() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    mHeld = false;
}

} // namespace kestrin::file
