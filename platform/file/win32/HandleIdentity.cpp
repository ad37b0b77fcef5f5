/*
 * Fills a FileIdentity from an open Windows handle with two queries. GetFileInformationByHandle
 * gives the attributes, volume serial, file index and size. The FileBasicInfo query gives the
 * write and change times. Both must succeed before out is written, so on failure out stays as it
 * was.
 */
#include "platform/file/win32/HandleIdentity.h"

#include "platform/file/win32/Windows.h"

namespace kestrin::file::win32 {

namespace {

// 100-nanosecond units since 1601, as nanoseconds; only compared, never shown.
std::int64_t nanoseconds(LARGE_INTEGER time) {
    return static_cast<std::int64_t>(time.QuadPart) * 100;
}

} // namespace

bool IdentityOfHandle(void* handle, FileIdentity& out) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandle(handle, &info) ||
        !::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        return false;
    bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    out.exists = true;
    out.kind = folder ? FileKind::Folder : FileKind::Regular;
    out.regular = !folder;
    out.device = info.dwVolumeSerialNumber;
    out.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    // A folder always reports length 0, whatever the system gives for it.
    out.size = folder ? 0 : (static_cast<std::int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    out.modifiedNs = nanoseconds(basic.LastWriteTime);
    out.changedNs = nanoseconds(basic.ChangeTime);
    return true;
}

} // namespace kestrin::file::win32
