#pragma once

#include "engine/ChunkMover.h"
#include "engine/ChunkPlan.h"
#include "engine/IndexFile.h"
#include "engine/Messages.h"
#include "engine/RunFolders.h"
#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "engine/SetCheck.h"
#include "platform/file/File.h"
#include "platform/file/TempFile.h"

#include <optional>
#include <string>

namespace kestrin::engine {

// Joins the pieces a split index file names into a file of the source's name in the target
// folder. Everything is checked before anything is created (with the checksum file beside the
// index, when there is one, every piece's bytes too); the output is written to a
// temporary file that replaces the final name only once it is complete and flushed. The bytes
// joined are those of the pieces as they were checked: a piece replaced or written to during
// the run ends it with a failure.
RunResult Merge(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options = {});

// One merge, from the input checks to the completion message.
class MergeRun {
  public:
    MergeRun(const MergeInputs& inputs, const RunCallbacks& callbacks, const RunOptions& options);
    RunResult run();

  private:
    std::optional<RunResult> check();
    std::optional<RunResult> readIndex();
    std::optional<RunResult> checkNothingOverwritesPieces();
    std::optional<RunResult> join();
    std::optional<RunResult> joinPiece(std::int64_t k, std::int64_t& copied);
    std::optional<RunResult> joinChunk(const file::File& piece, std::int64_t k, std::int64_t j,
                                       std::int64_t& copied);
    std::optional<RunResult> checkPieceUnchanged(const file::File& piece, std::int64_t k);
    std::optional<RunResult> commit();
    RunResult fail(messages::Operation operation, const file::Status& status);

    const MergeInputs& mInputs;
    const RunOptions& mOptions;
    RunReporter mReporter;
    ChunkMover mMover;
    RunFolders mFolders;
    SetCheck mSet;
    std::string mFolder;
    std::string mOutputPath;
    file::TempFile mTemp;
};

} // namespace kestrin::engine
