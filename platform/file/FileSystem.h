#pragma once

#include "platform/file/File.h"
#include "platform/file/Status.h"

#include <cstdint>
#include <string>

namespace kestrin::file {

// Which file a path names: device and inode, with its kind and length. Two paths with equal
// identities are one file (hard links included). A missing file has no identity.
struct FileIdentity {
    bool exists = false;
    bool regular = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;

    bool sameFileAs(const FileIdentity& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};

// True when path names a regular file (symbolic links followed).
bool IsRegularFile(const std::string& path);
// True when path names a folder (symbolic links followed).
bool IsFolder(const std::string& path);
// The identity of the file path follows to (followLinks) or of the path's own entry.
FileIdentity IdentityOf(const std::string& path, bool followLinks);
// Deletes a file; a file that is already missing is success.
Status RemoveFile(const std::string& path);
// Renames from over to in one step: to is either the old file or the new one, never missing.
Status ReplaceFile(const std::string& from, const std::string& to);
// Flushes a folder's entries (new, renamed and removed names) to the disk.
Status SyncFolder(const std::string& path);
// Creates a new, empty file with a name of its own in folder (which ends with a separator),
// for output that is renamed over its final name once complete.
Status CreateTempFile(const std::string& folder, File& file);
// Reads a whole file that holds at most maxBytes; a larger file gives EFBIG.
Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out);

} // namespace kestrin::file
