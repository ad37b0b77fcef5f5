#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kestrin::engine {

// The leading decimal number of a text: blanks skipped, an optional sign, digits, a fraction
// and an exponent, reading up to the first character that cannot continue a number; 0 when
// there is none. Long double holds every 64-bit length exactly.
long double Value(const std::string& text);

// A value brought to the nearest integer (ties to even); nothing when it leaves int64.
std::optional<std::int64_t> RoundToInt64(long double value);

// The piece size a size text stands for: its value times 1024 (KB) or 1048576 (MB), rounded.
// Nothing when it leaves int64.
std::optional<std::int64_t> PieceSizeOf(const std::string& sizeText, bool megabytes);

// The plain index header: size text and unit, chunk count and source length.
struct IndexHeader {
    std::int64_t pieceSize = 0;
    std::int64_t chunkCount = 0;
    std::int64_t sourceLength = 0;
};

// Why a decoded header cannot be used.
enum class HeaderFault { None, BadUnit, OutOfRange, Inconsistent };

// "sizeText" + "k"|"m" + ":" + chunk count + ":" + source length.
std::string FormatIndexHeader(const std::string& sizeText, bool kilobytes, std::int64_t chunkCount,
                              std::int64_t sourceLength);

// Reads a decoded header. The values must be positive and fit, and the chunk count must be
// the one a split of that length into pieces of that size makes with chunkLimit.
HeaderFault ParseIndexHeader(const std::string& decoded, std::int64_t chunkLimit, IndexHeader& out);

} // namespace kestrin::engine
