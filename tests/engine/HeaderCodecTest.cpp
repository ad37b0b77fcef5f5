#include "engine/HeaderCodec.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrin::engine {
namespace {

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The weave exactly as it is described: append one character, reverse everything.
std::string weaveStepByStep(const std::string& text) {
    std::string s;
    for (char c : text) {
        s += c;
        std::reverse(s.begin(), s.end());
    }
    return s;
}

TEST(ScrambleHeader, KnownHeadersGiveTheirBytes) {
    // Worked out independently of this code, byte by byte from the algorithm.
    EXPECT_EQ(ScrambleHeader("100k:5:512000"), fromHex("4740535b4446475e144a584658"));
    EXPECT_EQ(ScrambleHeader("100k:3:250000"), fromHex("47405f5b4446475e1448554458"));
    EXPECT_EQ(ScrambleHeader("0100k:5:512000"), fromHex("4158475d5159594446155e5f4247"));
    EXPECT_EQ(ScrambleHeader("400m:7:3000000000"), fromHex("57544740505b4446485e1a4c5a44584151"));
}

TEST(ScrambleHeader, WeavesAsAppendAndReverse) {
    for (std::string text : {"", "a", "ab", "abcde", "abcdef", "0123456789abcdefghijk"}) {
        std::string scrambled = ScrambleHeader(text);
        EXPECT_EQ(UnweaveText(weaveStepByStep(text)), text);
        EXPECT_EQ(DecodeHeaderBytes(UnweaveText(scrambled)), text) << text;
    }
    EXPECT_EQ(UnweaveText("ecabd"), "abcde");
    EXPECT_EQ(UnweaveText("fdbace"), "abcdef");
    EXPECT_EQ(weaveStepByStep("abcde"), "ecabd");
}

TEST(UnweaveText, DropsOnlyCrLfPairs) {
    // A scrambled text may hold NUL, a lone CR or a lone LF: they must come back unchanged.
    for (std::string header : {std::string("a\0b", 3), std::string("x\ry"), std::string("x\ny"),
                               std::string("\n\r"), std::string("\r")}) {
        std::string woven = weaveStepByStep(header);
        if (woven.find("\r\n") != std::string::npos) continue;
        EXPECT_EQ(UnweaveText(woven + "\r\n"), header);
    }
    EXPECT_EQ(UnweaveText(weaveStepByStep("abc") + "\r\n\r\n"), "abc");
}

TEST(DecodeHeaderBytes, RefusesBytesThatLeaveTheRange) {
    // Position 0 subtracts 5 after the key: 'q' XOR 'q' = 0, minus 5 is below 0.
    EXPECT_FALSE(DecodeHeaderBytes("q").has_value());
    // Positions 1 to 3 add 5: 0xFF XOR 'u' = 0x8A, plus 5 stays in range.
    EXPECT_TRUE(DecodeHeaderBytes("Z\xFF").has_value());
    EXPECT_EQ(DecodeHeaderBytes(""), "");
}

} // namespace
} // namespace kestrin::engine
