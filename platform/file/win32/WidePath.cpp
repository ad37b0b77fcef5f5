#include "platform/file/win32/WidePath.h"

#include "platform/file/win32/Windows.h"
#include <algorithm>

namespace kestrin::file::win32 {

std::wstring Utf16Of(const std::string& utf8) {
    if (utf8.empty()) return {};
    int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                                  nullptr, 0);
    // With MB_ERR_INVALID_CHARS, invalid UTF-8 makes n 0, so the result is an empty string rather
    // than a partial one.
    std::wstring wide(static_cast<std::size_t>(std::max(n, 0)), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                              wide.data(), n);
    return wide;
}

std::string Utf8Of(const std::wstring& utf16) {
    if (utf16.empty()) return {};
    int n = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), static_cast<int>(utf16.size()),
                                  nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(n, 0)), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), static_cast<int>(utf16.size()),
                              utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring WidePath(const std::string& utf8) {
    std::wstring path = Utf16Of(utf8);
    if (path.empty()) return path;
    // A path that already has the prefix is used as given; slashes in it are not turned into
    // backslashes.
    if (path.rfind(L"\\\\?\\", 0) == 0) return path;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    DWORD n = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(n, L'\0');
    // The first call's n counts the terminating null and the second call's does not, so the resize
    // drops it. If either call fails, the relative path comes back without a prefix.
    if (n == 0 || (n = ::GetFullPathNameW(path.c_str(), n, full.data(), nullptr)) == 0) return path;
    full.resize(n);
    // A folder path keeps its trailing separator, which the full path may have dropped.
    if (path.back() == L'\\' && full.back() != L'\\') full += L'\\';
    // Example: \\server\share\x becomes \\?\UNC\server\share\x.
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

} // namespace kestrin::file::win32
