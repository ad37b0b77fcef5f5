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
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
    }
    return false;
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
    return IndexFault::Inconsistent;
}

} // namespace

bool IndexFile::IsStorableName(const std::string& name) {
    std::string bytes;
    return !name.empty() && name.find('?') == std::string::npos && !hasControlCharacter(name) &&
           file::CodePage::ToAnsi(name, bytes);
}

bool IndexFile::IsPlainFileName(const std::string& name) {
    return IsStorableName(name) && name != "." && name != ".." &&
           name.find(kPathSeparator) == std::string::npos;
}

bool IndexFile::BuildLine(const std::string& name, const std::string& plainHeader, std::string& line) {
    std::string nameBytes;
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
    if (file::Status s = temp.create(FolderOf(path)); !s.ok()) return file::Status::Fail(s.error, path);
    file::Status s = temp.file().writeAt(line.data(), line.size(), 0);
    if (s.ok()) s = temp.file().sync();
    if (s.ok()) s = temp.commit(path);
    if (!s.ok()) {
        temp.discard();
        s.path = path;
    }
    return s;
}

} // namespace kestrin::engine
