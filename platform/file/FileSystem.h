#pragma once

#include "platform/file/File.h"
#include "platform/file/FileIdentity.h"
#include "platform/file/Status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrin::file {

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
// The names in folder (without "." and "..").
Status ListFolder(const std::string& folder, std::vector<std::string>& names);
// How many more files this process may open before it reaches its limit.
std::size_t SpareDescriptors();
// The kind of file at path, following symbolic links; a link to nothing is BrokenLink.
FileKind KindOf(const std::string& path);
// Whether the file system of folder accepts a file name (UTF-8) of name's length: Linux counts
// a name's bytes, Windows its UTF-16 units.
bool NameFits(const std::string& folder, const std::string& name);
// Flushes everything written to the file system that holds folder.
Status SyncFileSystemOf(const std::string& folder);
// Reads a whole file that holds at most maxBytes; a larger file gives EFBIG.
Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out);

} // namespace kestrin::file
