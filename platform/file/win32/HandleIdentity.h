#pragma once

#include "platform/file/FileIdentity.h"

namespace kestrin::file::win32 {

// The identity of an open handle: volume serial number and file index (which do not change
// while the file exists), kind, length, last write time and change time. False with
// GetLastError set when the system cannot tell.
bool IdentityOfHandle(void* handle, FileIdentity& out);

} // namespace kestrin::file::win32
