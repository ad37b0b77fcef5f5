#pragma once

#include "platform/file/FileTrace.h"

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::test {

// Records every file operation the program makes while it lives, in order, and makes chosen
// operations fail with an errno value. Thread-safe: a split's piece flusher reports too.
class FileOpsRecorder {
  public:
    using Op = file::trace::Op;

    struct Entry {
        Op op;
        std::string path;
    };

    FileOpsRecorder() : mHook([this](Op op, const std::string& path) { return onOp(op, path); }) {}

    // Fails the next `times` operations op on a path that holds pathPart (every one for
    // times < 0) with error.
    void fail(Op op, std::string pathPart, int error, int times = 1) {
        std::lock_guard lock(mMutex);
        mFailures.push_back({op, std::move(pathPart), error, times});
    }
    void failAlways(Op op, std::string pathPart, int error) { fail(op, std::move(pathPart), error, -1); }

    std::vector<Entry> entries() const {
        std::lock_guard lock(mMutex);
        return mEntries;
    }

    // How many operations were made to fail so far.
    int injected() const {
        std::lock_guard lock(mMutex);
        return mInjected;
    }

    // The operations of the given kinds as "Op name" lines, the path cut to its last name
    // ("Sync 003.pe"), for a test that compares an order.
    std::vector<std::string> lines(std::initializer_list<Op> kinds) const {
        std::vector<std::string> out;
        for (const Entry& e : entries())
            for (Op kind : kinds)
                if (e.op == kind)
                    out.push_back(std::string(file::trace::OpName(e.op)) + " " + lastName(e.path));
        return out;
    }

  private:
    struct Failure {
        Op op;
        std::string pathPart;
        int error;
        int timesLeft;
    };

    static std::string lastName(const std::string& path) {
#ifdef _WIN32
        const char* separators = "\\/";
#else
        const char* separators = "/";
#endif
        std::string trimmed = path;
        while (trimmed.size() > 1 && std::string_view(separators).find(trimmed.back()) != std::string_view::npos)
            trimmed.pop_back();
        std::size_t slash = trimmed.find_last_of(separators);
        return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    }

    int onOp(Op op, const std::string& path) {
        std::lock_guard lock(mMutex);
        mEntries.push_back({op, path});
        for (Failure& f : mFailures) {
            if (f.op != op || f.timesLeft == 0 || path.find(f.pathPart) == std::string::npos) continue;
            if (f.timesLeft > 0) --f.timesLeft;
            ++mInjected;
            return f.error;
        }
        return 0;
    }

    mutable std::mutex mMutex;
    std::vector<Entry> mEntries;
    std::vector<Failure> mFailures;
    int mInjected = 0;
    file::trace::ScopedHook mHook;
};

} // namespace kestrin::test
