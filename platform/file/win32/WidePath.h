#pragma once

#include <string>

namespace kestrin::file::win32 {

// UTF-8 inside the program, UTF-16 at the system. Text that is not valid gives "".
std::wstring Utf16Of(const std::string& utf8);
std::string Utf8Of(const std::wstring& utf16);

// A path for the system's wide-character calls: UTF-16, "/" read as "\", made absolute and
// given the \\?\ prefix, so that a path longer than MAX_PATH (260) works too.
std::wstring WidePath(const std::string& utf8);

} // namespace kestrin::file::win32
