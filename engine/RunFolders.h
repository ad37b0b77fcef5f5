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

// Whether the text of a file box names a file that exists; trailing blanks alone name nothing.
bool NamesAFile(const std::string& typed);

// The target folder as the user typed it, with its trailing separator, goes to folder; the
// answer is the message to refuse the run with when that is no folder to save into.
std::optional<std::string> TakeTargetFolder(const std::string& typed, std::string& folder);

} // namespace kestrin::engine
