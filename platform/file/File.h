#pragma once

#include "platform/file/FileIdentity.h"
#include "platform/file/Status.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrin::file {

// One open file descriptor and the path it was opened with. Reads and writes are positioned
// (they never move a shared offset), retried on EINTR and looped over short transfers.
class File {
  public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file for reading.
    Status openRead(const std::string& path);
    // Creates a file that must not exist yet (mode 0666 less the umask) and opens it for writing.
    Status createNew(const std::string& path);

    // Takes over a descriptor opened elsewhere; path names it in messages.
    void adopt(int fd, const std::string& path);

    bool isOpen() const { return mFd >= 0; }
    int fd() const { return mFd; }
    const std::string& path() const { return mPath; }

    Status length(std::int64_t& out) const;
    // Device, inode, length and times of the open file.
    Status identity(FileIdentity& out) const;
    // Reads exactly size bytes from offset; meeting the end of the file first is kShortFile.
    Status readAt(void* buffer, std::size_t size, std::int64_t offset) const;
    Status writeAt(const void* buffer, std::size_t size, std::int64_t offset) const;
    // Flushes the file's data and metadata to the disk.
    Status sync() const;
    // Closes the descriptor and reports what close reports; closing a closed file is a no-op.
    Status close();

  private:
    int mFd = -1;
    std::string mPath;
};

} // namespace kestrin::file
