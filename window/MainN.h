#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>
#include <string>

// The procedures the window uses to talk to the user: the file and folder choosers, the
// message box, and the folder-path rule.
namespace kestrin::MainN {

// Shows the open chooser when FileName is empty on entry, else the save chooser. Filter is
// "description|pattern" pairs. On return FileName holds the chosen path or is empty, and Flags
// holds the result: 1 chosen, 0 cancelled. The chooser opens in StartFolder when it exists.
void PickFile(std::string& FileName, const std::string& Filter, const std::string& Title,
              std::int32_t& Flags, const std::string& StartFolder = {});

// The chosen folder with a trailing "/", or "" when the user cancelled. The chooser opens in
// StartFolder when it exists, else in the home folder.
std::string PickFolder(const std::string& Title, ui::HWND Owner, const std::string& StartFolder = {});

// A modal message box titled "提示"; returns the button pressed.
std::int16_t ShowNotice(const std::string& Text, std::int16_t Style);

// Appends the folder separator when the path does not end with one; "" becomes "/".
void EnsureTrailingBackslash(std::string& Path);

} // namespace kestrin::MainN
