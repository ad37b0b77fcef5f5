/*
 * Translates Windows error codes into the file layer's Status error numbers, and those numbers
 * back into reason text. ErrorFromWindows looks a code up in kErrors and returns its errno
 * counterpart, or else Status::kSystemError plus the code. LastErrorFor applies it to GetLastError
 * for a failing path. SystemReasonText undoes that offset, then uses the table's own reason or
 * else the system message text. The table serves both directions, so an entry with error 0 and a
 * reason is reached only through the kSystemError offset.
 */
#include "platform/file/win32/WinError.h"

#include "platform/file/win32/WidePath.h"

#include "platform/file/win32/Windows.h"
#include <cerrno>

namespace kestrin::file::win32 {

namespace {

// Each Windows error the file layer can meet: its errno counterpart (0 for none) and, for
// those without one, the reason in the program's language.
struct WindowsError {
    DWORD code;
    int error;
    const char* reason;
};

// Searched front to back and the first matching code wins. Several codes share one errno (four map
// to ENOENT), so the errno alone cannot recover the code. ERROR_HANDLE_EOF maps to
// Status::kShortFile instead of an errno.
const WindowsError kErrors[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT, nullptr},
    {ERROR_PATH_NOT_FOUND, ENOENT, nullptr},
    {ERROR_BAD_NETPATH, ENOENT, nullptr},
    {ERROR_BAD_NET_NAME, ENOENT, nullptr},
    {ERROR_ACCESS_DENIED, EACCES, nullptr},
    {ERROR_PRIVILEGE_NOT_HELD, EPERM, nullptr},
    {ERROR_DISK_FULL, ENOSPC, nullptr},
    {ERROR_HANDLE_DISK_FULL, ENOSPC, nullptr},
    {ERROR_WRITE_PROTECT, EROFS, nullptr},
    {ERROR_FILE_EXISTS, EEXIST, nullptr},
    {ERROR_ALREADY_EXISTS, EEXIST, nullptr},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE, nullptr},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, nullptr},
    {ERROR_DIRECTORY, ENOTDIR, nullptr},
    {ERROR_NOT_SAME_DEVICE, EXDEV, nullptr},
    {ERROR_INVALID_PARAMETER, EINVAL, nullptr},
    {ERROR_INVALID_HANDLE, EBADF, nullptr},
    {ERROR_IO_DEVICE, EIO, nullptr},
    {ERROR_HANDLE_EOF, Status::kShortFile, nullptr},
    {ERROR_FILE_TOO_LARGE, EFBIG, nullptr},
    {ERROR_SHARING_VIOLATION, 0, "文件正被另一个程序使用"},
    {ERROR_LOCK_VIOLATION, 0, "文件的一部分被另一个程序锁定"},
    {ERROR_USER_MAPPED_FILE, 0, "文件已映射到另一个程序的内存中"},
    {1295 /* ERROR_DISK_QUOTA_EXCEEDED */, 0, "超出磁盘配额"},
    {ERROR_INVALID_NAME, 0, "文件名、目录名或卷标语法不正确"},
    {ERROR_INVALID_DRIVE, 0, "找不到指定的驱动器"},
    {ERROR_NOT_READY, 0, "设备未就绪"},
    {ERROR_DEV_NOT_EXIST, 0, "设备已不存在"},
    {ERROR_CRC, 0, "数据错误(循环冗余检查)"},
    {ERROR_SECTOR_NOT_FOUND, 0, "驱动器找不到所请求的扇区"},
    {ERROR_NETNAME_DELETED, 0, "网络连接已断开"},
    {ERROR_UNEXP_NET_ERR, 0, "网络出现意外错误"},
    {ERROR_SEM_TIMEOUT, 0, "设备响应超时"},
    {ERROR_NOT_SUPPORTED, 0, "不支持这个操作"},
    {ERROR_CANT_ACCESS_FILE, 0, "无法访问该文件"},
    {ERROR_DELETE_PENDING, 0, "文件正在被删除"},
    {ERROR_NOT_ENOUGH_MEMORY, 0, "内存不足"},
    {ERROR_OUTOFMEMORY, 0, "内存不足"},
};

// A linear scan of the table; nullptr for a code that is not listed.
const WindowsError* find(DWORD code) {
    for (const WindowsError& e : kErrors)
        if (e.code == code) return &e;
    return nullptr;
}

} // namespace

int ErrorFromWindows(unsigned long code) {
    const WindowsError* e = find(code);
    // Entries with error 0 fall through to the offset form, as unknown codes do.
    // ERROR_ACCESS_DENIED gives EACCES, while ERROR_SHARING_VIOLATION gives kSystemError plus its
    // code, with the code masked to its low 28 bits.
    return e && e->error != 0 ? e->error : Status::kSystemError + static_cast<int>(code & 0x0FFFFFFF);
}

Status LastErrorFor(const std::string& path) {
    return Status::Fail(ErrorFromWindows(::GetLastError()), path);
}

} // namespace kestrin::file::win32

namespace kestrin::file {

// A code without a reason of ours gets the system's own text, in the user's language.
std::string SystemReasonText(int error) {
    // Computed before the range test but used only when error is at least kSystemError, where it
    // recovers the Windows code added by ErrorFromWindows.
    DWORD code = static_cast<DWORD>(error - Status::kSystemError);
    if (error < Status::kSystemError) return "错误 " + std::to_string(error);
    if (const win32::WindowsError* e = win32::find(code); e && e->reason) return e->reason;
    wchar_t* text = nullptr;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // n is the number of wide characters FormatMessageW wrote, 0 when the system has no text for
    // the code; the fallback then names the code in digits.
    std::string reason = n ? win32::Utf8Of(std::wstring(text, n)) : "Windows 错误 " + std::to_string(code);
    ::LocalFree(text);
    // System messages end in a period and a line break; this strips any run of trailing '\n', '\r'
    // and '.' characters.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

} // namespace kestrin::file
