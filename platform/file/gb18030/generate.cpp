// Writes the GB18030 tables of platform/file/Gb18030.cpp (Gb18030Table.inc) on standard output,
// read from the system's iconv. Run it through generate.sh. It stops with a message when the
// system's converter breaks one of the properties the converter relies on:
//   - single bytes 0x00..0x7F are ASCII, 0x80 and 0xFF are not characters;
//   - every two-byte code decodes to one code point, and no two codes to the same one;
//   - four-byte codes below 0x8431A530 stand for BMP code points, each for another one, none
//     with a two-byte code as well;
//   - codes from 0x8431A530 to 0x902FFE39 are not characters, and codes from 0x90308130 on
//     stand for U+10000.. U+10FFFF in order.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kLeads = 126;
constexpr int kTrails = 190;
constexpr std::uint32_t kBmpLinearEnd = 39420;  // linear index of 0x8431A530
constexpr std::uint32_t kPlanesLinear = 189000; // linear index of 0x90308130
constexpr std::uint32_t kLinearEnd = 126 * 10 * 126 * 10;

[[noreturn]] void fail(const char* what, std::uint32_t value) {
    std::fprintf(stderr, "generate: %s (0x%X)\n", what, value);
    std::exit(1);
}

// The one code point the system decodes bytes to, or -1 when it refuses them.
long decode(iconv_t cd, const std::string& bytes) {
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    unsigned char out[8];
    char* at = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    if (::iconv(cd, &in, &inLeft, &at, &outLeft) == static_cast<std::size_t>(-1)) return -1;
    if (inLeft != 0 || outLeft != sizeof out - 4) return -1;
    return out[0] | out[1] << 8 | out[2] << 16 | long(out[3]) << 24;
}

std::string twoByteCode(int index) {
    int trail = index % kTrails;
    return {static_cast<char>(0x81 + index / kTrails), static_cast<char>(0x40 + trail + (trail >= 0x3F))};
}

std::string fourByteCode(std::uint32_t linear) {
    return {static_cast<char>(0x81 + linear / 12600), static_cast<char>(0x30 + linear / 1260 % 10),
            static_cast<char>(0x81 + linear / 10 % 126), static_cast<char>(0x30 + linear % 10)};
}

struct Run {
    std::uint32_t linear;
    std::uint32_t first;
    std::uint32_t count;
};

void checkSingleBytes(iconv_t cd) {
    for (int b = 0; b < 256; ++b) {
        long cp = decode(cd, std::string(1, static_cast<char>(b)));
        if (b < 0x80 ? cp != b : (b == 0x80 || b == 0xFF) && cp != -1) fail("single byte", b);
    }
}

std::vector<long> twoByteTable(iconv_t cd) {
    std::vector<long> table;
    std::set<long> seen;
    for (int i = 0; i < kLeads * kTrails; ++i) {
        long cp = decode(cd, twoByteCode(i));
        if (cp < 0x80 || !seen.insert(cp).second) fail("two-byte code", i);
        table.push_back(cp);
    }
    return table;
}

std::vector<Run> fourByteRuns(iconv_t cd, const std::vector<long>& twoByte) {
    std::set<long> seen(twoByte.begin(), twoByte.end());
    std::vector<Run> runs;
    for (std::uint32_t linear = 0; linear < kBmpLinearEnd; ++linear) {
        long cp = decode(cd, fourByteCode(linear));
        if (cp < 0) continue;
        if (cp < 0x80 || cp > 0xFFFF || !seen.insert(cp).second) fail("four-byte code in the BMP", linear);
        Run* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->linear + last->count == linear && last->first + last->count == cp)
            ++last->count;
        else
            runs.push_back({linear, std::uint32_t(cp), 1});
    }
    return runs;
}

void checkPlanes(iconv_t cd) {
    for (std::uint32_t linear = kBmpLinearEnd; linear < kLinearEnd; ++linear) {
        long cp = decode(cd, fourByteCode(linear));
        long expected = linear >= kPlanesLinear && linear - kPlanesLinear <= 0xFFFFF
                            ? 0x10000 + long(linear - kPlanesLinear)
                            : -1;
        if (cp != expected) fail("four-byte code beyond the BMP", linear);
    }
}

// A code point in a UTF-16 literal: CJK ideographs as themselves (UTF-8 in the source), so that
// the table reads as the characters it maps to; everything else escaped.
// Returns the columns it took.
int printUnit(long cp) {
    if ((cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF))
        return std::printf("%c%c%c", char(0xE0 | cp >> 12), char(0x80 | (cp >> 6 & 0x3F)),
                           char(0x80 | (cp & 0x3F))) -
               1;
    return cp > 0xFFFF ? std::printf("\\0") : std::printf("\\u%04lX", cp);
}

void printTwoByte(const std::vector<long>& table) {
    std::printf("// The BMP code point of every two-byte code, one line of %d trail bytes (0x40..0x7E,\n"
                "// 0x80..0xFE) for each lead byte (0x81..0xFE); 0 where the code stands for a code point\n"
                "// beyond the BMP.\n"
                "constexpr char16_t kTwoByte[%d + 1] =\n",
                kTrails, kLeads * kTrails);
    int column = 0;
    for (int i = 0; i < kLeads * kTrails; ++i) {
        bool leadStarts = i % kTrails == 0;
        if (column && (leadStarts || column > 96)) column = 0 * std::printf("\"\n");
        if (leadStarts) std::printf("    // 0x%02X\n", 0x81 + i / kTrails);
        if (column == 0) column = std::printf("    u\"");
        column += printUnit(table[i]);
    }
    std::printf("\"");
    std::printf(";\n\n// The two-byte codes of code points beyond the BMP.\n"
                "constexpr WideTwoByte kTwoByteBeyondBmp[] = {\n");
    for (int i = 0; i < kLeads * kTrails; ++i)
        if (table[i] > 0xFFFF) std::printf("    {%d, 0x%05lX},\n", i, table[i]);
    std::printf("};\n\n");
}

void printRuns(const std::vector<Run>& runs) {
    std::printf("// Four-byte codes of BMP code points: runs of (linear index, first code point, length).\n"
                "constexpr FourByteRun kFourByteRuns[] = {\n");
    for (std::size_t i = 0; i < runs.size(); ++i)
        std::printf("%s{%u, 0x%04X, %u},%s", i % 4 == 0 ? "    " : " ", runs[i].linear, runs[i].first,
                    runs[i].count, i % 4 == 3 || i + 1 == runs.size() ? "\n" : "");
    std::printf("};\n");
}

} // namespace

int main() {
    iconv_t cd = ::iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) fail("the system has no GB18030 converter", 0);
    checkSingleBytes(cd);
    std::vector<long> twoByte = twoByteTable(cd);
    std::vector<Run> runs = fourByteRuns(cd, twoByte);
    checkPlanes(cd);
    ::iconv_close(cd);
    std::printf(
        "// Generated by platform/file/gb18030/generate.sh from the system's iconv: do not edit.\n\n");
    printTwoByte(twoByte);
    printRuns(runs);
    return 0;
}
