/*
 * Decides which names may go into an index file, and builds, parses and writes the file's single
 * line. NameFaultOf runs its tests in a fixed order, so the first fault found is the one reported.
 * BuildLine and Parse apply the same name test, which keeps what a split writes acceptable to a
 * merge. Parse splits at the first "?" and converts the name back from the code page. It then
 * undoes the weave and the key and passes the plain header to ParseIndexHeader, whose faults
 * faultOf maps one to one.
 */
#include "engine/IndexFile.h"

#include "engine/HeaderCodec.h"
#include "engine/Naming.h"
#include "platform/file/CodePage.h"
#include "platform/file/File.h"
#include "platform/file/FileSystem.h"
#include "platform/file/TempFile.h"

namespace kestrin::engine {

namespace {

// ASCII controls, DEL, and the C1 controls (U+0080..U+009F, C2 80..C2 9F in UTF-8).
bool hasControlCharacter(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // A C1 control's second UTF-8 byte is 0x80 to 0x9F, so this catches U+0080..U+009F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
    }
    return false;
}

// The characters Windows refuses in a file name besides "?" and the controls.
bool hasForbiddenCharacter(const std::string& name) {
    return name.find_first_of("\\/:*\"<>|") != std::string::npos;
}

// Windows opens a device instead of a file for these names in any folder, whatever follows the
// first "." and with spaces before it: CON, con.txt and "Nul .avi" alike.
bool isDeviceName(const std::string& name) {
    std::string stem = name.substr(0, name.find('.'));
    // For an all-space stem, find_last_not_of gives npos, and npos + 1 = 0 erases the whole stem.
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    // For "COM1" the prefix is "COM" and the number "1"; a stem of three characters or fewer
    // leaves the number empty, which matches nothing below.
    std::string prefix = stem.substr(0, 3), number = stem.size() > 3 ? stem.substr(3) : "";
    if (prefix != "COM" && prefix != "LPT") return false;
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "¹" || number == "²" ||
           number == "³";
}

IndexFault faultOf(HeaderFault fault) {
    switch (fault) {
    case HeaderFault::None:
        return IndexFault::None;
    case HeaderFault::BadUnit:
        return IndexFault::BadUnit;
    case HeaderFault::OutOfRange:
        return IndexFault::OutOfRange;
    case HeaderFault::Inconsistent:
        return IndexFault::Inconsistent;
    }
    // Reached only for a value outside the listed enumerators.
    return IndexFault::Inconsistent;
}

} // namespace

NameFault IndexFile::NameFaultOf(const std::string& name) {
    std::string bytes;
    // The unstorable tests come first, so a name holding both "?" and "*" reports Unstorable.
    if (name.empty() || name.find('?') != std::string::npos || hasControlCharacter(name) ||
        !file::CodePage::ToAnsi(name, bytes))
        return NameFault::Unstorable;
    if (hasForbiddenCharacter(name)) return NameFault::ForbiddenCharacter;
    if (isDeviceName(name)) return NameFault::DeviceName;
    if (name.back() == '.' || name.back() == ' ') return NameFault::TrailingDotOrSpace;
    return NameFault::None;
}

bool IndexFile::IsStorableName(const std::string& name) {
    return NameFaultOf(name) == NameFault::None;
}

bool IndexFile::IsPlainFileName(const std::string& name) {
    return IsStorableName(name);
}

bool IndexFile::BuildLine(const std::string& name, const std::string& plainHeader, std::string& line) {
    std::string nameBytes;
    // The name is converted again here because NameFaultOf does not hand out the bytes it
    // converted.
    if (!IsStorableName(name) || !file::CodePage::ToAnsi(name, nameBytes)) return false;
    line = nameBytes + "?" + ScrambleHeader(plainHeader) + "\r\n";
    return true;
}

IndexFault IndexFile::Parse(const std::string& bytes, std::int64_t chunkLimit, IndexContent& out) {
    // "?" is a single byte that no GB18030 sequence contains, so the bytes split there.
    std::size_t separator = bytes.find('?');
    if (separator == std::string::npos) return IndexFault::NoSeparator;
    std::string name;
    if (!file::CodePage::FromAnsi(bytes.substr(0, separator), name)) return IndexFault::BadNameBytes;
    if (!IsPlainFileName(name)) return IndexFault::UnsafeName;
    // The text is unwoven before the bytes are decoded.
    auto decoded = DecodeHeaderBytes(UnweaveText(bytes.substr(separator + 1)));
    if (!decoded) return IndexFault::BadHeaderBytes;
    IndexHeader header;
    if (IndexFault fault = faultOf(ParseIndexHeader(*decoded, chunkLimit, header)); fault != IndexFault::None)
        return fault;
    out = {name, header};
    return IndexFault::None;
}

file::Status IndexFile::Write(const std::string& path, const std::string& line) {
    file::TempFile temp;
    if (file::Status s = temp.create(FolderOf(path), path); !s.ok()) return s;
    file::Status s = temp.file().writeAt(line.data(), line.size(), 0);
    if (s.ok()) s = temp.syncAndCommit(path);
    else temp.discard();
    // A failed write or commit is reported under the target path rather than the temporary file's.
    if (!s.ok()) s.path = path;
    return s;
}

} // namespace kestrin::engine
