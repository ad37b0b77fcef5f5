#pragma once

#include "engine/IndexHeader.h"
#include "platform/file/Status.h"

#include <cstdint>
#include <string>

namespace kestrin::engine {

// Why the bytes of a split index file cannot be used.
enum class IndexFault {
    None,
    NoSeparator,
    BadNameBytes,
    UnsafeName,
    BadHeaderBytes,
    BadUnit,
    OutOfRange,
    Inconsistent
};

// What a valid split index file says.
struct IndexContent {
    std::string name; // the source file's name, UTF-8
    IndexHeader header;
};

// The split index file: one line of the source's name in GB18030, "?", the scrambled header
// and CR LF.
class IndexFile {
  public:
    // An index file larger than this is not one: a name and three numbers.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // A name that the index line can carry and give back: no "?" and no control character.
    static bool IsStorableName(const std::string& name);
    // A name a merge may create in its target folder: a plain file name, not a path.
    static bool IsPlainFileName(const std::string& name);

    // The bytes of the index line; false when the name cannot be stored.
    static bool BuildLine(const std::string& name, const std::string& plainHeader, std::string& line);
    // Reads the bytes of an index file: the name before the first "?", the header after it.
    static IndexFault Parse(const std::string& bytes, std::int64_t chunkLimit, IndexContent& out);
    // Writes the index line to path through a temporary file that is flushed and renamed over
    // path, so that path holds either the old file or the complete new one.
    static file::Status Write(const std::string& path, const std::string& line);
};

} // namespace kestrin::engine
