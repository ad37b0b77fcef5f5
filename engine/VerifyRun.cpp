/*
 * Runs a verify as a fixed chain of steps, each of which may end the run with its own result. The
 * index path must name a file, SetCheck reads the index, the folder is taken for reading, then the
 * pieces and the checksums are checked. Only when every step passes does the reporter end the run
 * as Completed.
 */
#include "engine/VerifyRun.h"

#include "engine/Messages.h"
#include "engine/RunFolders.h"

namespace kestrin::engine {

RunResult Verify(const std::string& indexPath, const RunCallbacks& callbacks, const RunOptions& options) {
    return VerifyRun(indexPath, callbacks, options).run();
}

VerifyRun::VerifyRun(const std::string& indexPath, const RunCallbacks& callbacks, const RunOptions& options)
    : mIndexPath(indexPath), mReporter(callbacks), mSet(mReporter, options) {}

RunResult VerifyRun::run() {
    // A missing index is refused before anything is read, with a message naming the path.
    if (!NamesAFile(mIndexPath))
        return mReporter.refuse(messages::IndexMissing(mIndexPath));
    // The folder to lock is asked of the set only after it has read the index.
    if (auto stop = mSet.readIndex(mIndexPath)) return *stop;
    // A split still writing into the folder holds it: its set is not finished yet.
    if (auto busy = mFolders.takeForReading(mSet.folderToLock())) return mReporter.refuse(*busy);
    if (auto stop = mSet.checkPieces()) return *stop;
    if (auto stop = mSet.checkChecksums(true)) return *stop;
    return mReporter.end(RunOutcome::Completed, messages::SetWhole(mSet.checksumPath(), mSet.checksummed()));
}

} // namespace kestrin::engine
