#include "platform/file/Gb18030.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kestrin::file {

namespace {

struct WideTwoByte {
    std::uint16_t index; // of the two-byte code, as in kTwoByte
    char32_t codePoint;
};

struct FourByteRun {
    std::uint32_t linear; // of the run's first four-byte code
    char32_t first;
    std::uint32_t length;
};

#include "platform/file/gb18030/Gb18030Table.inc"

constexpr std::size_t kTrails = 190;
constexpr std::size_t kTwoByteCount = 126 * kTrails;
static_assert(std::size(kTwoByte) == kTwoByteCount + 1);
// Linear index of a four-byte code: ((b0 - 0x81) * 10 + b1 - 0x30) * 1260 + (b2 - 0x81) * 10 + b3 - 0x30.
constexpr std::uint32_t kPlanesLinear = 189000; // 0x90308130, U+10000
constexpr std::uint32_t kLinearCount = 126 * 10 * 126 * 10;

bool isLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
bool isDigit(unsigned char b) {
    return b >= 0x30 && b <= 0x39;
}

// The index of a two-byte code, or kTwoByteCount when the trail byte cannot follow a lead.
std::size_t twoByteIndex(unsigned char lead, unsigned char trail) {
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return kTwoByteCount;
    return (lead - 0x81) * kTrails + trail - (trail < 0x7F ? 0x40 : 0x41);
}

bool decodeTwoByte(std::size_t index, char32_t& cp) {
    if (kTwoByte[index] != 0) {
        cp = kTwoByte[index];
        return true;
    }
    for (const WideTwoByte& wide : kTwoByteBeyondBmp)
        if (wide.index == index) {
            cp = wide.codePoint;
            return true;
        }
    return false;
}

bool decodeFourByte(std::uint32_t linear, char32_t& cp) {
    if (linear >= kPlanesLinear) {
        cp = 0x10000 + (linear - kPlanesLinear);
        return cp <= 0x10FFFF;
    }
    auto after = std::upper_bound(std::begin(kFourByteRuns), std::end(kFourByteRuns), linear,
                                  [](std::uint32_t l, const FourByteRun& run) { return l < run.linear; });
    if (after == std::begin(kFourByteRuns)) return false;
    const FourByteRun& run = *std::prev(after);
    if (linear - run.linear >= run.length) return false;
    cp = run.first + (linear - run.linear);
    return true;
}

// What encoding needs and the tables give only the other way round: the two-byte code of each
// BMP code point and the four-byte runs in code point order.
struct Encoder {
    std::vector<std::uint16_t> twoByte; // index + 1 of the code, 0 for none
    std::vector<FourByteRun> runs;
};

Encoder buildEncoder() {
    Encoder e{std::vector<std::uint16_t>(0x10000, 0), {std::begin(kFourByteRuns), std::end(kFourByteRuns)}};
    for (std::size_t i = 0; i < kTwoByteCount; ++i)
        if (kTwoByte[i] != 0) e.twoByte[kTwoByte[i]] = static_cast<std::uint16_t>(i + 1);
    std::sort(e.runs.begin(), e.runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return e;
}

const Encoder& encoder() {
    static const Encoder e = buildEncoder();
    return e;
}

// The index of cp's two-byte code, or kTwoByteCount when it has none.
std::size_t twoByteIndexOf(char32_t cp) {
    if (cp <= 0xFFFF) return encoder().twoByte[cp] ? encoder().twoByte[cp] - 1u : kTwoByteCount;
    for (const WideTwoByte& wide : kTwoByteBeyondBmp)
        if (wide.codePoint == cp) return wide.index;
    return kTwoByteCount;
}

// The linear index of cp's four-byte code, or kLinearCount when it has none.
std::uint32_t fourByteLinearOf(char32_t cp) {
    if (cp > 0xFFFF) return cp <= 0x10FFFF ? kPlanesLinear + (cp - 0x10000) : kLinearCount;
    const std::vector<FourByteRun>& runs = encoder().runs;
    auto after = std::upper_bound(runs.begin(), runs.end(), cp,
                                  [](char32_t c, const FourByteRun& run) { return c < run.first; });
    if (after == runs.begin()) return kLinearCount;
    const FourByteRun& run = *std::prev(after);
    return cp - run.first < run.length ? run.linear + (cp - run.first) : kLinearCount;
}

} // namespace

bool Gb18030::Append(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return true;
    }
    if (std::size_t index = twoByteIndexOf(cp); index < kTwoByteCount) {
        std::size_t trail = index % kTrails;
        out += static_cast<char>(0x81 + index / kTrails);
        out += static_cast<char>(0x40 + trail + (trail >= 0x3F));
        return true;
    }
    std::uint32_t linear = fourByteLinearOf(cp);
    if (linear >= kLinearCount) return false;
    out += static_cast<char>(0x81 + linear / 12600);
    out += static_cast<char>(0x30 + linear / 1260 % 10);
    out += static_cast<char>(0x81 + linear / 10 % 126);
    out += static_cast<char>(0x30 + linear % 10);
    return true;
}

std::size_t Gb18030::Read(std::string_view bytes, std::size_t at, char32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    std::size_t left = bytes.size() - at;
    if (byte(0) < 0x80) {
        cp = byte(0);
        return 1;
    }
    if (!isLead(byte(0)) || left < 2) return 0;
    if (!isDigit(byte(1))) {
        std::size_t index = twoByteIndex(byte(0), byte(1));
        return index < kTwoByteCount && decodeTwoByte(index, cp) ? 2 : 0;
    }
    if (left < 4 || !isLead(byte(2)) || !isDigit(byte(3))) return 0;
    std::uint32_t linear =
        ((byte(0) - 0x81) * 10 + (byte(1) - 0x30)) * 1260 + (byte(2) - 0x81) * 10 + (byte(3) - 0x30);
    return decodeFourByte(linear, cp) ? 4 : 0;
}

} // namespace kestrin::file
