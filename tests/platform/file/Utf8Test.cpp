#include "platform/file/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrin::file::Utf8;

// UTF-16 of UTF-8 text, as keystrokes and typed text reach the host: characters beyond the
// basic plane become surrogate pairs, and each byte that starts no valid character one U+FFFD.
TEST(Utf8, ToUtf16) {
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"empty", "", u""},
        {"ascii", "{TAB}a1", u"{TAB}a1"},
        {"chinese", "分割文件", u"分割文件"},
        {"astral", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"cut short at the end", "a\xE5\x88", u"a\uFFFD\uFFFD"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::ToUtf16(c.utf8), c.utf16) << c.name;
}

} // namespace
