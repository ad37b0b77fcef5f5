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

// Why a name cannot stand in a split index file.
enum class NameFault {
    None,
    Unstorable,         // empty, "?", a control character, or no GB18030 form
    ForbiddenCharacter, // \ / : * " < > |, which make a path or a stream on one system or the other
    DeviceName,         // CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without an extension
    TrailingDotOrSpace  // Windows drops them, so the file would get another name (. and .. too)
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

    // What keeps a name out of an index. A name an index carries must read back exactly and be
    // a plain file name on Linux and on Windows alike, so that a set split on one system merges on
    // the other and no index makes a merge write outside its target folder.
    static NameFault NameFaultOf(const std::string& name);
    // A name a split may write into an index: NameFaultOf gives None.
    static bool IsStorableName(const std::string& name);
    // A name a merge may create in its target folder. The same test as IsStorableName, so that
    // every index a split writes is one a merge accepts.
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
