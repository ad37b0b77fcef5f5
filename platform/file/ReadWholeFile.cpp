/*
 * Opens path, checks its length against maxBytes before reading, then fills out with one
 * positioned read of that length.
 */
#include "platform/file/FileSystem.h"

#include <cerrno>

namespace kestrin::file {

Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    File file;
    if (Status s = file.openRead(path); !s.ok()) return s;
    std::int64_t length = 0;
    if (Status s = file.length(length); !s.ok()) return s;
    // Checked before out is resized, so out never grows past maxBytes.
    if (static_cast<std::uint64_t>(length) > maxBytes) return Status::Fail(EFBIG, path);
    out.assign(static_cast<std::size_t>(length), '\0');
    if (Status s = file.readAt(out.data(), out.size(), 0); !s.ok()) return s;
    return file.close();
}

} // namespace kestrin::file
