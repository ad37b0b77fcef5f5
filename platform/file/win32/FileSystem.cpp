// The file system on Windows, through the wide-character calls.
#include "platform/file/FileSystem.h"

#include "platform/file/FileTrace.h"
#include "platform/file/win32/HandleIdentity.h"
#include "platform/file/win32/WidePath.h"
#include "platform/file/win32/WinError.h"

#include "platform/file/win32/Windows.h"
#include <cerrno>

namespace kestrin::file {

using win32::LastErrorFor;
using win32::WidePath;

namespace {

DWORD attributesOf(const std::string& path) {
    if (trace::Refused(trace::Op::Stat, path)) return INVALID_FILE_ATTRIBUTES;
    return ::GetFileAttributesW(WidePath(path).c_str());
}

bool missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Every regular file in folder opened for writing and flushed; files that cannot be opened
// for writing (read-only, in use) are not ours and are left alone.
Status flushFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (Status s = ListFolder(folder, names); !s.ok()) return s;
    for (const std::string& name : names) {
        HANDLE h = ::CreateFileW(WidePath(folder + name).c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        bool flushed = ::FlushFileBuffers(h);
        Status s = flushed ? Status::Ok() : LastErrorFor(folder + name);
        ::CloseHandle(h);
        if (!s.ok()) return s;
    }
    return Status::Ok();
}

} // namespace

bool IsRegularFile(const std::string& path) {
    DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::string& path) {
    DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

FileIdentity IdentityOf(const std::string& path, bool followLinks) {
    if (trace::Refused(trace::Op::Stat, path)) return {};
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    HANDLE h = ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    FileIdentity identity;
    if (!win32::IdentityOfHandle(h, identity)) identity = {};
    ::CloseHandle(h);
    return identity;
}

FileKind KindOf(const std::string& path) {
    DWORD a = attributesOf(path);
    if (a == INVALID_FILE_ATTRIBUTES) return FileKind::Missing;
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
}

// NTFS, exFAT, the long names of FAT32 and Windows shares all hold 255 UTF-16 units.
bool NameFits(const std::string&, const std::string& name) {
    return win32::Utf16Of(name).size() <= 255;
}

// Flushing a whole volume needs an administrator. The files in the folder are flushed one by
// one instead, which covers the pieces a split has just closed there.
Status SyncFileSystemOf(const std::string& folder) {
    if (trace::Refused(trace::Op::SyncFileSystem, folder)) return Status::Fail(errno, folder);
    return flushFilesIn(folder);
}

Status RemoveFile(const std::string& path) {
    if (trace::Refused(trace::Op::Remove, path)) return Status::Fail(errno, path);
    if (::DeleteFileW(WidePath(path).c_str()) || missing(::GetLastError())) return Status::Ok();
    return LastErrorFor(path);
}

Status ReplaceFile(const std::string& from, const std::string& to) {
    if (trace::Refused(trace::Op::Rename, to)) return Status::Fail(errno, to);
    if (!::MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastErrorFor(to);
    return Status::Ok();
}

// A folder's entries cannot be flushed on their own on Windows: renames are written through
// (MOVEFILE_WRITE_THROUGH) and new files are flushed with their contents.
Status SyncFolder(const std::string& path) {
    if (trace::Refused(trace::Op::SyncFolder, path)) return Status::Fail(errno, path);
    return Status::Ok();
}

Status ListFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    std::wstring pattern = WidePath(folder);
    if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
    WIN32_FIND_DATAW entry;
    HANDLE find = ::FindFirstFileW((pattern + L"*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return LastErrorFor(folder);
    do {
        std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(win32::Utf8Of(name));
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return Status::Ok();
}

// Handles have no small per-process limit on Windows (about sixteen million).
std::size_t SpareDescriptors() {
    return 1 << 16;
}

} // namespace kestrin::file
