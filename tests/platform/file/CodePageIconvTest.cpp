// The program's own GB18030 converter against the system's (iconv): every BMP code point, every
// two- and four-byte code, the planes in samples, and random bytes in both directions. Whatever
// the system converts, ours converts to the same bytes; whatever it refuses, ours refuses.
#include "platform/file/CodePage.h"
#include "platform/file/Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <random>
#include <string>
#include <vector>

namespace kestrin::file {
namespace {

// Wraps one iconv conversion descriptor from the from encoding to the to encoding; copying is
// deleted because the destructor closes the descriptor, and two copies would close it twice.
class SystemConverter {
  public:
    SystemConverter(const char* to, const char* from) : mCd(::iconv_open(to, from)) {}
    ~SystemConverter() { ::iconv_close(mCd); }
    SystemConverter(const SystemConverter&) = delete;
    SystemConverter& operator=(const SystemConverter&) = delete;

    // Converts all of in into out and returns true when iconv reaches the end of the input. A
    // non-negative result counts irreversible conversions, and those still return true. The
    // descriptor's state is reset first, so a sequence cut short in one call does not carry into
    // the next.
    bool convert(const std::string& in, std::string& out) {
        ::iconv(mCd, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        char* inAt = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        // Output goes through a 256-byte chunk. E2BIG only means the chunk filled, so its bytes
        // are kept and the loop resumes where iconv stopped. Any other error is a refusal, and out
        // keeps whatever was converted before it.
        while (true) {
            char chunk[256];
            char* outAt = chunk;
            std::size_t outLeft = sizeof chunk;
            std::size_t r = ::iconv(mCd, &inAt, &inLeft, &outAt, &outLeft);
            out.append(chunk, static_cast<std::size_t>(outAt - chunk));
            if (r != static_cast<std::size_t>(-1)) return true;
            if (errno != E2BIG) return false;
        }
    }

  private:
    iconv_t mCd;
};

using Converter = bool (*)(const std::string&, std::string&);

// Converts every input both ways and lists (the first few) inputs where the results differ.
class Comparison {
  public:
    Comparison(Converter ours, const char* to, const char* from) : mOurs(ours), mSystem(to, from) {}

    // Counts a difference when only one side refuses, or when both convert but to different bytes.
    // Two refusals agree whatever partial output each left.
    void check(const std::string& in) {
        std::string ours, system;
        bool oursOk = mOurs(in, ours);
        bool systemOk = mSystem.convert(in, system);
        if (oursOk == systemOk && (!oursOk || ours == system)) return;
        // Only the first ten differences are kept, which keeps the failure message short; any
        // difference still makes the list non-empty.
        if (mDifferences.size() < 10)
            mDifferences.push_back(
                testing::PrintToString(in) + (oursOk ? " -> " + testing::PrintToString(ours) : " refused") +
                (systemOk ? ", system: " + testing::PrintToString(system) : ", system refused"));
    }
    const std::vector<std::string>& differences() const { return mDifferences; }

  private:
    Converter mOurs;
    SystemConverter mSystem;
    std::vector<std::string> mDifferences;
};

// The UTF-8 of one code point, built by Utf8::Append.
std::string utf8Of(char32_t cp) {
    std::string text;
    Utf8::Append(cp, text);
    return text;
}

TEST(CodePageIconv, EveryBmpCodePointWritesAndReadsBackAsTheSystemConvertsIt) {
    Comparison write(CodePage::ToAnsi, "GB18030", "UTF-8");
    Comparison read(CodePage::FromAnsi, "UTF-8", "GB18030");
    // Counts what ours writes. Of 65,536 BMP code points, 2,048 are skipped and 24 are refused, so
    // 63,464 are expected.
    int written = 0;
    // Every code point goes through both writers. Only what ours writes is read by both readers,
    // and reading it back must return the same text.
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue; // no UTF-8 form
        std::string text = utf8Of(cp), ansi, back;
        write.check(text);
        if (!CodePage::ToAnsi(text, ansi)) continue;
        ++written;
        read.check(ansi);
        if (!CodePage::FromAnsi(ansi, back) || back != text)
            ADD_FAILURE() << "U+" << std::hex << std::uint32_t(cp);
    }
    EXPECT_EQ(write.differences(), std::vector<std::string>{});
    EXPECT_EQ(read.differences(), std::vector<std::string>{});
    // Everything but the 24 private-use code points whose codes went to standard characters.
    EXPECT_EQ(written, 0x10000 - 0x800 - 24);
}

TEST(CodePageIconv, EveryOneTwoAndFourByteCodeReadsAsTheSystemReadsIt) {
    Comparison read(CodePage::FromAnsi, "UTF-8", "GB18030");
    // Every b0 is tried as a single byte, and second bytes are tried only after b0 >= 0x80. A
    // four-byte tail follows only when the second byte is an ASCII digit. Fourth bytes run 0x2F to
    // 0x3A, one past the digits on each side, so the edges are compared too. That gives 128 × 10 ×
    // 128 × 12 = 1,966,080 four-byte inputs.
    for (int b0 = 0; b0 <= 0xFF; ++b0) {
        read.check(std::string(1, char(b0)));
        for (int b1 = 0; b0 >= 0x80 && b1 <= 0xFF; ++b1) {
            read.check({char(b0), char(b1)});
            for (int b2 = 0x80; b1 >= 0x30 && b1 <= 0x39 && b2 <= 0xFF; ++b2)
                for (int b3 = 0x2F; b3 <= 0x3A; ++b3)
                    read.check({char(b0), char(b1), char(b2), char(b3)});
        }
    }
    EXPECT_EQ(read.differences(), std::vector<std::string>{});
}

TEST(CodePageIconv, ThePlanesBeyondTheBmpConvertAsTheSystemConvertsThem) {
    Comparison write(CodePage::ToAnsi, "GB18030", "UTF-8");
    Comparison read(CodePage::FromAnsi, "UTF-8", "GB18030");
    // The first and last plane code points and other fixed points come first. The loop then adds
    // every 997th code point from 0x10000, 1,052 more, ending at 0x10FD27.
    std::vector<char32_t> samples = {0x10000, 0x10FFFF, 0x20087, 0x20089, 0x200CC, 0x215D7, 0x2298F, 0x241FE};
    for (char32_t cp = 0x10000; cp <= 0x10FFFF; cp += 997)
        samples.push_back(cp);
    for (char32_t cp : samples) {
        std::string ansi;
        write.check(utf8Of(cp));
        // Every sample must be writable by ours; the assert ends the test at the first refusal,
        // since there would be nothing to read back.
        ASSERT_TRUE(CodePage::ToAnsi(utf8Of(cp), ansi));
        read.check(ansi);
    }
    EXPECT_EQ(write.differences(), std::vector<std::string>{});
    EXPECT_EQ(read.differences(), std::vector<std::string>{});
}

// Random strings drawn mostly from the bytes that matter to each decoder, so that most are
// nearly valid: lead bytes, trail bytes, digits, and some of anything.
std::string randomBytes(std::mt19937& random, const std::vector<std::pair<int, int>>& ranges) {
    // The length runs from 1 to 12. Each byte picks one range with equal odds, then a value inside
    // it, so a range listed twice is drawn twice as often. The list of ranges must not be empty.
    std::string bytes(std::uniform_int_distribution<int>(1, 12)(random), '\0');
    for (char& b : bytes) {
        auto [low, high] = ranges[std::uniform_int_distribution<std::size_t>(0, ranges.size() - 1)(random)];
        b = static_cast<char>(std::uniform_int_distribution<int>(low, high)(random));
    }
    return bytes;
}

TEST(CodePageIconv, RandomBytesConvertAsTheSystemConvertsThem) {
    // A fixed seed makes the 100,000 strings the same on every run. Read and write draws share one
    // generator, so their order matters when reproducing a reported input.
    std::mt19937 random(18030);
    Comparison read(CodePage::FromAnsi, "UTF-8", "GB18030");
    Comparison write(CodePage::ToAnsi, "GB18030", "UTF-8");
    for (int i = 0; i < 50000; ++i) {
        read.check(
            randomBytes(random, {{0x81, 0xFE}, {0x81, 0xFE}, {0x30, 0x39}, {0x40, 0xFE}, {0x00, 0xFF}}));
        // Lead bytes 0xC2–0xF4 plus two weights of continuation bytes 0x80–0xBF make many strings
        // nearly valid UTF-8.
        write.check(randomBytes(random, {{0xC2, 0xF4}, {0x80, 0xBF}, {0x80, 0xBF}, {0x00, 0xFF}}));
    }
    EXPECT_EQ(read.differences(), std::vector<std::string>{});
    EXPECT_EQ(write.differences(), std::vector<std::string>{});
}

} // namespace
} // namespace kestrin::file
