#include "platform/file/FileSystem.h"

#include "platform/file/FileTrace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrin::file {

namespace {

bool statOf(const std::string& path, bool followLinks, struct stat& st) {
    if (trace::Refused(trace::Op::Stat, path)) return false;
    return (followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0;
}

} // namespace

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return statOf(path, true, st) && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return statOf(path, true, st) && S_ISDIR(st.st_mode);
}

FileIdentity IdentityOf(const std::string& path, bool followLinks) {
    struct stat st {};
    if (!statOf(path, followLinks, st)) return {};
    return {true, S_ISREG(st.st_mode), static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size)};
}

Status RemoveFile(const std::string& path) {
    if (!trace::Refused(trace::Op::Remove, path) && ::unlink(path.c_str()) == 0) return Status::Ok();
    if (errno == ENOENT) return Status::Ok();
    int error = errno;
    // A read-only file system says EROFS even for a name that is not there.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return Status::Ok();
    return Status::Fail(error, path);
}

Status ReplaceFile(const std::string& from, const std::string& to) {
    if (trace::Refused(trace::Op::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
        return Status::Fail(errno, to);
    return Status::Ok();
}

Status SyncFolder(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(errno, path);
    Status status;
    while (trace::Refused(trace::Op::SyncFolder, path) || ::fsync(fd) != 0) {
        // Some file systems cannot flush a folder; their entries are as durable as they get.
        if (errno == EINVAL || errno == EROFS) break;
        if (errno != EINTR) {
            status = Status::Fail(errno, path);
            break;
        }
    }
    ::close(fd);
    return status;
}

Status CreateTempFile(const std::string& folder, File& file) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        std::string path = folder + ".kestrin-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1)) + ".tmp";
        Status s = file.createNew(path);
        if (s.error != EEXIST || attempt >= 100) return s;
    }
}

Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    File file;
    if (Status s = file.openRead(path); !s.ok()) return s;
    std::int64_t length = 0;
    if (Status s = file.length(length); !s.ok()) return s;
    if (static_cast<std::uint64_t>(length) > maxBytes) return Status::Fail(EFBIG, path);
    out.assign(static_cast<std::size_t>(length), '\0');
    if (Status s = file.readAt(out.data(), out.size(), 0); !s.ok()) return s;
    return file.close();
}

} // namespace kestrin::file
