/*
 * Checks a split set in steps that must run in order. readIndex decodes the index and builds the
 * plan that sizes the pieces. checkPieces records each piece's identity and refuses a missing, odd
 * or wrongly sized piece. checkChecksums rereads every piece through one SetHasher and compares
 * the digests with those in the checksum file. The identities that checkPieces recorded let
 * hashing notice a piece that changed after it was checked, and every failure goes out through the
 * shared RunReporter.
 */
#include "engine/SetCheck.h"

#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "platform/file/File.h"
#include "platform/file/FileSystem.h"

#include <algorithm>

namespace kestrin::engine {

using messages::Operation;

SetCheck::SetCheck(RunReporter& reporter, const RunOptions& options)
    : mReporter(reporter), mOptions(options) {}

std::optional<RunResult> SetCheck::readIndex(const std::string& indexPath) {
    mIndexPath = indexPath;
    std::string bytes;
    if (file::Status s = file::ReadWholeFile(indexPath, IndexFile::kMaxBytes, bytes); !s.ok())
        return fail(Operation::Read, s);
    if (IndexFault fault = IndexFile::Parse(bytes, mOptions.chunkLimit, mIndex); fault != IndexFault::None)
        return mReporter.refuse(messages::InvalidIndex(indexPath, fault));
    mPlan.emplace(mIndex.header.sourceLength, mIndex.header.pieceSize, mOptions.chunkLimit);
    // mPlan lives as long as this object, so the pointer the reporter keeps stays valid while the
    // checker does.
    mReporter.setPlan(&*mPlan);
    mPieceFolder = FolderOf(indexPath);
    mChecksumPath = ChecksumFile::PathFor(indexPath);
    return std::nullopt;
}

std::optional<RunResult> SetCheck::checkPieces() {
    // Cleared so that piece(k) matches piece number k when the check runs again; pieces are pushed
    // in order, 0 up to the count.
    mPieces.clear();
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (auto stop = checkPiece(k)) return stop;
    }
    return std::nullopt;
}

std::optional<RunResult> SetCheck::checkPiece(std::int64_t k) {
    const std::string path = piecePath(k);
    file::FileIdentity piece = file::IdentityOf(path, true);
    // When the identity finds nothing at the path, KindOf tells a missing name from a broken link
    // or some other kind.
    switch (piece.exists ? piece.kind : file::KindOf(path)) {
    case file::FileKind::Regular:
        break;
    case file::FileKind::Missing:
        return mReporter.refuse(messages::PieceMissing(path));
    case file::FileKind::BrokenLink:
        return mReporter.refuse(messages::PieceLinkBroken(path));
    default:
        return mReporter.refuse(messages::PieceNotAFile(path));
    }
    // Lengths must match exactly, so together the pieces hold the source length that the index
    // gives.
    if (piece.size != mPlan->pieceLength(k))
        return mReporter.refuse(messages::PieceWrongLength(path, piece.size, mPlan->pieceLength(k)));
    mPieces.push_back(piece);
    return std::nullopt;
}

std::optional<RunResult> SetCheck::checkChecksums(bool reportProgress) {
    // Reset first, so a failed or skipped check never leaves checksummed true from an earlier
    // call.
    mChecksummed = false;
    mReportProgress = reportProgress;
    // No checksum file, no checksums: the set is checked as one split without --checksum. A
    // pipe or a folder of that name is not read (a pipe would wait for a writer for ever).
    file::FileKind kind = file::KindOf(mChecksumPath);
    if (kind == file::FileKind::Missing) return std::nullopt;
    if (kind != file::FileKind::Regular) return mReporter.refuse(messages::ChecksumNotAFile(mChecksumPath));
    SetChecksums sums;
    if (auto problem = sums.load(mChecksumPath, mPlan->pieceCount(), mIndex.name))
        return mReporter.refuse(*problem);
    // One hasher spans all pieces in order, so besides each piece's digest it yields the whole
    // source's digest; hashed counts bytes across all pieces for progress.
    SetHasher hasher(mOptions.bufferSize);
    std::int64_t hashed = 0;
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (auto stop = hashPiece(k, sums, hasher, hashed)) return stop;
    }
    // The whole is compared only when the file lists it, and only after every piece has passed.
    if (sums.whole() && hasher.finishWhole() != *sums.whole())
        return found(messages::WholeDamaged(mIndex.name, mChecksumPath));
    mChecksummed = true;
    return std::nullopt;
}

std::optional<RunResult> SetCheck::hashPiece(std::int64_t k, const SetChecksums& sums, SetHasher& hasher,
                                             std::int64_t& hashed) {
    file::File in;
    if (file::Status s = in.openRead(piecePath(k)); !s.ok()) return fail(Operation::Open, s);
    if (auto stop = hashSteps(in, mPlan->pieceLength(k), hasher, hashed)) return stop;
    // The bytes hashed are those of the piece that was checked, and nothing wrote to it meanwhile.
    file::FileIdentity now;
    if (file::Status s = in.identity(now); !s.ok()) return fail(Operation::Read, s);
    // Compared with the identity that checkPieces recorded, so a piece rewritten between the two
    // checks is reported instead of its digest being trusted.
    if (!now.unchangedSince(piece(k))) return found(messages::PieceChangedWhileChecked(in.path()));
    Sha256Digest digest = hasher.finishPiece();
    // A piece the file does not list is still hashed, which feeds the whole and resets the piece
    // digest, but it has nothing to match.
    if (const Sha256Digest* listed = sums.piece(k); listed && *listed != digest)
        return found(messages::PieceDamaged(in.path(), mChecksumPath));
    return std::nullopt;
}

std::optional<RunResult> SetCheck::hashSteps(const file::File& piece, std::int64_t length, SetHasher& hasher,
                                             std::int64_t& hashed) {
    for (std::int64_t at = 0; at < length;) {
        // The max with 1 keeps a zero yieldBytes from looping for ever; for example, a 150 MB
        // piece with 64 MB steps is read as 64, 64 and 22 MB.
        std::int64_t step = std::min(length - at, std::max<std::int64_t>(mOptions.yieldBytes, 1));
        file::Status s = hasher.addFrom(piece, at, step);
        // A short read means the piece shrank after checkPieces measured it, so it is reported as
        // changed, not as a read error.
        if (s.error == file::Status::kShortFile)
            return found(messages::PieceChangedWhileChecked(piece.path()));
        if (!s.ok()) return fail(Operation::Read, s);
        at += step;
        hashed += step;
        // Stop is asked after each step, so at most one step is hashed after the front end wants
        // to stop.
        if (!mReporter.keepGoing()) return mReporter.end(RunOutcome::Stopped, "");
        if (mReportProgress) mReporter.partDone(hashed);
    }
    return std::nullopt;
}

RunResult SetCheck::fail(Operation operation, const file::Status& status) {
    return mReporter.end(RunOutcome::Failed, messages::FileFailed(operation, status));
}

RunResult SetCheck::found(const std::string& text) {
    // Once progress has been shown, end also puts the bar back to 0; otherwise refuse sends only
    // the message.
    if (mReportProgress) return mReporter.end(RunOutcome::Refused, text);
    return mReporter.refuse(text);
}

std::string SetCheck::piecePath(std::int64_t k) const {
    // Piece names are numbered from 1, while k is 0-based.
    return mPieceFolder + PieceFileName(k + 1);
}

} // namespace kestrin::engine
