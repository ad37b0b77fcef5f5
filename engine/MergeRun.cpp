/*
 * Carries out one merge as a fixed sequence of stages; each stage returns a finished RunResult to
 * stop the run, or nothing to go on. run checks the inputs, reads the index through SetCheck,
 * locks the target and index folders, and checks pieces, overlaps and checksums before anything is
 * written. Each piece is then copied chunk by chunk through ChunkMover to its place in a TempFile.
 * commit flushes that file and puts it at the final path. mFolder and mOutputPath are set by the
 * early stages and read by every later one.
 */
#include "engine/MergeRun.h"

#include "engine/Naming.h"
#include "engine/YieldingWait.h"
#include "platform/file/FileSystem.h"

#include <cerrno>

namespace kestrin::engine {

using messages::Operation;

RunResult Merge(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options) {
    return MergeRun(inputs, callbacks, options).run();
}

MergeRun::MergeRun(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options)
    : mInputs(inputs), mOptions(options), mReporter(callbacks), mMover(mReporter, options),
      mSet(mReporter, options) {}

RunResult MergeRun::run() {
    if (auto stop = check()) return *stop;
    if (auto stop = readIndex()) return *stop;
    // The folder to lock for reading is known only once SetCheck has read the index, so the lock
    // comes after readIndex.
    if (auto busy = mFolders.take(mFolder, mSet.folderToLock())) return mReporter.refuse(*busy);
    if (auto stop = mSet.checkPieces()) return *stop;
    if (auto stop = checkNothingOverwritesPieces()) return *stop;
    if (auto stop = mSet.checkChecksums(false)) return *stop;
    std::optional<RunResult> stop = join();
    if (!stop) stop = commit();
    // Reached after every join or commit outcome, so a temporary file left by a failed or stopped
    // copy is discarded before the result is returned.
    mTemp.discard();
    return stop ? *stop : mReporter.end(RunOutcome::Completed, messages::kMergeDone);
}

std::optional<RunResult> MergeRun::check() {
    // Without a file callback the run ends at once with a default RunResult and reports nothing.
    if (!mInputs.GetFile) return RunResult{};
    if (!NamesAFile(mInputs.txtPsd)) return mReporter.refuse(messages::kNoMergeIndex);
    if (TrimTrailingBlanks(mInputs.Text1).empty()) return mReporter.refuse(messages::kNoTargetFolder);
    if (auto problem = TakeTargetFolder(mInputs.Text1, mFolder)) return mReporter.refuse(*problem);
    return std::nullopt;
}

std::optional<RunResult> MergeRun::readIndex() {
    if (auto stop = mSet.readIndex(mInputs.txtPsd)) return stop;
    // TakeTargetFolder has already given mFolder a trailing separator, so the name is appended
    // directly.
    mOutputPath = mFolder + mSet.index().name;
    // A name the target's file system cannot hold is refused now, not after the whole copy.
    if (!file::NameFits(mFolder, mSet.index().name))
        return mReporter.refuse(messages::NameTooLong(mOutputPath));
    return std::nullopt;
}

std::optional<RunResult> MergeRun::checkNothingOverwritesPieces() {
    file::FileIdentity output = file::IdentityOf(mOutputPath, false);
    // Comparing file identities rather than path strings catches an output that is the index or
    // checksum file reached under another path.
    for (const std::string& path : {mInputs.txtPsd, mSet.checksumPath()}) {
        if (output.sameFileAs(file::IdentityOf(path, true)))
            return mReporter.refuse(messages::WouldOverwriteSplitFile(path));
    }
    for (std::int64_t k = 0; k < mSet.plan().pieceCount(); ++k) {
        if (output.sameFileAs(mSet.piece(k)))
            return mReporter.refuse(messages::WouldOverwriteSplitFile(mSet.piecePath(k)));
    }
    // An existing folder at the output path would make the final replace fail only after the whole
    // copy, so it is refused here with EISDIR.
    if (file::IsFolder(mOutputPath))
        return mReporter.refuse(
            messages::FileFailed(Operation::Create, file::Status::Fail(EISDIR, mOutputPath)));
    return std::nullopt;
}

std::optional<RunResult> MergeRun::join() {
    if (file::Status s = mTemp.create(mFolder, mOutputPath); !s.ok())
        return fail(Operation::Create, file::Status::Fail(s.error, mOutputPath));
    std::int64_t copied = 0;
    // Pieces are joined in order; copied carries the running byte total across all pieces and
    // chunks.
    for (std::int64_t k = 0; k < mSet.plan().pieceCount(); ++k) {
        if (auto stop = joinPiece(k, copied)) return stop;
    }
    return std::nullopt;
}

std::optional<RunResult> MergeRun::joinPiece(std::int64_t k, std::int64_t& copied) {
    file::File piece;
    if (file::Status s = piece.openRead(mSet.piecePath(k)); !s.ok()) return fail(Operation::Open, s);
    if (auto stop = checkPieceUnchanged(piece, k)) return stop;
    for (std::int64_t j = 0; j < mSet.plan().chunksOfPiece(k); ++j) {
        if (auto stop = joinChunk(piece, k, j, copied)) return stop;
    }
    // Checked again after the last chunk, so a piece written to during its copy fails the run even
    // though every read succeeded.
    return checkPieceUnchanged(piece, k);
}

// The piece opened is the file that was checked, and nothing has written to it since.
std::optional<RunResult> MergeRun::checkPieceUnchanged(const file::File& piece, std::int64_t k) {
    file::FileIdentity now;
    if (file::Status s = piece.identity(now); !s.ok()) return fail(Operation::Read, s);
    if (!now.unchangedSince(mSet.piece(k)))
        return mReporter.end(RunOutcome::Failed, messages::PieceChanged(mSet.piecePath(k)));
    return std::nullopt;
}

std::optional<RunResult> MergeRun::joinChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                             std::int64_t& copied) {
    // Example: with 10 MiB pieces and a 4 MiB chunkLimit, chunk j=1 of piece k=2 is read at 4 MiB
    // into the piece. It is written at 2×10+4 = 24 MiB in the output, its place in the source.
    return mMover.move(piece, j * mSet.plan().chunkLimit(), mTemp.file(),
                       k * mSet.plan().pieceSize() + j * mSet.plan().chunkLimit(),
                       mSet.plan().chunkLength(k, j), copied, messages::PieceChanged(piece.path()));
}

std::optional<RunResult> MergeRun::commit() {
    // The flush of a large output to a slow disk takes long: the front end keeps running.
    file::Status flushed;
    // If keepGoing turns false the wait is abandoned and the run ends Stopped with an empty
    // message; run then discards the temporary file.
    if (!CallYielding([&] { flushed = mTemp.file().sync(); }, [this] { return mReporter.keepGoing(); }))
        return mReporter.end(RunOutcome::Stopped, "");
    if (!flushed.ok()) return fail(Operation::Flush, flushed);
    if (file::Status s = mTemp.commit(mOutputPath); !s.ok()) return fail(Operation::Replace, s);
    // The folder is flushed after the replace so that the new name, not only the file's bytes,
    // reaches the disk.
    if (file::Status s = file::SyncFolder(mFolder); !s.ok()) return fail(Operation::Flush, s);
    return std::nullopt;
}

RunResult MergeRun::fail(Operation operation, const file::Status& status) {
    return mReporter.end(RunOutcome::Failed, messages::FileFailed(operation, status));
}

} // namespace kestrin::engine
