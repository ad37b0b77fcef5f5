/*
 * Turns decimal header text into numbers and checks a decoded index header. Value reads a number
 * by hand into a long double mantissa and a power-of-ten scale. RoundToInt64 brings that value
 * into int64, and PieceSizeOf scales a size by its unit. ParseIndexHeader splits
 * "size+unit:count:length", reads each field through these functions, then asks a ChunkPlan
 * whether the three values agree. FormatIndexHeader writes the same layout that the parser reads.
 */
#include "engine/IndexHeader.h"

#include "engine/ChunkPlan.h"

#include <cmath>

namespace kestrin::engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits into mantissa and returns how many there were.
std::size_t readDigits(const std::string& text, std::size_t& at, long double& mantissa, int& scale,
                       bool fraction) {
    std::size_t count = 0;
    // Each fraction digit lowers scale by one, so "12.34" leaves mantissa 1234 and scale -2.
    for (; at < text.size() && isDigit(text[at]); ++at, ++count) {
        mantissa = mantissa * 10 + (text[at] - '0');
        if (fraction) --scale;
    }
    return count;
}

// Returns 0 when no exponent letter follows, and "5e" with no digits also adds 0, so both leave
// the scale alone.
int readExponent(const std::string& text, std::size_t at) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E' && text[at] != 'd' && text[at] != 'D'))
        return 0;
    ++at;
    int sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
    long exponent = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        exponent = std::min(exponent * 10 + (text[at] - '0'), 100000L);
    return static_cast<int>(sign * exponent);
}

} // namespace

long double Value(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    long double sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
    long double mantissa = 0;
    int scale = 0;
    std::size_t digits = readDigits(text, at, mantissa, scale, false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += readDigits(text, at, mantissa, scale, true);
    }
    // No digits, or only zeros, give 0 before the exponent is read, so "e5" and "0e99999" never
    // reach pow.
    if (digits == 0 || mantissa == 0) return 0;
    int exponent = scale + readExponent(text, at);
    long double value = sign * mantissa * std::pow(10.0L, static_cast<long double>(exponent));
    // Thousands of digits with a far negative exponent: too large to say, not a number.
    return std::isnan(value) ? sign * HUGE_VALL : value;
}

std::optional<std::int64_t> RoundToInt64(long double value) {
    long double rounded = std::nearbyintl(value);
    // Both bounds are powers of two, so they are exact in long double.
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L)) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int64_t> PieceSizeOf(const std::string& sizeText, bool megabytes) {
    // "1.5" in MB gives 1.5 × 1048576 = 1572864.
    return RoundToInt64(Value(sizeText) * (megabytes ? 1048576.0L : 1024.0L));
}

std::string FormatIndexHeader(const std::string& sizeText, bool kilobytes, std::int64_t chunkCount,
                              std::int64_t sourceLength) {
    return sizeText + (kilobytes ? "k" : "m") + ":" + std::to_string(chunkCount) + ":" +
           std::to_string(sourceLength);
}

HeaderFault ParseIndexHeader(const std::string& decoded, std::int64_t chunkLimit, IndexHeader& out) {
    std::size_t colon = decoded.find(':');
    std::string size = decoded.substr(0, colon);
    // With no colon the whole text is taken as the size, so the unit is tested first; a colon-less
    // text ending in k or m then fails as OutOfRange just below.
    if (size.empty() || (size.back() != 'k' && size.back() != 'm')) return HeaderFault::BadUnit;
    std::string rest = colon == std::string::npos ? std::string() : decoded.substr(colon + 1);
    std::size_t second = rest.find(':');
    if (second == std::string::npos) return HeaderFault::OutOfRange;
    // Strips the unit letter. A bare "k" leaves an empty text whose Value is 0, and the check
    // below refuses it as less than 1.
    auto pieceSize = PieceSizeOf(size.substr(0, size.size() - 1), size.back() == 'm');
    auto chunkCount = RoundToInt64(Value(rest.substr(0, second)));
    auto sourceLength = RoundToInt64(Value(rest.substr(second + 1)));
    if (!pieceSize || !chunkCount || !sourceLength || *pieceSize < 1 || *chunkCount < 1 || *sourceLength < 1)
        return HeaderFault::OutOfRange;
    ChunkPlan plan(*sourceLength, *pieceSize, chunkLimit);
    // For "1.5m:3:4000000" the fields read as 1572864, 3 and 4000000. The header is accepted only
    // if a plan over those bytes with chunkLimit also comes to 3 chunks.
    if (!plan.valid() || plan.chunkCount() != *chunkCount) return HeaderFault::Inconsistent;
    // out is written only on success, so a failed parse leaves the caller's header as it was.
    out = {*pieceSize, *chunkCount, *sourceLength};
    return HeaderFault::None;
}

} // namespace kestrin::engine
