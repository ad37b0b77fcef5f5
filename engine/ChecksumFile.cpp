/*
 * Reads and writes checksum lines of the form "HEX  NAME". Read opens the file and reads it in
 * blocks of at most 64 KiB, feeding each block to a LineSplitter. The splitter cuts lines at line
 * feeds and hands each one to a callback, which skips blank and "#" lines and parses the rest with
 * ParseLine. A fault from the callback, or a line that is too long, stops the loop, and lineNumber
 * then names that line. Writing goes the other way: Line joins HexOf's lowercase digits, two
 * spaces and the name.
 */
#include "engine/ChecksumFile.h"

#include "engine/Naming.h"
#include "platform/file/File.h"

#include <algorithm>

namespace kestrin::engine {

namespace {

// Two hex digits per digest byte; every offset ParseLine checks is derived from this.
constexpr std::size_t kHexDigits = 64;
constexpr std::size_t kReadBlock = 64 * 1024;

// Accepts either case, though HexOf writes lowercase; -1 marks a non-digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// hex must hold two characters for each byte of out, and the first of each pair is the high
// nibble, so "a3" gives 10*16+3 = 163. When false is returned, out may be partly overwritten.
bool parseHex(std::string_view hex, Sha256Digest& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        int high = hexValue(hex[2 * i]), low = hexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// The name of an escaped line: "\\" stands for a backslash and "\n" for a line feed.
bool unescape(std::string_view escaped, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out += escaped[i];
            continue;
        }
        if (++i == escaped.size()) return false;
        if (escaped[i] == '\\')
            out += '\\';
        else if (escaped[i] == 'n')
            out += '\n';
        else
            return false;
    }
    return true;
}

// Collects the lines of a file that arrives in blocks and hands each over, whole.
class LineSplitter {
  public:
    using LineFunction = std::function<ChecksumFault(std::int64_t number, std::string_view line)>;
    explicit LineSplitter(LineFunction onLine) : mOnLine(std::move(onLine)) {}

    // Whatever onLine answers other than None, or LineTooLong.
    ChecksumFault add(std::string_view block) {
        for (char c : block) {
            if (c == '\n') {
                if (ChecksumFault fault = endLine(); fault != ChecksumFault::None) return fault;
            } else if (mLine.size() >= ChecksumFile::kMaxLine) {
                return ChecksumFault::LineTooLong;
            } else {
                mLine += c;
            }
        }
        return ChecksumFault::None;
    }
    // A last line without a line feed is still handed over; an empty remainder adds nothing.
    ChecksumFault finish() { return mLine.empty() ? ChecksumFault::None : endLine(); }
    // The line being collected, or the one whose fault was answered.
    std::int64_t lineNumber() const { return mNumber + 1; }

  private:
    ChecksumFault endLine() {
        ChecksumFault fault = mOnLine(mNumber + 1, mLine);
        // The count moves past accepted lines only, so after a fault lineNumber names the line
        // that faulted.
        if (fault == ChecksumFault::None) ++mNumber;
        mLine.clear();
        return fault;
    }

    LineFunction mOnLine;
    std::string mLine;
    std::int64_t mNumber = 0;
};

} // namespace

std::string ChecksumFile::PathFor(const std::string& indexPath) {
    return FolderOf(indexPath) + SplitSourceName(indexPath).base + ".sha256";
}

std::string ChecksumFile::HexOf(const Sha256Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::string ChecksumFile::Line(const Sha256Digest& digest, const std::string& name) {
    return HexOf(digest) + "  " + name + "\n";
}

bool ChecksumFile::ParseLine(std::string_view line, ChecksumEntry& out) {
    // The CR goes before the escape and length tests, so CR LF files parse like LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bool escaped = !line.empty() && line.front() == '\\';
    if (escaped) line.remove_prefix(1);
    // At least 67 characters: 64 digits, the two separator characters and a name of one character
    // or more.
    if (line.size() < kHexDigits + 3 || line[kHexDigits] != ' ') return false;
    if (line[kHexDigits + 1] != ' ' && line[kHexDigits + 1] != '*') return false;
    if (!parseHex(line.substr(0, kHexDigits), out.digest)) return false;
    std::string_view name = line.substr(kHexDigits + 2);
    if (escaped) return unescape(name, out.name);
    out.name.assign(name);
    return true;
}

ChecksumFile::ReadResult ChecksumFile::Read(const std::string& path, const EntryFunction& onEntry) {
    ReadResult result;
    file::File in;
    std::int64_t length = 0;
    if (result.status = in.openRead(path); !result.status.ok()) return result;
    if (result.status = in.length(length); !result.status.ok()) return result;
    ChecksumEntry entry;
    bool stopped = false;
    LineSplitter lines([&](std::int64_t number, std::string_view line) {
        // The CR is dropped here only to test for blank and comment lines; ParseLine gets the
        // whole line and drops the CR itself.
        std::string_view text = line.substr(0, line.size() - (!line.empty() && line.back() == '\r'));
        // Once onEntry has answered false, later lines in the same block are still split but are
        // neither parsed nor passed on.
        if (stopped || text.empty() || text.front() == '#') return ChecksumFault::None;
        if (!ParseLine(line, entry)) return ChecksumFault::NotAChecksumLine;
        stopped = !onEntry(number, entry);
        return ChecksumFault::None;
    });
    std::string block;
    for (std::int64_t offset = 0; offset < length && !stopped; offset += std::int64_t(block.size())) {
        block.resize(static_cast<std::size_t>(std::min<std::int64_t>(length - offset, kReadBlock)));
        if (result.status = in.readAt(block.data(), block.size(), offset); !result.status.ok()) return result;
        result.fault = lines.add(block);
        // This clears a fault raised within the same block by a line after the stop, such as
        // LineTooLong.
        if (stopped) result.fault = ChecksumFault::None; // nothing after the last line wanted counts
        if (result.fault != ChecksumFault::None) break;
    }
    // finish is skipped after a stop or a fault, so an unterminated tail is parsed only when the
    // whole file was read.
    if (result.fault == ChecksumFault::None && !stopped) result.fault = lines.finish();
    if (result.fault != ChecksumFault::None) result.line = lines.lineNumber();
    return result;
}

} // namespace kestrin::engine
