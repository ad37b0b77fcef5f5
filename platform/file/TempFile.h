#pragma once

#include "platform/file/File.h"
#include "platform/file/Status.h"

#include <ctime>
#include <string>

namespace kestrin::file {

// Output that appears under its final name only once it is complete. Where the file system
// allows it the file has no name at all until it is committed, so a run that is killed leaves
// nothing behind. Elsewhere it has a hidden name (.kestrin-PID-N.tmp) and stays locked while
// its run lives, so that a later run in the same folder can tell a leftover from a file in use
// and remove it (RemoveLeftoverTempFiles).
class TempFile {
  public:
    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates the file in folder (which ends with a separator), open for writing. Failures of
    // the file, this one's included, name it finalPath: the name the user knows it by.
    Status create(const std::string& folder, const std::string& finalPath);
    const File& file() const { return mFile; }
    // Whether the file has a name in the folder that discard would remove.
    bool named() const { return !mHiddenPath.empty(); }

    // Puts the flushed file in place of finalPath in one step: finalPath then holds either its
    // old file or this one, never nothing. The file is closed; its close is reported too.
    Status commit(const std::string& finalPath);
    // Closes the file and removes what it left in the folder; calling it again does nothing.
    void discard();
    // Flushes the file and commits it in place of finalPath; on a failure of either it discards
    // the file, so nothing of it stays in the folder.
    Status syncAndCommit(const std::string& finalPath) {
        Status s = mFile.sync();
        if (s.ok()) s = commit(finalPath);
        if (!s.ok()) discard();
        return s;
    }

  private:
    int openUnnamed();
    int createHidden();
    Status giveHiddenName();

    File mFile;
    std::string mFolder;
    std::string mHiddenPath; // empty while the file has no name
};

// Removes the hidden temporary files in folder that an earlier run left when it was killed:
// only files of ours (our name pattern, owned by this user) that no live run holds locked and
// that nobody has changed for minAgeSeconds. Best effort: a file that cannot be removed stays.
void RemoveLeftoverTempFiles(const std::string& folder, std::time_t minAgeSeconds = 60);

} // namespace kestrin::file
