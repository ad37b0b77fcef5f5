#include "platform/file/FileTrace.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>

namespace kestrin::file::trace {

namespace {

// The flag keeps the cost without a hook at one relaxed load; the mutex guards the hook
// itself, which is copied out so that it runs without the lock held.
std::atomic<bool> gHookSet{false};
std::mutex gHookMutex;
std::shared_ptr<const Hook> gHook;

std::shared_ptr<const Hook> currentHook() {
    std::lock_guard lock(gHookMutex);
    return gHook;
}

} // namespace

const char* OpName(Op op) {
    static const char* const kNames[] = {"Open", "Create", "Length", "Read",   "Write",      "Copy",
                                         "Sync", "Close",  "Rename", "Remove", "SyncFolder", "Stat",
                                         "Link", "SyncFileSystem", "Lock"};
    return kNames[static_cast<int>(op)];
}

void SetHook(Hook hook) {
    std::lock_guard lock(gHookMutex);
    gHook = hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr;
    gHookSet.store(gHook != nullptr, std::memory_order_release);
}

bool Refused(Op op, const std::string& path) {
    if (!gHookSet.load(std::memory_order_relaxed)) return false;
    std::shared_ptr<const Hook> hook = currentHook();
    if (!hook) return false;
    int error = (*hook)(op, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

} // namespace kestrin::file::trace
