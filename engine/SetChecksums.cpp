/*
 * Loads a checksum file into digests for each piece and for the whole source. ChecksumFile::Read
 * hands each entry to take, which files it under a piece number or the source name and notes the
 * first problem. load then turns a read failure, a malformed line, a rejected entry or a file
 * listing nothing into the message the run is refused with.
 */
#include "engine/SetChecksums.h"

#include "engine/ChecksumFile.h"
#include "engine/Messages.h"
#include "engine/Naming.h"

namespace kestrin::engine {

std::optional<std::string> SetChecksums::load(const std::string& path, std::int64_t pieceCount,
                                              const std::string& sourceName) {
    mPieceCount = pieceCount;
    mSourceName = sourceName;
    // Every load starts over, so no entry from an earlier file carries into this one.
    mPieces.assign(static_cast<std::size_t>(pieceCount), Sha256Digest{});
    mListed.assign(static_cast<std::size_t>(pieceCount), false);
    mWhole.reset();
    std::optional<std::string> problem;
    bool listed = false;
    ChecksumFile::ReadResult read = ChecksumFile::Read(path, [&](std::int64_t, const ChecksumEntry& entry) {
        problem = take(path, entry.name, entry.digest);
        listed = true;
        return !problem;
    });
    if (!read.status.ok()) return messages::FileFailed(messages::Operation::Read, read.status);
    if (read.fault == ChecksumFault::LineTooLong) return messages::ChecksumLineTooLong(path, read.line);
    if (read.fault == ChecksumFault::NotAChecksumLine)
        return messages::ChecksumLineUnreadable(path, read.line);
    if (problem) return problem;
    if (!listed) return messages::ChecksumListsNothing(path);
    return std::nullopt;
}

// A piece's own name comes first: a source that was itself named like a piece is then checked
// through its pieces.
std::optional<std::string> SetChecksums::take(const std::string& path, const std::string& name,
                                              const Sha256Digest& digest) {
    // Example: with 3 pieces, a name numbered 2 fills slot 1, while one numbered 4 falls through
    // and must equal the source name.
    std::int64_t n = PieceNumberOf(name);
    if (n >= 1 && n <= mPieceCount) {
        auto k = static_cast<std::size_t>(n - 1);
        if (mListed[k]) return messages::ChecksumNamesTwice(path, name);
        mListed[k] = true;
        mPieces[k] = digest;
        return std::nullopt;
    }
    if (name != mSourceName) return messages::ChecksumNamesOtherFile(path, name);
    if (mWhole) return messages::ChecksumNamesTwice(path, name);
    mWhole = digest;
    return std::nullopt;
}

const Sha256Digest* SetChecksums::piece(std::int64_t k) const {
    auto i = static_cast<std::size_t>(k);
    // A null pointer means the file lists no digest for piece k; k must be below the piece count
    // given to load.
    return mListed[i] ? &mPieces[i] : nullptr;
}

} // namespace kestrin::engine
