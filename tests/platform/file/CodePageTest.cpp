/*
 * Checks CodePage::ToAnsi and CodePage::FromAnsi against fixed bytes. It covers names that
 * round-trip between UTF-8 and GB18030, a four-byte code whose character is written back as a
 * two-byte code, and inputs each direction must refuse. Each conversion returns false to refuse.
 */
#include "platform/file/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrin::file {
namespace {

TEST(CodePage, NamesRoundTripThroughGb18030) {
    struct Case {
        const char* utf8;
        const char* ansi;
    } cases[] = {
        {"movie.avi", "movie.avi"},
        {"电影.avi", "\xb5\xe7\xd3\xb0.avi"}, // code page 936 bytes
        {"€", "\xa2\xe3"},                    // GB18030, not 936's single 0x80
        {"😀", "\x94\x39\xfc\x36"},            // four bytes, beyond code page 936
        {"Ärger", "\x81\x30\x87\x32rger"},
        {"ḿ", "\xa8\xbc"},              // a two-byte code whose character moved out of the private use area
        {"\ue7c7", "\x81\x35\xf4\x37"}, // ... and the four-byte code that took that private use character
        {"𠂇", "\xfe\x51"},             // a two-byte code beyond the BMP
        {"\uffff", "\x84\x31\xa4\x39"}, // the last four-byte code of the BMP
        {"\U0010ffff", "\xe3\x32\x9a\x35"},
    };
    // Each case is written and compared byte for byte with its expected GB18030, then read back to
    // the original UTF-8. A refused write stops the test with the name in the message.
    for (const auto& c : cases) {
        std::string ansi, back;
        ASSERT_TRUE(CodePage::ToAnsi(c.utf8, ansi)) << c.utf8;
        EXPECT_EQ(ansi, c.ansi) << c.utf8;
        ASSERT_TRUE(CodePage::FromAnsi(ansi, back));
        EXPECT_EQ(back, c.utf8);
    }
    std::string out;
    // Both directions refuse by returning false: here on a byte that starts no UTF-8 character,
    // and on a lead byte with nothing after it.
    EXPECT_FALSE(CodePage::ToAnsi("bad\xff", out));
    EXPECT_FALSE(CodePage::FromAnsi("\x81", out));
}

// Reading is not the inverse of writing for every code. This four-byte form reads to the same
// character that ToAnsi writes as the two bytes FE 51.
TEST(CodePage, TheFourByteCodeOfATwoByteCharacterReadsButIsNeverWritten) {
    std::string utf8, ansi;
    ASSERT_TRUE(CodePage::FromAnsi("\x95\x32\x90\x31", utf8));
    EXPECT_EQ(utf8, "𠂇");
    ASSERT_TRUE(CodePage::ToAnsi(utf8, ansi));
    EXPECT_EQ(ansi, "\xfe\x51");
}

TEST(CodePage, RefusesWhatIsNotACharacterInEitherDirection) {
    struct Case {
        const char* bytes;
        const char* why;
    };
    Case badUtf8[] = {
        {"bad\xff", "no lead byte"},
        {"\x80", "a lone continuation byte"},
        {"\xc0\x80", "overlong"},
        {"\xe0\x80\x80", "overlong"},
        {"\xed\xa0\x80", "a surrogate"},
        {"\xf4\x90\x80\x80", "beyond U+10FFFF"},
        {"\xf8\x88\x80\x80\x80", "five bytes"},
        {"\xe2\x82", "cut short"},
        {"a\xe2\x82z", "cut short"},
        {"\xee\x9e\x8d", "U+E78D, whose code now stands for U+FE10"},
    };
    Case badGb18030[] = {
        {"\x80", "not a lead byte"},
        {"\xff", "not a lead byte"},
        {"a\x80z", "not a lead byte"},
        {"\x81", "cut short"},
        {"\x81\x30", "cut short"},
        {"\x81\x30\x81", "cut short"},
        {"\x81\x7f", "not a trail byte"},
        {"\x81\xff", "not a trail byte"},
        {"\x81\x30\x7f\x30", "not a third byte"},
        {"\x81\x30\x81\x3a", "not a fourth byte"},
        {"\x84\x31\xa5\x30", "between the BMP and the planes"},
        {"\x8f\x39\xfe\x39", "between the BMP and the planes"},
        {"\xe3\x32\x9a\x36", "beyond U+10FFFF"},
        {"\xfe\x39\xfe\x39", "beyond U+10FFFF"},
        {"\x82\x35\x90\x37", "its character moved to a two-byte code"},
        {"\x84\x31\x82\x36", "its character moved to a two-byte code"},
    };
    // One output string is reused for all cases, since only the refusal is checked; each case's
    // reason goes into the failure message.
    std::string out;
    for (const Case& c : badUtf8)
        EXPECT_FALSE(CodePage::ToAnsi(c.bytes, out)) << c.why;
    for (const Case& c : badGb18030)
        EXPECT_FALSE(CodePage::FromAnsi(c.bytes, out)) << c.why;
}

} // namespace
} // namespace kestrin::file
