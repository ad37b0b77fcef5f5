#include "platform/file/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace kestrin::file {

namespace {

bool convert(const char* to, const char* from, const std::string& in, std::string& out) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    char* inAt = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char chunk[1024];
    bool ok = true;
    // The final call with no input flushes any pending shift state.
    for (bool flushing = false;;) {
        char* outAt = chunk;
        std::size_t outLeft = sizeof chunk;
        std::size_t r = flushing ? ::iconv(cd, nullptr, nullptr, &outAt, &outLeft)
                                 : ::iconv(cd, &inAt, &inLeft, &outAt, &outLeft);
        out.append(chunk, static_cast<std::size_t>(outAt - chunk));
        if (r == static_cast<std::size_t>(-1) && errno == E2BIG) continue;
        if (r == static_cast<std::size_t>(-1)) {
            ok = false;
            break;
        }
        if (flushing) break;
        flushing = true;
    }
    ::iconv_close(cd);
    return ok;
}

} // namespace

bool CodePage::ToAnsi(const std::string& utf8, std::string& out) {
    return convert("GB18030", "UTF-8", utf8, out);
}

bool CodePage::FromAnsi(const std::string& bytes, std::string& out) {
    return convert("UTF-8", "GB18030", bytes, out);
}

} // namespace kestrin::file
