#pragma once

#include "engine/Sha256.h"
#include "platform/file/Status.h"
#include "platform/file/TempFile.h"

#include <cstdint>
#include <string>

namespace kestrin::engine {

// Writes a split's checksum file while its pieces are done. The lines go into a temporary file
// in the target folder that takes the file's name only once it is complete and flushed, so the
// name never holds a partial list; memory stays one small buffer whatever the number of pieces.
class ChecksumWriter {
  public:
    // Starts the file that is to become path. Failures name path.
    file::Status create(const std::string& path);
    // One line "HEX  NAME".
    file::Status add(const Sha256Digest& digest, const std::string& name);
    // Writes what is left, flushes the file, puts it in place of path in one step and flushes
    // the folder, so the file survives a power cut as soon as this returns.
    file::Status commit();

  private:
    file::Status writePending();

    file::TempFile mTemp;
    std::string mPath;
    std::string mPending;
    std::int64_t mWritten = 0;
};

} // namespace kestrin::engine
