#include "engine/RunFolders.h"

#include "engine/Messages.h"
#include "engine/Naming.h"
#include "platform/file/FileSystem.h"
#include "platform/file/TempFile.h"

#include <cerrno>

namespace kestrin::engine {

namespace {

// Only another run's lock refuses a run: a folder that cannot be locked at all is used as it is.
bool heldByAnotherRun(const file::Status& status) {
    return status.error == EWOULDBLOCK;
}

} // namespace

std::optional<std::string> RunFolders::take(const std::string& writeFolder, const std::string& readFolder) {
    if (heldByAnotherRun(mWrite.take(writeFolder, file::FolderLock::Mode::Exclusive)))
        return messages::FolderBusy(writeFolder);
    // A lock on a folder already held for writing would only conflict with our own.
    bool sameFolder = readFolder.empty() ||
                      file::IdentityOf(readFolder, true).sameFileAs(file::IdentityOf(writeFolder, true));
    if (!sameFolder && heldByAnotherRun(mRead.take(readFolder, file::FolderLock::Mode::Shared)))
        return messages::FolderBusy(readFolder);
    // Holding the folder, no other run of ours can be creating a temporary file in it now, so a
    // leftover needs no minimum age; without a lock only files left alone for a while go.
    if (mWrite.held())
        file::RemoveLeftoverTempFiles(writeFolder, 0);
    else
        file::RemoveLeftoverTempFiles(writeFolder);
    return std::nullopt;
}

std::optional<std::string> RunFolders::takeForReading(const std::string& readFolder) {
    if (heldByAnotherRun(mRead.take(readFolder, file::FolderLock::Mode::Shared)))
        return messages::FolderBusy(readFolder);
    return std::nullopt;
}

bool NamesAFile(const std::string& typed) {
    return !TrimTrailingBlanks(typed).empty() && file::IsRegularFile(typed);
}

std::optional<std::string> TakeTargetFolder(const std::string& typed, std::string& folder) {
    folder = typed;
    EnsureTrailingBackslash(folder);
    // "name/" names no file at all when name is a file or a broken link; ask about the name.
    std::string entry = folder;
    while (entry.size() > 1 && entry.back() == kPathSeparator)
        entry.pop_back();
    switch (file::KindOf(entry)) {
    case file::FileKind::Folder:
        return std::nullopt;
    case file::FileKind::Missing:
        return messages::TargetFolderMissing(typed);
    case file::FileKind::BrokenLink:
        return messages::TargetLinkBroken(typed);
    default:
        return messages::TargetNotAFolder(typed);
    }
}

} // namespace kestrin::engine
