#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrin::file {

// Strict UTF-8: the shortest form only, no surrogates, nothing beyond U+10FFFF.
class Utf8 {
  public:
    // Appends the UTF-8 bytes of code point cp, which must be a Unicode scalar value.
    static void Append(char32_t cp, std::string& out);
    // Reads the character that starts at text[at] into cp and returns its length in bytes; 0
    // when the bytes there are not a complete, valid UTF-8 character.
    static std::size_t Read(std::string_view text, std::size_t at, char32_t& cp);
    // The text in UTF-16; a byte that starts no valid character reads as U+FFFD.
    static std::u16string ToUtf16(std::string_view text);
};

} // namespace kestrin::file
