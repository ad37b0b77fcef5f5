/*
 * Implements File on POSIX descriptors. Each operation first asks trace::Refused, and when it
 * answers true that takes the place of the system call, with the failure built from errno as it
 * stands. Opens retry EINTR and keep the path only on success. Reads and writes loop over pread
 * and pwrite, resuming after partial transfers. close clears the descriptor before calling the
 * system.
 */
#include "platform/file/File.h"

#include "platform/file/FileTrace.h"
#include "platform/file/StatIdentity.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kestrin::file {

namespace {

Status openWith(int& fd, std::string& keptPath, const std::string& path, int flags, trace::Op op) {
    int opened;
    do {
        // O_CLOEXEC keeps the descriptor out of programs the process starts. The mode 0666 counts
        // only with O_CREAT, where the umask trims it.
        opened = trace::Refused(op, path) ? -1 : ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (opened < 0 && errno == EINTR);
    // On failure fd stays -1 from the caller's close, so the File stays closed.
    if (opened < 0) return Status::Fail(errno, path);
    fd = opened;
    keptPath = path;
    return Status::Ok();
}

} // namespace

Status File::openRead(const std::string& path) {
    close();
    return openWith(mFd, mPath, path, O_RDONLY, trace::Op::Open);
}

Status File::createNew(const std::string& path) {
    close();
    // O_EXCL makes the open fail with EEXIST when anything already has the name, a symbolic link
    // included, so no existing file is truncated.
    return openWith(mFd, mPath, path, O_WRONLY | O_CREAT | O_EXCL, trace::Op::Create);
}

Status File::length(std::int64_t& out) const {
    struct stat st {};
    if (trace::Refused(trace::Op::Length, mPath) || ::fstat(mFd, &st) != 0) return Status::Fail(errno, mPath);
    out = st.st_size;
    return Status::Ok();
}

Status File::identity(FileIdentity& out) const {
    struct stat st {};
    // Uses the Length trace operation too, so refusing lengths also refuses identities.
    if (trace::Refused(trace::Op::Length, mPath) || ::fstat(mFd, &st) != 0) return Status::Fail(errno, mPath);
    out = IdentityFromStat(st);
    return Status::Ok();
}

Status File::readAt(void* buffer, std::size_t size, std::int64_t offset) const {
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t got = trace::Refused(trace::Op::Read, mPath) ? -1 : ::pread(mFd, at, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Status::Fail(errno, mPath);
        // A zero return means the file ended before size bytes came in; without this the loop
        // would never end.
        if (got == 0) return Status::Fail(Status::kShortFile, mPath);
        at += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return Status::Ok();
}

Status File::writeAt(const void* buffer, std::size_t size, std::int64_t offset) const {
    const auto* at = static_cast<const char*>(buffer);
    while (size > 0) {
        ssize_t put = trace::Refused(trace::Op::Write, mPath) ? -1 : ::pwrite(mFd, at, size, offset);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return Status::Fail(errno, mPath);
        // A zero-byte pwrite makes no progress, so it ends the loop as EIO instead of retrying.
        if (put == 0) return Status::Fail(EIO, mPath);
        at += put;
        size -= static_cast<std::size_t>(put);
        offset += put;
    }
    return Status::Ok();
}

Status File::sync() const {
    // Only EINTR repeats the fsync; any other errno ends with a failure.
    while (trace::Refused(trace::Op::Sync, mPath) || ::fsync(mFd) != 0) {
        if (errno != EINTR) return Status::Fail(errno, mPath);
    }
    return Status::Ok();
}

Status File::close() {
    if (mFd < 0) return Status::Ok();
    // mFd is cleared before the system close, so a failed close is never retried on a descriptor
    // number another open may already have reused.
    int fd = std::exchange(mFd, -1);
    // A refused close still releases the descriptor, as a failing close does.
    bool refused = trace::Refused(trace::Op::Close, mPath);
    // A refused close keeps the errno the refusal left; a real close failure overrides it.
    int error = refused ? errno : 0;
    if (::close(fd) != 0) error = errno;
    // After close the descriptor is gone whatever it returns, so EINTR is not retried.
    if (error != 0 && error != EINTR) return Status::Fail(error, mPath);
    return Status::Ok();
}

} // namespace kestrin::file
