#pragma once

#include "platform/file/Status.h"

#include <string>

namespace kestrin::file::win32 {

// The Status error for a Windows error code: its errno counterpart where the program tests for
// one (missing file, no access, disk full ...), else Status::kSystemError plus the code.
int ErrorFromWindows(unsigned long code);
// A failure of path with GetLastError's reason.
Status LastErrorFor(const std::string& path);

} // namespace kestrin::file::win32
