#pragma once

#include "platform/file/FolderLock.h"

#include <optional>
#include <string>

namespace kestrin::engine {

// The folders one run works in. Taking them locks the folder the run writes to for writing and
// the folder it reads pieces from for reading, for as long as the run lives, so that two of our
// runs never write the same names at once nor one rewrites a set that another is joining. It
// also clears the hidden temporary files that killed runs left in the folder written to.
class RunFolders {
  public:
    // The message to refuse the run with when another run holds one of the folders.
    std::optional<std::string> take(const std::string& writeFolder, const std::string& readFolder = {});
    // Only a folder to read pieces from, for a run that writes nothing.
    std::optional<std::string> takeForReading(const std::string& readFolder);

  private:
    file::FolderLock mWrite;
    file::FolderLock mRead;
};

// Why folder (as the user typed it) is no folder to save into, or nothing when it is one.
std::optional<std::string> TargetFolderProblem(const std::string& typed, const std::string& folder);

} // namespace kestrin::engine
