// FolderLock on Windows: a named semaphore of one count per folder, named after the folder's
// volume and file index, so that every path to one folder meets the same lock. Windows has no
// shared lock of this kind, so a shared lock excludes other shared locks too: a second run that
// reads the same set at the same time is told the folder is busy, which is safe. The lock dies
// with the process that holds it.
#include "platform/file/FolderLock.h"

#include "platform/file/FileSystem.h"
#include "platform/file/FileTrace.h"
#include "platform/file/win32/WinError.h"

#include "platform/file/win32/Windows.h"
#include <cerrno>
#include <cstdio>

namespace kestrin::file {

FolderLock::~FolderLock() {
    release();
}

Status FolderLock::take(const std::string& folder, Mode) {
    release();
    if (trace::Refused(trace::Op::Lock, folder)) return Status::Fail(errno, folder);
    FileIdentity id = IdentityOf(folder, true);
    if (!id.exists) return win32::LastErrorFor(folder);
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\kestrin-folder-%08llx-%016llx",
                  static_cast<unsigned long long>(id.device), static_cast<unsigned long long>(id.inode));
    HANDLE semaphore = ::CreateSemaphoreW(nullptr, 1, 1, name);
    if (!semaphore) return win32::LastErrorFor(folder);
    if (::WaitForSingleObject(semaphore, 0) != WAIT_OBJECT_0) {
        ::CloseHandle(semaphore);
        return Status::Fail(EWOULDBLOCK, folder);
    }
    mFd = HandleToLong(semaphore);
    mHeld = true;
    return Status::Ok();
}

void FolderLock::release() {
    if (mFd < 0) return;
    HANDLE semaphore = LongToHandle(mFd);
    ::ReleaseSemaphore(semaphore, 1, nullptr);
    ::CloseHandle(semaphore);
    mFd = -1;
    mHeld = false;
}

} // namespace kestrin::file
