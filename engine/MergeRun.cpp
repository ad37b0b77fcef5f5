#include "engine/MergeRun.h"

#include "engine/Naming.h"
#include "platform/file/FileSystem.h"

#include <cerrno>

namespace kestrin::engine {

using messages::Operation;

RunResult Merge(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options) {
    return MergeRun(inputs, callbacks, options).run();
}

MergeRun::MergeRun(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options)
    : mInputs(inputs), mOptions(options), mReporter(callbacks), mMover(mReporter, options) {}

RunResult MergeRun::run() {
    if (auto stop = check()) return *stop;
    if (auto stop = readIndex()) return *stop;
    if (auto stop = checkPieces()) return *stop;
    if (auto stop = checkNothingOverwritesPieces()) return *stop;
    std::optional<RunResult> stop = join();
    if (!stop) stop = commit();
    if (mTemp.isOpen() || !mTemp.path().empty()) {
        mTemp.close();
        file::RemoveFile(mTemp.path());
    }
    return stop ? *stop : mReporter.end(RunOutcome::Completed, messages::kMergeDone);
}

std::optional<RunResult> MergeRun::check() {
    if (!mInputs.GetFile) return RunResult{};
    if (TrimTrailingBlanks(mInputs.txtPsd).empty() || !file::IsRegularFile(mInputs.txtPsd))
        return mReporter.refuse(messages::kNoMergeIndex);
    if (TrimTrailingBlanks(mInputs.Text1).empty()) return mReporter.refuse(messages::kNoTargetFolder);
    mFolder = mInputs.Text1;
    EnsureTrailingBackslash(mFolder);
    if (!file::IsFolder(mFolder)) return mReporter.refuse(messages::TargetFolderMissing(mInputs.Text1));
    return std::nullopt;
}

std::optional<RunResult> MergeRun::readIndex() {
    std::string bytes;
    if (file::Status s = file::ReadWholeFile(mInputs.txtPsd, IndexFile::kMaxBytes, bytes); !s.ok())
        return fail(Operation::Read, s);
    if (IndexFault fault = IndexFile::Parse(bytes, mOptions.chunkLimit, mIndex); fault != IndexFault::None)
        return mReporter.refuse(messages::InvalidIndex(mInputs.txtPsd, fault));
    mPlan.emplace(mIndex.header.sourceLength, mIndex.header.pieceSize, mOptions.chunkLimit);
    mReporter.setPlan(&*mPlan);
    mPieceFolder = FolderOf(mInputs.txtPsd);
    mOutputPath = mFolder + mIndex.name;
    return std::nullopt;
}

std::optional<RunResult> MergeRun::checkPieces() {
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        file::FileIdentity piece = file::IdentityOf(piecePath(k), true);
        if (!piece.regular) return mReporter.refuse(messages::PieceMissing(piecePath(k)));
        if (piece.size != mPlan->pieceLength(k))
            return mReporter.refuse(
                messages::PieceWrongLength(piecePath(k), piece.size, mPlan->pieceLength(k)));
    }
    return std::nullopt;
}

std::optional<RunResult> MergeRun::checkNothingOverwritesPieces() {
    file::FileIdentity output = file::IdentityOf(mOutputPath, false);
    if (output.sameFileAs(file::IdentityOf(mInputs.txtPsd, true)))
        return mReporter.refuse(messages::WouldOverwriteSplitFile(mInputs.txtPsd));
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (output.sameFileAs(file::IdentityOf(piecePath(k), true)))
            return mReporter.refuse(messages::WouldOverwriteSplitFile(piecePath(k)));
    }
    if (file::IsFolder(mOutputPath))
        return mReporter.refuse(
            messages::FileFailed(Operation::Create, file::Status::Fail(EISDIR, mOutputPath)));
    return std::nullopt;
}

std::optional<RunResult> MergeRun::join() {
    if (file::Status s = file::CreateTempFile(mFolder, mTemp); !s.ok())
        return fail(Operation::Create, file::Status::Fail(s.error, mOutputPath));
    std::int64_t copied = 0;
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (auto stop = joinPiece(k, copied)) return stop;
    }
    return std::nullopt;
}

std::optional<RunResult> MergeRun::joinPiece(std::int64_t k, std::int64_t& copied) {
    file::File piece;
    if (file::Status s = piece.openRead(piecePath(k)); !s.ok()) return fail(Operation::Open, s);
    for (std::int64_t j = 0; j < mPlan->chunksOfPiece(k); ++j) {
        if (auto stop = joinChunk(piece, k, j, copied)) return stop;
    }
    return std::nullopt;
}

std::optional<RunResult> MergeRun::joinChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                             std::int64_t& copied) {
    file::Status failure;
    switch (mMover.move(piece, j * mPlan->chunkLimit(), mTemp,
                        k * mPlan->pieceSize() + j * mPlan->chunkLimit(), mPlan->chunkLength(k, j), copied,
                        failure)) {
    case ChunkMover::End::Copied:
        return std::nullopt;
    case ChunkMover::End::Stopped:
        return mReporter.end(RunOutcome::Stopped, "");
    case ChunkMover::End::Failed:
        break;
    }
    return fail(failure.path == piece.path() ? Operation::Read : Operation::Write, failure);
}

std::optional<RunResult> MergeRun::commit() {
    if (file::Status s = mTemp.sync(); !s.ok()) return fail(Operation::Flush, s);
    if (file::Status s = mTemp.close(); !s.ok()) return fail(Operation::Write, s);
    if (file::Status s = file::ReplaceFile(mTemp.path(), mOutputPath); !s.ok())
        return fail(Operation::Replace, s);
    mTemp = file::File();
    if (file::Status s = file::SyncFolder(mFolder); !s.ok()) return fail(Operation::Flush, s);
    return std::nullopt;
}

RunResult MergeRun::fail(Operation operation, const file::Status& status) {
    // The temporary file is ours; the user knows the file by the name it is going to get.
    file::Status named = status;
    if (!mTemp.path().empty() && named.path == mTemp.path()) named.path = mOutputPath;
    return mReporter.end(RunOutcome::Failed, messages::FileFailed(operation, named));
}

std::string MergeRun::piecePath(std::int64_t k) const {
    return mPieceFolder + PieceFileName(k + 1);
}

} // namespace kestrin::engine
