#pragma once

#include <string>

namespace kestrin::file {

// The program's 8-bit code page for names stored in files. GB18030 is byte for byte code
// page 936 for every character that code page holds, and encodes every other character too,
// so any name reads back exactly as it was written.
class CodePage {
  public:
    // UTF-8 text to GB18030 bytes; false when the text is not valid UTF-8.
    static bool ToAnsi(const std::string& utf8, std::string& out);
    // GB18030 bytes to UTF-8 text; false when the bytes are not valid GB18030.
    static bool FromAnsi(const std::string& bytes, std::string& out);
};

} // namespace kestrin::file
