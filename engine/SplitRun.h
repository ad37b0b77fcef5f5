#pragma once

#include "engine/ChecksumWriter.h"
#include "engine/ChunkMover.h"
#include "engine/ChunkPlan.h"
#include "engine/Messages.h"
#include "engine/Naming.h"
#include "engine/PieceFlusher.h"
#include "engine/RunFolders.h"
#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "engine/SetHasher.h"
#include "platform/file/File.h"
#include "platform/file/FileIdentity.h"

#include <optional>
#include <string>

namespace kestrin::engine {

// Cuts the source into numbered pieces in the target folder and writes the split index file
// once every piece is complete and flushed; asked to, then the checksum file NAME.sha256 of
// the pieces and the source, hashed as they are copied.
RunResult Split(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options = {});

// One split, from the input checks to the completion message.
class SplitRun {
  public:
    SplitRun(const SplitInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options);
    RunResult run();

  private:
    std::optional<RunResult> check();
    std::optional<RunResult> prepare();
    std::optional<RunResult> checkNothingOverwritesSource();
    std::optional<RunResult> checkNamesFit();
    std::optional<RunResult> checkNoOtherSet();
    std::optional<RunResult> removeOldIndex();
    bool isStaleChecksumFile() const;
    std::optional<RunResult> startChecksums();
    std::optional<RunResult> copyPieces();
    std::optional<RunResult> copyPiece(std::int64_t k, std::int64_t& copied);
    std::optional<RunResult> createPiece(const std::string& path, file::File& piece);
    std::optional<RunResult> copyChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                       std::int64_t& copied);
    std::optional<RunResult> checkSourceUnchanged();
    RunResult finish();
    std::optional<RunResult> writeChecksums();
    RunResult fail(messages::Operation operation, const file::Status& status);
    RunResult flusherEnded(PieceFlusher::Result result, const PieceFlusher::Failure& failure);
    std::string piecePath(std::int64_t k) const;

    const SplitInputs& mInputs;
    const RunOptions& mOptions;
    RunReporter mReporter;
    ChunkMover mMover;
    RunFolders mFolders;
    file::File mSource;
    file::FileIdentity mSourceIdentity;
    std::string mFolder;
    SourceName mName;
    std::string mIndexPath;
    std::string mIndexLine;
    std::string mChecksumPath;
    std::optional<ChunkPlan> mPlan;
    std::optional<PieceFlusher> mFlusher;
    std::optional<SetHasher> mHasher;
    ChecksumWriter mChecksums;
};

} // namespace kestrin::engine
