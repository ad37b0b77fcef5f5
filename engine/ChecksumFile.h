#pragma once

#include "engine/Sha256.h"
#include "platform/file/Status.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kestrin::engine {

// One line of a checksum file: a file's name and its SHA-256.
struct ChecksumEntry {
    Sha256Digest digest{};
    std::string name;
};

// Why a checksum file cannot be read as one.
enum class ChecksumFault { None, LineTooLong, NotAChecksumLine };

// The checksum file NAME.sha256 beside a split index file NAME.hpe: a line "HEX  NAME" for every
// piece and one for the whole source, in the format sha256sum writes and `sha256sum -c` reads,
// so that the set can be checked with the system's own tools too.
class ChecksumFile {
  public:
    // Longer lines hold no name a file system takes: the file is not a checksum file.
    static constexpr std::size_t kMaxLine = 8192;

    // NAME.sha256 in the folder of the index file NAME.hpe.
    static std::string PathFor(const std::string& indexPath);
    // "HEX  NAME" and a line feed.
    static std::string Line(const Sha256Digest& digest, const std::string& name);
    static std::string HexOf(const Sha256Digest& digest);
    // One line without its line feed, as sha256sum writes it: 64 hex digits, a space, a space
    // or "*", the name; a name with a backslash or a line feed in it has "\" before the line and
    // "\\" or "\n" in the name. A CR before the line feed is taken as part of the line end.
    static bool ParseLine(std::string_view line, ChecksumEntry& out);

    // Hands every checksum line of the file at path, with its line number, to onEntry until it
    // answers false; empty lines and "#" comments are passed over. Reads line by line: memory
    // stays the same whatever the file's size. A line that is no checksum line stops the
    // reading with its fault and number; a file that cannot be read gives its Status.
    using EntryFunction = std::function<bool(std::int64_t lineNumber, const ChecksumEntry& entry)>;
    struct ReadResult {
        file::Status status;
        ChecksumFault fault = ChecksumFault::None;
        std::int64_t line = 0;
    };
    static ReadResult Read(const std::string& path, const EntryFunction& onEntry);
};

} // namespace kestrin::engine
