#include "platform/file/TempFile.h"

#include "platform/file/FileSystem.h"
#include "platform/file/FileTrace.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrin::file {

namespace {

constexpr const char* kPrefix = ".kestrin-";
constexpr const char* kSuffix = ".tmp";

std::string hiddenName() {
    static std::atomic<unsigned> counter{0};
    return kPrefix + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + kSuffix;
}

bool isOurName(const std::string& name) {
    const std::string prefix = kPrefix, suffix = kSuffix;
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The path through which an unnamed open file can be linked into a folder.
std::string procPathOf(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

TempFile::~TempFile() {
    discard();
}

Status TempFile::create(const std::string& folder, const std::string& finalPath) {
    discard();
    mFolder = folder;
    int fd = openUnnamed();
    // A file system without unnamed files says so in one of these ways; it gets a hidden one.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) fd = createHidden();
    if (fd < 0) return Status::Fail(errno, finalPath);
    mFile.adopt(fd, finalPath);
    // A lock that lives as long as the descriptor tells other runs the file is in use.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return Status::Ok();
}

int TempFile::openUnnamed() {
    int fd;
    do {
        fd = trace::Refused(trace::Op::Create, mFolder) ? -1
                                                         : ::open(mFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    // Without /proc the file could never be given a name.
    if (fd >= 0 && ::access(procPathOf(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        errno = EOPNOTSUPP;
        return -1;
    }
    return fd;
}

int TempFile::createHidden() {
    for (int attempt = 0;; ++attempt) {
        std::string path = mFolder + hiddenName();
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) mHiddenPath = path;
        if (fd >= 0 || (errno != EEXIST && errno != EINTR) || attempt >= 100) return fd;
    }
}

Status TempFile::giveHiddenName() {
    for (int attempt = 0;; ++attempt) {
        std::string path = mFolder + hiddenName();
        if (!trace::Refused(trace::Op::Link, path) &&
            ::linkat(AT_FDCWD, procPathOf(mFile.fd()).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            mHiddenPath = path;
            return Status::Ok();
        }
        if (errno != EEXIST || attempt >= 100) return Status::Fail(errno, path);
    }
}

Status TempFile::commit(const std::string& finalPath) {
    // An unnamed file is linked under a hidden name first: a link cannot replace a file.
    if (!named()) {
        if (Status s = giveHiddenName(); !s.ok()) return Status::Fail(s.error, finalPath);
    }
    if (Status s = ReplaceFile(mHiddenPath, finalPath); !s.ok()) return s;
    mHiddenPath.clear();
    return mFile.close();
}

void TempFile::discard() {
    if (named()) RemoveFile(mHiddenPath);
    mHiddenPath.clear();
    mFile.close();
}

void RemoveLeftoverTempFiles(const std::string& folder, std::time_t minAgeSeconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (!isOurName(name)) continue;
        int fd = ::openat(::dirfd(dir), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A live run holds its file locked; the age guards the moment between create and lock.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_ctime >= minAgeSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace kestrin::file
