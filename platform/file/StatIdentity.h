/*
 * Converts a stat result into a FileIdentity, sorting the mode into regular, folder or other and
 * copying device, inode, size and both timestamps.
 */
#pragma once

#include "platform/file/FileIdentity.h"

#include <sys/stat.h>

namespace kestrin::file {

// The identity that stat or fstat gave.
inline FileIdentity IdentityFromStat(const struct stat& st) {
    FileKind kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
    // Timestamps become single nanosecond counts: tv_sec 2 and tv_nsec 5 give 2000000005.
    auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true,
            kind == FileKind::Regular,
            kind,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            ns(st.st_mtim),
            ns(st.st_ctim)};
}

} // namespace kestrin::file
