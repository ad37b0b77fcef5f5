#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrin::file {

// The GB18030 code: ASCII in one byte, the two-byte codes of code page 936 and its extensions
// (a generated table), and four-byte codes for everything else: BMP code points in runs of
// consecutive codes, the supplementary planes in order from 0x90308130.
class Gb18030 {
  public:
    // Appends the bytes of code point cp; false when GB18030 has no code for it.
    static bool Append(char32_t cp, std::string& out);
    // Reads the character that starts at bytes[at] into cp and returns its length in bytes; 0
    // when the bytes there are not a complete GB18030 character.
    static std::size_t Read(std::string_view bytes, std::size_t at, char32_t& cp);
};

} // namespace kestrin::file
