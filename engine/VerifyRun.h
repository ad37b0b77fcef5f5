#pragma once

#include "engine/RunFolders.h"
#include "engine/RunReporter.h"
#include "engine/RunTypes.h"
#include "engine/SetCheck.h"

#include <string>

namespace kestrin::engine {

// Checks the set a split index file describes exactly as a merge checks it before it writes
// (the index, every piece's presence and length, and the checksum file beside the index when
// there is one) and writes nothing. Completed with a message that the set is whole; otherwise
// Refused with the first fault found, naming the piece, or Failed when a file cannot be read.
// Progress runs over the bytes hashed when there is a checksum file.
RunResult Verify(const std::string& indexPath, const RunCallbacks& callbacks, const RunOptions& options = {});

// One verify, from the index to the verdict.
class VerifyRun {
  public:
    VerifyRun(const std::string& indexPath, const RunCallbacks& callbacks, const RunOptions& options);
    RunResult run();

  private:
    const std::string& mIndexPath;
    RunReporter mReporter;
    RunFolders mFolders;
    SetCheck mSet;
};

} // namespace kestrin::engine
