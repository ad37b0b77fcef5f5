#pragma once

#include "engine/ChunkPlan.h"
#include "engine/IndexFile.h"
#include "engine/Messages.h"
#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "engine/SetChecksums.h"
#include "engine/SetHasher.h"
#include "platform/file/FileIdentity.h"
#include "platform/file/Status.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrin::engine {

// A split set as its index file describes it, checked the way a merge checks it before it
// writes anything: the index decodes, every piece is a file of exactly its length (so that
// together they are the source's length), and when the checksum file NAME.sha256 lies beside
// the index, every piece and the whole have the digests it lists. Merge and verify both check
// a set through this one class.
//
// Each check returns nothing when the set passes it, else how the run ends, with its message
// already reported.
class SetCheck {
  public:
    SetCheck(RunReporter& reporter, const RunOptions& options);

    std::optional<RunResult> readIndex(const std::string& indexPath);
    std::optional<RunResult> checkPieces();
    // Without a checksum file this passes at once. With one, every piece is read and hashed;
    // reportProgress shows the share read on the progress bar. The front end may stop the run
    // between two steps of at most RunOptions::yieldBytes.
    std::optional<RunResult> checkChecksums(bool reportProgress);

    const IndexContent& index() const { return mIndex; }
    const ChunkPlan& plan() const { return *mPlan; }
    const std::string& pieceFolder() const { return mPieceFolder; }
    // The folder of the pieces as a folder to lock: "./" for an index named without one.
    std::string folderToLock() const { return mPieceFolder.empty() ? "./" : mPieceFolder; }
    std::string piecePath(std::int64_t k) const;
    // Piece k (0-based) as checkPieces found it.
    const file::FileIdentity& piece(std::int64_t k) const { return mPieces[static_cast<std::size_t>(k)]; }
    // NAME.sha256 beside the index, and whether checkChecksums found it and every digest matched.
    const std::string& checksumPath() const { return mChecksumPath; }
    bool checksummed() const { return mChecksummed; }

  private:
    std::optional<RunResult> checkPiece(std::int64_t k);
    std::optional<RunResult> hashPiece(std::int64_t k, const SetChecksums& sums, SetHasher& hasher,
                                       std::int64_t& hashed);
    std::optional<RunResult> hashSteps(const file::File& piece, std::int64_t length, SetHasher& hasher,
                                       std::int64_t& hashed);
    RunResult fail(messages::Operation operation, const file::Status& status);
    // A fault found while hashing: after progress was shown, the bar goes back to 0 with it.
    RunResult found(const std::string& text);

    RunReporter& mReporter;
    const RunOptions& mOptions;
    IndexContent mIndex;
    std::optional<ChunkPlan> mPlan;
    std::vector<file::FileIdentity> mPieces;
    std::string mIndexPath;
    std::string mPieceFolder;
    std::string mChecksumPath;
    bool mChecksummed = false;
    bool mReportProgress = false;
};

} // namespace kestrin::engine
