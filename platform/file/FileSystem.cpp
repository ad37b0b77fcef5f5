/*
 * Free functions over POSIX calls for what a run asks of paths and folders and changes in them:
 * kinds and identities from stat, name length limits, removal, rename, syncing, listing and a
 * count of free descriptors. Those that stat, sync, remove or rename first consult trace::Refused,
 * so a test can make that call fail for a path. RemoveFile treats a name already gone as removed,
 * and SyncFolder accepts file systems that cannot flush a folder.
 */
#include "platform/file/FileSystem.h"

#include "platform/file/FileTrace.h"
#include "platform/file/StatIdentity.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrin::file {

namespace {

// followLinks picks stat, which describes a link's target, or lstat, which describes the link
// itself.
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
    // A path stat cannot read gives a default identity, whose exists is false.
    if (!statOf(path, followLinks, st)) return {};
    return IdentityFromStat(st);
}

FileKind KindOf(const std::string& path) {
    struct stat st {};
    if (statOf(path, true, st)) return IdentityFromStat(st).kind;
    // A link that stat could not follow is reported as BrokenLink; any other failure counts as
    // Missing.
    if (statOf(path, false, st) && S_ISLNK(st.st_mode)) return FileKind::BrokenLink;
    return FileKind::Missing;
}

bool NameFits(const std::string& folder, const std::string& name) {
    // pathconf gives -1 when there is no limit or it cannot be asked, and 255 is used then. The
    // size is in bytes: with a limit of 255, a 256-byte name does not fit.
    long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return name.size() <= (max > 0 ? static_cast<std::size_t>(max) : 255);
}

Status SyncFileSystemOf(const std::string& folder) {
    // The folder is opened only for a descriptor on its file system; syncfs flushes everything on
    // that file system.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(errno, folder);
    Status status;
    if (trace::Refused(trace::Op::SyncFileSystem, folder) || ::syncfs(fd) != 0) status = Status::Fail(errno, folder);
    ::close(fd);
    return status;
}

Status RemoveFile(const std::string& path) {
    // An unlink that finds no name counts as done, so removing twice succeeds.
    if (!trace::Refused(trace::Op::Remove, path) && ::unlink(path.c_str()) == 0) return Status::Ok();
    if (errno == ENOENT) return Status::Ok();
    int error = errno;
    // A read-only file system says EROFS even for a name that is not there.
    struct stat st {};
    // The unlink's errno is saved before lstat can change it. If the name really is absent that
    // error is dropped; otherwise it is reported.
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return Status::Ok();
    return Status::Fail(error, path);
}

Status ReplaceFile(const std::string& from, const std::string& to) {
    // rename replaces any file already at to in one step; the failure names the destination.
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
        // EINTR repeats the fsync; any other error is kept and reported once the folder is closed.
        if (errno != EINTR) {
            status = Status::Fail(errno, path);
            break;
        }
    }
    ::close(fd);
    return status;
}

Status ListFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return Status::Fail(errno, folder);
    // Entries come in whatever order the file system gives; the list is not sorted.
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    return Status::Ok();
}

std::size_t SpareDescriptors() {
    rlimit limit {};
    // Without a finite limit, a fixed 1024 is answered.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1024;
    std::vector<std::string> open;
    // When /proc cannot be listed, three descriptors are taken as in use, which counts as two once
    // the listing's own is subtracted.
    if (!ListFolder("/proc/self/fd", open).ok()) open.resize(3);
    // The listing's own descriptor is among those counted; it is closed again.
    std::size_t used = open.empty() ? 0 : open.size() - 1;
    // A limit at or below the count gives zero rather than a wrapped unsigned difference; a limit
    // of 1024 with 10 entries listed gives 9 used and 1015 spare.
    return limit.rlim_cur > used ? static_cast<std::size_t>(limit.rlim_cur - used) : 0;
}

} // namespace kestrin::file
