/*
 * Derives names from paths: a source's name and base, numbered piece file names and the number
 * back from such a name, a path's folder part, and box text with its trailing spaces cut.
 */
#include "engine/Naming.h"

#include <cstdio>

namespace kestrin::engine {

SourceName SplitSourceName(const std::string& path) {
    std::size_t slash = path.find_last_of(kPathSeparators);
    std::size_t p = slash == std::string::npos ? 0 : slash + 1;
    std::size_t d = path.rfind('.');
    SourceName result;
    result.name = path.substr(p);
    // d > p stops a dot in a folder, or a leading dot, from splitting the name: "/a.b/c" gives
    // base c, and ".cfg" stays ".cfg".
    result.base = (d != std::string::npos && d > p) ? path.substr(p, d - p) : result.name;
    return result;
}

std::string PieceFileName(std::int64_t n) {
    char digits[32];
    // %03lld pads to three digits without cutting longer numbers: 7 gives 007.pe, 1234 gives
    // 1234.pe.
    std::snprintf(digits, sizeof digits, "%03lld", static_cast<long long>(n));
    return std::string(digits) + ".pe";
}

std::int64_t PieceNumberOf(const std::string& name) {
    constexpr std::size_t kMostDigits = 18; // any more would not fit in 64 bits
    std::size_t digits = name.size() >= 3 ? name.size() - 3 : 0;
    if (digits < 3 || digits > kMostDigits || name.compare(digits, 3, ".pe") != 0) return 0;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    // Rebuilding the name rejects any spelling PieceFileName would not make, such as 0007.pe, and
    // n > 0 rejects 000.pe.
    return n > 0 && PieceFileName(n) == name ? n : 0;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of(kPathSeparators);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TrimTrailingBlanks(const std::string& text) {
    // Only spaces are cut; a text of nothing but spaces gives "".
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace kestrin::engine
