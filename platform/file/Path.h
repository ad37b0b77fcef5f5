#pragma once

#include <string>
#include <string_view>

namespace kestrin::file {

// The folder separator of paths on this system, and every character that ends a folder in a
// path: Windows takes "/" as well as "\\", so a path typed either way finds its folder.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr const char* kPathSeparators = "\\/";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr const char* kPathSeparators = "/";
#endif

// Folder paths carry a trailing separator: appends one to a path that does not end with one;
// the empty path becomes the separator alone.
inline void EnsureTrailingBackslash(std::string& path) {
    if (path.empty() || std::string_view(kPathSeparators).find(path.back()) == std::string_view::npos)
        path += kPathSeparator;
}

} // namespace kestrin::file
