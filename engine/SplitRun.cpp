#include "engine/SplitRun.h"

#include "engine/ChecksumFile.h"
#include "engine/IndexFile.h"
#include "engine/IndexHeader.h"
#include "engine/Messages.h"
#include "platform/file/FileSystem.h"

#include <algorithm>
#include <cerrno>

namespace kestrin::engine {

using messages::Operation;

namespace {

// Below this size a piece is cheaper to flush together with all the others at the end.
constexpr std::int64_t kSmallPiece = std::int64_t{4} << 20;
constexpr std::int64_t kManyPieces = 16;
// Descriptors kept free for the index, the folders and whatever the front end opens meanwhile.
constexpr std::size_t kSpareForOthers = 8;
constexpr std::size_t kMostOpenPieces = 64;

bool endsWithIndexExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".hpe";
}

} // namespace

RunResult Split(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options) {
    return SplitRun(inputs, callbacks, options).run();
}

SplitRun::SplitRun(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options)
    : mInputs(inputs), mOptions(options), mReporter(callbacks), mMover(mReporter, options) {}

RunResult SplitRun::run() {
    if (auto stop = check()) return *stop;
    if (auto stop = prepare()) return *stop;
    if (auto stop = checkNothingOverwritesSource()) return *stop;
    if (auto stop = checkNamesFit()) return *stop;
    if (auto busy = mFolders.take(mFolder)) return mReporter.refuse(*busy);
    if (auto stop = checkNoOtherSet()) return *stop;
    if (auto stop = removeOldIndex()) return *stop;
    if (auto stop = copyPieces()) return *stop;
    return finish();
}

std::optional<RunResult> SplitRun::check() {
    if (!mInputs.opDelFale) return RunResult{};
    if (!NamesAFile(mInputs.txtPsd)) return mReporter.refuse(messages::kNoSplitSource);
    if (TrimTrailingBlanks(mInputs.Text1).empty()) return mReporter.refuse(messages::kNoTargetFolder);
    if (!(Value(mInputs.Text2) >= 1)) return mReporter.refuse(messages::kSizeBelowOne);
    if (auto problem = TakeTargetFolder(mInputs.Text1, mFolder)) return mReporter.refuse(*problem);
    mName = SplitSourceName(mInputs.txtPsd);
    if (!IndexFile::IsStorableName(mName.name)) return mReporter.refuse(messages::UnstorableName(mName.name));
    mIndexPath = mFolder + mName.base + ".hpe";
    mChecksumPath = ChecksumFile::PathFor(mIndexPath);
    return std::nullopt;
}

std::optional<RunResult> SplitRun::prepare() {
    if (file::Status s = mSource.openRead(mInputs.txtPsd); !s.ok()) return fail(Operation::Open, s);
    if (file::Status s = mSource.identity(mSourceIdentity); !s.ok()) return fail(Operation::Read, s);
    const std::int64_t length = mSourceIdentity.size;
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
    if (file::IdentityOf(mIndexPath, false).sameFileAs(source) ||
        (mInputs.checksum && file::IdentityOf(mChecksumPath, false).sameFileAs(source)))
        return mReporter.refuse(messages::WouldOverwriteSource(mInputs.txtPsd));
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (file::IdentityOf(piecePath(k), false).sameFileAs(source))
            return mReporter.refuse(messages::WouldOverwriteSource(mInputs.txtPsd));
    }
    return std::nullopt;
}

// A name the target's file system cannot hold is refused now, not after the whole copy.
std::optional<RunResult> SplitRun::checkNamesFit() {
    // Each path is mFolder followed by the name the file system has to hold.
    auto fits = [this](const std::string& path) { return file::NameFits(mFolder, path.substr(mFolder.size())); };
    if (!fits(mIndexPath)) return mReporter.refuse(messages::NameTooLong(mIndexPath));
    if (mInputs.checksum && !fits(mChecksumPath))
        return mReporter.refuse(messages::NameTooLong(mChecksumPath));
    std::string lastPiece = mFolder + PieceFileName(mPlan->pieceCount());
    if (!fits(lastPiece)) return mReporter.refuse(messages::NameTooLong(lastPiece));
    return std::nullopt;
}

// Another valid index in the folder lists pieces that this split is about to replace; left
// behind, it would describe a set that is half its own and half this one.
std::optional<RunResult> SplitRun::checkNoOtherSet() {
    std::vector<std::string> names;
    if (file::Status s = file::ListFolder(mFolder, names); !s.ok()) return fail(Operation::Read, s);
    const std::string ownName = mName.base + ".hpe";
    for (const std::string& name : names) {
        // A pipe of such a name is not read: it would wait for a writer for ever.
        if (name == ownName || !endsWithIndexExtension(name) || !file::IsRegularFile(mFolder + name))
            continue;
        std::string bytes;
        IndexContent content;
        if (file::ReadWholeFile(mFolder + name, IndexFile::kMaxBytes, bytes).ok() &&
            IndexFile::Parse(bytes, mOptions.chunkLimit, content) == IndexFault::None)
            return mReporter.refuse(messages::OtherSetsIndex(mFolder + name));
    }
    return std::nullopt;
}

// An index left from an earlier split of the same name must not describe a half-replaced set,
// also after a power cut: its removal is on the disk before the first piece is touched. So is
// that of a checksum file of the earlier pieces, which would make merges refuse the new ones.
std::optional<RunResult> SplitRun::removeOldIndex() {
    bool removed = false;
    for (const std::string& path : {mIndexPath, mChecksumPath}) {
        if (!file::IdentityOf(path, false).exists || (path == mChecksumPath && !isStaleChecksumFile()))
            continue;
        if (file::Status s = file::RemoveFile(path); !s.ok()) return fail(Operation::Delete, s);
        removed = true;
    }
    if (!removed) return std::nullopt;
    if (file::Status s = file::SyncFolder(mFolder); !s.ok()) return fail(Operation::Flush, s);
    return std::nullopt;
}

// A checksum file that lists pieces belongs to the set being replaced. One that lists only the
// source (its own checksum, kept beside it) or no checksums at all is somebody else's and stays,
// and so does the source itself, and anything that is no plain file.
bool SplitRun::isStaleChecksumFile() const {
    if (!file::IsRegularFile(mChecksumPath) ||
        file::IdentityOf(mChecksumPath, false).sameFileAs(file::IdentityOf(mInputs.txtPsd, true)))
        return false;
    bool listsPieces = false;
    ChecksumFile::Read(mChecksumPath, [&](std::int64_t, const ChecksumEntry& entry) {
        listsPieces = PieceNumberOf(entry.name) > 0;
        return !listsPieces;
    });
    return listsPieces;
}

std::optional<RunResult> SplitRun::copyPieces() {
    const std::size_t spare = file::SpareDescriptors();
    const std::size_t maxOpen = std::min(kMostOpenPieces, spare > kSpareForOthers ? spare - kSpareForOthers : 1);
    const bool small = mPlan->pieceSize() < kSmallPiece && mPlan->pieceCount() > kManyPieces;
    mFlusher.emplace(maxOpen, small ? mFolder : std::string());
    if (auto stop = startChecksums()) return stop;
    std::int64_t copied = 0;
    for (std::int64_t k = 0; k < mPlan->pieceCount(); ++k) {
        if (auto stop = copyPiece(k, copied)) return stop;
    }
    return std::nullopt;
}

std::optional<RunResult> SplitRun::copyPiece(std::int64_t k, std::int64_t& copied) {
    std::string path = piecePath(k);
    file::File piece;
    if (auto stop = createPiece(path, piece)) return stop;
    for (std::int64_t j = 0; j < mPlan->chunksOfPiece(k); ++j) {
        if (auto stop = copyChunk(piece, k, j, copied)) {
            // A piece cut short is no piece: it goes.
            piece.close();
            file::RemoveFile(path);
            return stop;
        }
    }
    if (mHasher) {
        if (file::Status s = mChecksums.add(mHasher->finishPiece(), PieceFileName(k + 1)); !s.ok())
            return fail(Operation::Write, s);
    }
    // The disk writes this piece while the next one is copied.
    PieceFlusher::Failure failure;
    PieceFlusher::Result result = mFlusher->add(std::move(piece), failure, [this] { return mReporter.keepGoing(); });
    if (result != PieceFlusher::Result::Done) return flusherEnded(result, failure);
    return std::nullopt;
}

// The pieces are hashed as they are copied: each step is read back from the source while the
// page cache still holds it, whichever way the kernel copied it.
std::optional<RunResult> SplitRun::startChecksums() {
    if (!mInputs.checksum) return std::nullopt;
    if (file::Status s = mChecksums.create(mChecksumPath); !s.ok()) return fail(Operation::Create, s);
    mHasher.emplace(mOptions.bufferSize);
    mMover.watchCopied([this](const file::File& in, std::int64_t offset, std::int64_t length) {
        return mHasher->addFrom(in, offset, length);
    });
    return std::nullopt;
}

std::optional<RunResult> SplitRun::createPiece(const std::string& path, file::File& piece) {
    if (file::Status s = file::RemoveFile(path); !s.ok()) return fail(Operation::Delete, s);
    file::Status s = piece.createNew(path);
    if (s.error == EMFILE || s.error == ENFILE) {
        // Pieces waiting for their flush hold descriptors: once they are closed there is room.
        PieceFlusher::Failure failure;
        PieceFlusher::Result result = mFlusher->finish(failure, [this] { return mReporter.keepGoing(); });
        if (result != PieceFlusher::Result::Done) return flusherEnded(result, failure);
        s = piece.createNew(path);
    }
    if (!s.ok()) return fail(Operation::Create, s);
    return std::nullopt;
}

std::optional<RunResult> SplitRun::copyChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                             std::int64_t& copied) {
    return mMover.move(mSource, k * mPlan->pieceSize() + j * mPlan->chunkLimit(), piece, j * mPlan->chunkLimit(),
                       mPlan->chunkLength(k, j), copied, messages::SourceChanged(mInputs.txtPsd));
}

// The pieces hold the source as it was opened only if nothing wrote to it meanwhile and the
// name still leads to it.
std::optional<RunResult> SplitRun::checkSourceUnchanged() {
    file::FileIdentity now;
    if (file::Status s = mSource.identity(now); !s.ok()) return fail(Operation::Read, s);
    if (!now.unchangedSince(mSourceIdentity) ||
        !file::IdentityOf(mInputs.txtPsd, true).unchangedSince(mSourceIdentity))
        return mReporter.end(RunOutcome::Failed, messages::SourceChanged(mInputs.txtPsd));
    return std::nullopt;
}

RunResult SplitRun::finish() {
    // Every piece is on the disk before the index that lists them is written.
    PieceFlusher::Failure failure;
    PieceFlusher::Result result = mFlusher->finish(failure, [this] { return mReporter.keepGoing(); });
    if (result != PieceFlusher::Result::Done) return flusherEnded(result, failure);
    if (auto stop = checkSourceUnchanged()) return *stop;
    mSource.close();
    if (file::Status s = IndexFile::Write(mIndexPath, mIndexLine); !s.ok()) return fail(Operation::Write, s);
    if (file::Status s = file::SyncFolder(mFolder); !s.ok()) return fail(Operation::Flush, s);
    if (auto stop = writeChecksums()) return *stop;
    return mReporter.end(RunOutcome::Completed, messages::kSplitDone);
}

// After the index, so that a checksum file never describes a set that is not complete. A
// source named like one of its pieces has no line of its own: the name would stand for two
// files, and the pieces' lines cover every byte anyway.
std::optional<RunResult> SplitRun::writeChecksums() {
    if (!mHasher) return std::nullopt;
    Sha256Digest whole = mHasher->finishWhole();
    std::int64_t n = PieceNumberOf(mName.name);
    file::Status s =
        n >= 1 && n <= mPlan->pieceCount() ? file::Status::Ok() : mChecksums.add(whole, mName.name);
    if (s.ok()) s = mChecksums.commit();
    if (!s.ok()) return fail(Operation::Write, s);
    return std::nullopt;
}

RunResult SplitRun::flusherEnded(PieceFlusher::Result result, const PieceFlusher::Failure& failure) {
    if (result == PieceFlusher::Result::Stopped) return mReporter.end(RunOutcome::Stopped, "");
    return fail(failure.operation, failure.status);
}

RunResult SplitRun::fail(Operation operation, const file::Status& status) {
    return mReporter.end(RunOutcome::Failed, messages::FileFailed(operation, status));
}

std::string SplitRun::piecePath(std::int64_t k) const {
    return mFolder + PieceFileName(k + 1);
}

} // namespace kestrin::engine
