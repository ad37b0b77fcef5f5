/*
 * Buffers checksum lines and writes them into a temporary file in the target's folder, at the
 * running offset mWritten, whenever 64 KiB have gathered. The calls go create, then add for each
 * line, then commit. create resets the buffer and the offset.
 */
#include "engine/ChecksumWriter.h"

#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "platform/file/FileSystem.h"

namespace kestrin::engine {

namespace {

constexpr std::size_t kWriteBlock = 64 * 1024;

} // namespace

file::Status ChecksumWriter::create(const std::string& path) {
    mPath = path;
    mPending.clear();
    mWritten = 0;
    return mTemp.create(FolderOf(path), path);
}

file::Status ChecksumWriter::add(const Sha256Digest& digest, const std::string& name) {
    mPending += ChecksumFile::Line(digest, name);
    return mPending.size() >= kWriteBlock ? writePending() : file::Status::Ok();
}

file::Status ChecksumWriter::writePending() {
    if (file::Status s = mTemp.file().writeAt(mPending.data(), mPending.size(), mWritten); !s.ok()) return s;
    mWritten += static_cast<std::int64_t>(mPending.size());
    mPending.clear();
    return file::Status::Ok();
}

file::Status ChecksumWriter::commit() {
    file::Status s = writePending();
    if (s.ok()) s = mTemp.syncAndCommit(mPath);
    else mTemp.discard();
    return s.ok() ? file::SyncFolder(FolderOf(mPath)) : s;
}

} // namespace kestrin::engine
