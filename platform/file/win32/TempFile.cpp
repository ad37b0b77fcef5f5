// TempFile on Windows: a file cannot be created without a name, so the output always has a
// hidden one (.kestrin-PID-N.tmp, with the hidden attribute) until it is renamed into place.
// A leftover of a killed run is removed by the next run that takes the folder's lock.
#include "platform/file/TempFile.h"

#include "platform/file/FileSystem.h"
#include "platform/file/FileTrace.h"
#include "platform/file/win32/WidePath.h"
#include "platform/file/win32/WinError.h"

#include "platform/file/win32/Windows.h"
#include <atomic>
#include <cerrno>

namespace kestrin::file {

namespace {

std::string hiddenName() {
    static std::atomic<unsigned> counter{0};
    return ".kestrin-" + std::to_string(::GetCurrentProcessId()) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

// Seconds since a file time (100-nanosecond units since 1601).
std::int64_t secondsSince(const FILETIME& time) {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    auto value = [](const FILETIME& t) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                         t.dwLowDateTime);
    };
    return (value(now) - value(time)) / 10000000;
}

// A live run holds its file open for writing and shares no writing, so only a file that nobody
// has open for writing opens here; it goes when this handle is closed. A file of a live run, in
// this session or another, or on another computer sharing the folder, stays.
void removeUnlessInUse(const std::string& path) {
    HANDLE h = ::CreateFileW(win32::WidePath(path).c_str(), GENERIC_WRITE | DELETE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
}

} // namespace

TempFile::~TempFile() {
    discard();
}

Status TempFile::create(const std::string& folder, const std::string& finalPath) {
    discard();
    mFolder = folder;
    int fd = createHidden();
    if (fd < 0) return Status::Fail(errno, finalPath);
    mFile.adopt(fd, finalPath);
    return Status::Ok();
}

// Sets errno on failure, as the POSIX side does, so that create names finalPath with it.
int TempFile::createHidden() {
    for (int attempt = 0;; ++attempt) {
        std::string path = mFolder + hiddenName();
        if (trace::Refused(trace::Op::Create, mFolder)) return -1;
        HANDLE h = ::CreateFileW(win32::WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            mHiddenPath = path;
            return HandleToLong(h);
        }
        errno = win32::ErrorFromWindows(::GetLastError());
        if (errno != EEXIST || attempt >= 100) return -1;
    }
}

Status TempFile::commit(const std::string& finalPath) {
    // The file is open sharing deletion, so it can be renamed before it is closed.
    if (Status s = ReplaceFile(mHiddenPath, finalPath); !s.ok()) return s;
    ::SetFileAttributesW(win32::WidePath(finalPath).c_str(), FILE_ATTRIBUTE_NORMAL);
    mHiddenPath.clear();
    return mFile.close();
}

void TempFile::discard() {
    mFile.close();
    if (named()) RemoveFile(mHiddenPath);
    mHiddenPath.clear();
}

void RemoveLeftoverTempFiles(const std::string& folder, std::time_t minAgeSeconds) {
    WIN32_FIND_DATAW entry;
    HANDLE find = ::FindFirstFileW(win32::WidePath(folder + ".kestrin-*.tmp").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            secondsSince(entry.ftLastWriteTime) >= minAgeSeconds)
            removeUnlessInUse(folder + win32::Utf8Of(entry.cFileName));
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

} // namespace kestrin::file
