#pragma once

#include <functional>
#include <string>

// A seam under the file layer: every primitive tells a hook, when one is set, which operation
// it is about to make on which path, before it makes the system call. Tests use it to see the
// order of flushes and renames and to make an operation fail as the system would.
namespace kestrin::file::trace {

enum class Op {
    Open,       // open an existing file for reading
    Create,     // create a new file
    Length,     // the length of an open file
    Read,       // one positioned read
    Write,      // one positioned write
    Copy,       // one kernel file-to-file copy call; the path is the output's
    Sync,       // flush a file to the disk
    Close,      // close a file
    Rename,     // rename over a name; the path is the new name
    Remove,     // delete a name
    SyncFolder, // flush a folder's entries
    Stat,       // look up a path's kind or identity
    Link,       // give an unnamed temporary file a name; the path is that name
    SyncFileSystem, // flush a whole file system; the path is a folder on it
    Lock,       // lock a folder
};

const char* OpName(Op op);

// Returns 0 to let the operation go ahead, or an errno value the operation then fails with
// (EINTR makes a primitive that retries on EINTR call the hook again). A hook may be called
// from any thread of the process and must be thread-safe itself.
using Hook = std::function<int(Op op, const std::string& path)>;

// Installs hook for every later operation; an empty hook removes it.
void SetHook(Hook hook);

// Installs a hook for its own lifetime.
class ScopedHook {
  public:
    explicit ScopedHook(Hook hook) { SetHook(std::move(hook)); }
    ~ScopedHook() { SetHook({}); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
};

// For the primitives: asks the hook about op on path. True when the hook refused it, with
// errno set to the hook's error; false (errno untouched) when there is no hook or it agreed.
bool Refused(Op op, const std::string& path);

} // namespace kestrin::file::trace
