#pragma once

#include <cstdint>

namespace kestrin::file {

// What a path names, as far as a message to the user needs to tell.
enum class FileKind {
    Missing,    // nothing at that name
    BrokenLink, // a symbolic link to nothing
    Regular,
    Folder,
    Other, // a device, a pipe or a socket
};

// Which file a path names: device and inode, with its kind, length and times. Two paths with
// equal identities are one file (hard links included). A missing file has no identity.
struct FileIdentity {
    bool exists = false;
    bool regular = false;
    FileKind kind = FileKind::Missing;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // last change of the contents
    std::int64_t changedNs = 0;  // last change of the contents or the file's own attributes

    bool sameFileAs(const FileIdentity& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
    // The same file, and nothing has written to it or truncated it since earlier was taken.
    bool unchangedSince(const FileIdentity& earlier) const {
        return sameFileAs(earlier) && size == earlier.size && modifiedNs == earlier.modifiedNs &&
               changedNs == earlier.changedNs;
    }
};

} // namespace kestrin::file
