// File on Windows: a handle from CreateFileW, kept in the descriptor slot (Windows guarantees
// that handles fit in 32 bits), positioned reads and writes through OVERLAPPED offsets.
#include "platform/file/File.h"

#include "platform/file/FileTrace.h"
#include "platform/file/win32/HandleIdentity.h"
#include "platform/file/win32/WidePath.h"
#include "platform/file/win32/WinError.h"

#include "platform/file/win32/Windows.h"
#include <algorithm>
#include <cerrno>
#include <utility>

namespace kestrin::file {

using win32::LastErrorFor;

namespace {

HANDLE handleOf(int fd) {
    return LongToHandle(fd);
}

// Failing trace hooks give an errno value; the Status takes it as it is.
Status refusedFor(const std::string& path) {
    return Status::Fail(errno, path);
}

// Reads of pieces being written and renames of files still open need the other modes: every
// file is opened sharing reading, and deleting (which includes renaming); files read are open
// to writers as well, as a reader on Linux is.
Status openWith(int& fd, std::string& keptPath, const std::string& path, DWORD access, DWORD share,
                DWORD disposition, trace::Op op) {
    if (trace::Refused(op, path)) return refusedFor(path);
    HANDLE h = ::CreateFileW(win32::WidePath(path).c_str(), access, share, nullptr, disposition,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastErrorFor(path);
    fd = HandleToLong(h);
    keptPath = path;
    return Status::Ok();
}

OVERLAPPED at(std::int64_t offset) {
    OVERLAPPED o{};
    o.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    o.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return o;
}

constexpr std::size_t kMostPerCall = 1u << 30;

} // namespace

Status File::openRead(const std::string& path) {
    close();
    return openWith(mFd, mPath, path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    OPEN_EXISTING, trace::Op::Open);
}

Status File::createNew(const std::string& path) {
    close();
    return openWith(mFd, mPath, path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    CREATE_NEW, trace::Op::Create);
}

Status File::length(std::int64_t& out) const {
    LARGE_INTEGER size{};
    if (trace::Refused(trace::Op::Length, mPath)) return refusedFor(mPath);
    if (!::GetFileSizeEx(handleOf(mFd), &size)) return LastErrorFor(mPath);
    out = size.QuadPart;
    return Status::Ok();
}

Status File::identity(FileIdentity& out) const {
    if (trace::Refused(trace::Op::Length, mPath)) return refusedFor(mPath);
    if (!win32::IdentityOfHandle(handleOf(mFd), out)) return LastErrorFor(mPath);
    return Status::Ok();
}

Status File::readAt(void* buffer, std::size_t size, std::int64_t offset) const {
    auto* to = static_cast<char*>(buffer);
    while (size > 0) {
        if (trace::Refused(trace::Op::Read, mPath)) return refusedFor(mPath);
        OVERLAPPED o = at(offset);
        DWORD got = 0;
        if (!::ReadFile(handleOf(mFd), to, static_cast<DWORD>(std::min(size, kMostPerCall)), &got, &o)) {
            if (::GetLastError() != ERROR_HANDLE_EOF) return LastErrorFor(mPath);
            got = 0;
        }
        if (got == 0) return Status::Fail(Status::kShortFile, mPath);
        to += got;
        size -= got;
        offset += got;
    }
    return Status::Ok();
}

Status File::writeAt(const void* buffer, std::size_t size, std::int64_t offset) const {
    const auto* from = static_cast<const char*>(buffer);
    while (size > 0) {
        if (trace::Refused(trace::Op::Write, mPath)) return refusedFor(mPath);
        OVERLAPPED o = at(offset);
        DWORD put = 0;
        if (!::WriteFile(handleOf(mFd), from, static_cast<DWORD>(std::min(size, kMostPerCall)), &put, &o))
            return LastErrorFor(mPath);
        if (put == 0) return Status::Fail(EIO, mPath);
        from += put;
        size -= put;
        offset += put;
    }
    return Status::Ok();
}

Status File::sync() const {
    if (trace::Refused(trace::Op::Sync, mPath)) return refusedFor(mPath);
    if (!::FlushFileBuffers(handleOf(mFd))) return LastErrorFor(mPath);
    return Status::Ok();
}

Status File::close() {
    if (mFd < 0) return Status::Ok();
    HANDLE h = handleOf(std::exchange(mFd, -1));
    // A refused close still releases the handle, as a failing close does.
    bool refused = trace::Refused(trace::Op::Close, mPath);
    int error = refused ? errno : 0;
    if (!::CloseHandle(h)) error = win32::ErrorFromWindows(::GetLastError());
    if (error != 0) return Status::Fail(error, mPath);
    return Status::Ok();
}

} // namespace kestrin::file
