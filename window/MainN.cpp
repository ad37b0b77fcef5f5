/*
 * Passes the window's file, folder and notice requests to the platform dialogs, and turns each
 * chooser's answer into the path and flag the callers read.
 */
#include "window/MainN.h"

#include "platform/file/Path.h"
#include "platform/ui/Dialogs.h"

namespace kestrin::MainN {

void PickFile(std::string& FileName, const std::string& Filter, const std::string& Title,
              std::int32_t& Flags, const std::string& StartFolder) {
    ui::FileRequest request;
    request.save = !FileName.empty();
    request.fileName = FileName;
    request.filter = Filter;
    request.title = Title;
    request.flags = static_cast<std::uint32_t>(Flags);
    request.startFolder = StartFolder;
    FileName = ui::Dialogs::ChooseFile(request);
    // Flags is overwritten whatever bits came in: any chosen path gives 1, an empty answer gives
    // 0.
    Flags = FileName.empty() ? 0 : 1;
}

std::string PickFolder(const std::string& Title, ui::HWND Owner, const std::string& StartFolder) {
    std::string folder = ui::Dialogs::ChooseFolder({Title, Owner, StartFolder});
    // Skipped on cancel, since appending would turn "" into "/" and look like a chosen folder.
    if (!folder.empty()) EnsureTrailingBackslash(folder);
    return folder;
}

std::int16_t ShowNotice(const std::string& Text, std::int16_t Style) {
    return static_cast<std::int16_t>(ui::Dialogs::MessageBox(Text, Style, "提示"));
}

void EnsureTrailingBackslash(std::string& Path) {
    file::EnsureTrailingBackslash(Path);
}

} // namespace kestrin::MainN
