/*
 * Converts names between UTF-8 and GB18030 one code point at a time, decoding with one encoding's
 * Read and appending with the other's Append. A zero length from Read marks invalid input.
 */
#include "platform/file/CodePage.h"

#include "platform/file/Gb18030.h"
#include "platform/file/Utf8.h"

namespace kestrin::file {

bool CodePage::ToAnsi(const std::string& utf8, std::string& out) {
    out.clear();
    char32_t cp = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = Utf8::Read(utf8, at, cp);
        // A character GB18030 cannot append fails the whole name, and out keeps only the part
        // converted so far.
        if (length == 0 || !Gb18030::Append(cp, out)) return false;
        at += length;
    }
    return true;
}

bool CodePage::FromAnsi(const std::string& bytes, std::string& out) {
    out.clear();
    char32_t cp = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = Gb18030::Read(bytes, at, cp);
        if (length == 0) return false;
        Utf8::Append(cp, out);
        at += length;
    }
    return true;
}

} // namespace kestrin::file
