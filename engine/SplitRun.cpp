#include "engine/SplitRun.h"

#include "engine/IndexFile.h"
#include "engine/IndexHeader.h"
#include "engine/Messages.h"
#include "platform/file/FileSystem.h"

namespace kestrin::engine {

using messages::Operation;

RunResult Split(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options) {
    return SplitRun(inputs, callbacks, options).run();
}

SplitRun::SplitRun(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options)
    : mInputs(inputs), mOptions(options), mReporter(callbacks), mMover(mReporter, options) {}

RunResult SplitRun::run() {
    if (auto stop = check()) return *stop;
    if (auto stop = prepare()) return *stop;
    if (auto stop = checkNothingOverwritesSource()) return *stop;
    // An index left from an earlier split of the same name must not describe a half-replaced set.
    if (file::Status s = file::RemoveFile(mIndexPath); !s.ok()) return fail(Operation::Delete, s);
    std::int64_t copied = 0;
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (auto stop = copyPiece(k, copied)) return *stop;
    }
    return finish();
}

std::optional<RunResult> SplitRun::check() {
    if (!mInputs.opDelFale) return RunResult{};
    if (TrimTrailingBlanks(mInputs.txtPsd).empty() || !file::IsRegularFile(mInputs.txtPsd))
        return mReporter.refuse(messages::kNoSplitSource);
    if (TrimTrailingBlanks(mInputs.Text1).empty()) return mReporter.refuse(messages::kNoTargetFolder);
    if (!(Value(mInputs.Text2) >= 1)) return mReporter.refuse(messages::kSizeBelowOne);
    mFolder = mInputs.Text1;
    EnsureTrailingBackslash(mFolder);
    if (!file::IsFolder(mFolder)) return mReporter.refuse(messages::TargetFolderMissing(mInputs.Text1));
    mName = SplitSourceName(mInputs.txtPsd);
    if (!IndexFile::IsStorableName(mName.name)) return mReporter.refuse(messages::UnstorableName(mName.name));
    mIndexPath = mFolder + mName.base + ".hpe";
    return std::nullopt;
}

std::optional<RunResult> SplitRun::prepare() {
    if (file::Status s = mSource.openRead(mInputs.txtPsd); !s.ok()) return fail(Operation::Open, s);
    std::int64_t length = 0;
    if (file::Status s = mSource.length(length); !s.ok()) return fail(Operation::Read, s);
    // A size too large for 64 bits is larger than any source.
    auto pieceSize = PieceSizeOf(mInputs.Text2, mInputs.Option3);
    if (!pieceSize || length < *pieceSize)
        return mReporter.end(RunOutcome::Refused, messages::kNoNeedToSplit);
    mPlan.emplace(length, *pieceSize, mOptions.chunkLimit);
    mReporter.setPlan(&*mPlan);
    std::string header = FormatIndexHeader(mInputs.Text2, mInputs.Okbs, mPlan->chunkCount(), length);
    // The size text goes into the index as typed: it must read back as the same numbers.
    IndexContent readBack;
    if (!IndexFile::BuildLine(mName.name, header, mIndexLine) ||
        IndexFile::Parse(mIndexLine, mOptions.chunkLimit, readBack) != IndexFault::None ||
        readBack.header.pieceSize != *pieceSize || readBack.name != mName.name)
        return mReporter.refuse(messages::SizeTextUnusable(mInputs.Text2));
    return std::nullopt;
}

std::optional<RunResult> SplitRun::checkNothingOverwritesSource() {
    file::FileIdentity source = file::IdentityOf(mInputs.txtPsd, true);
    if (file::IdentityOf(mIndexPath, false).sameFileAs(source))
        return mReporter.refuse(messages::WouldOverwriteSource(mInputs.txtPsd));
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (file::IdentityOf(piecePath(k), false).sameFileAs(source))
            return mReporter.refuse(messages::WouldOverwriteSource(mInputs.txtPsd));
    }
    return std::nullopt;
}

std::optional<RunResult> SplitRun::copyPiece(std::int64_t k, std::int64_t& copied) {
    std::string path = piecePath(k);
    if (file::Status s = file::RemoveFile(path); !s.ok()) return fail(Operation::Delete, s);
    file::File piece;
    if (file::Status s = piece.createNew(path); !s.ok()) return fail(Operation::Create, s);
    for (std::int64_t j = 0; j < mPlan->chunksOfPiece(k); ++j) {
        if (auto stop = copyChunk(piece, k, j, copied)) return stop;
    }
    // The disk writes this piece while the next one is copied.
    PieceFlusher::Failure failure;
    if (!mFlusher.add(std::move(piece), failure)) return fail(failure.operation, failure.status);
    return std::nullopt;
}

std::optional<RunResult> SplitRun::copyChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                             std::int64_t& copied) {
    file::Status failure;
    switch (mMover.move(mSource, k * mPlan->pieceSize() + j * mPlan->chunkLimit(), piece,
                        j * mPlan->chunkLimit(), mPlan->chunkLength(k, j), copied, failure)) {
    case ChunkMover::End::Copied:
        return std::nullopt;
    case ChunkMover::End::Stopped:
        return mReporter.end(RunOutcome::Stopped, "");
    case ChunkMover::End::Failed:
        break;
    }
    return fail(failure.path == mSource.path() ? Operation::Read : Operation::Write, failure);
}

RunResult SplitRun::finish() {
    // Every piece is on the disk before the index that lists them is written.
    if (PieceFlusher::Failure failure; !mFlusher.finish(failure))
        return fail(failure.operation, failure.status);
    mSource.close();
    if (file::Status s = IndexFile::Write(mIndexPath, mIndexLine); !s.ok()) return fail(Operation::Write, s);
    if (file::Status s = file::SyncFolder(mFolder); !s.ok()) return fail(Operation::Flush, s);
    return mReporter.end(RunOutcome::Completed, messages::kSplitDone);
}

RunResult SplitRun::fail(Operation operation, const file::Status& status) {
    return mReporter.end(RunOutcome::Failed, messages::FileFailed(operation, status));
}

std::string SplitRun::piecePath(std::int64_t k) const {
    return mFolder + PieceFileName(k + 1);
}

} // namespace kestrin::engine
