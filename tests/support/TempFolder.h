#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <random>
#else
#include <stdlib.h>
#endif

namespace kestrin::test {

// Paths from and to the program's UTF-8 text. A std::string path is read in the ANSI code page
// on Windows, which cannot hold every name the tests use.
inline std::filesystem::path PathOf(const std::string& utf8) {
    std::filesystem::path path(std::u8string(utf8.begin(), utf8.end()));
#ifdef _WIN32
    // Past 260 characters Windows takes a path only in its \\?\ form, which must be whole.
    if (path.native().size() >= 260 && path.is_absolute())
        return std::filesystem::path(L"\\\\?\\" + path.make_preferred().native());
#endif
    return path;
}
inline std::string Utf8Of(const std::filesystem::path& path) {
    std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// The separator that ends a folder path on this system.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() : mPath(makeFolder()) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, with a trailing separator.
    std::string path() const { return Utf8Of(mPath) + kSeparator; }
    std::string operator/(const std::string& name) const { return path() + name; }

  private:
#ifdef _WIN32
    // Windows has no mkdtemp: random names until one is new.
    static std::filesystem::path makeFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto path = std::filesystem::temp_directory_path() / ("kestrin-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path)) return path;
        }
        throw std::runtime_error("no new temporary folder");
    }
#else
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrin-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
#endif

    std::filesystem::path mPath;
};

// Bytes that differ from position to position, so a piece in the wrong place shows.
inline std::string PatternBytes(std::int64_t length, std::uint32_t seed = 1) {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<char>(x >> 16);
    }
    return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(path)));
}

// The names in a folder, sorted, so that a test can say a folder holds exactly these files.
inline std::string Listing(const std::string& folder) {
    std::string names;
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder)))
        all.push_back(Utf8Of(entry.path().filename()));
    std::sort(all.begin(), all.end());
    for (const auto& n : all)
        names += (names.empty() ? "" : " ") + n;
    return names;
}

} // namespace kestrin::test
