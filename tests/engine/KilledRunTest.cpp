// Runs killed outright (kill -9) at a chosen point, in a child process: what they leave.
#include "engine/MergeRun.h"
#include "engine/SplitRun.h"
#include "platform/file/FileTrace.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrin::engine {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Runs body in a child process; returns the signal that ended it, or 0 with its exit status.
int inChild(const std::function<int()>& body, int* exitStatus = nullptr) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (exitStatus) *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

class KilledRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source = PatternBytes(250000, 4);
        WriteFile(in / "movie.avi", source);
        ASSERT_EQ(Split({true, in / "movie.avi", pieces.path(), "100", true, false}, {}).outcome,
                  RunOutcome::Completed);
    }

    TempFolder in, pieces, out;
    std::string source;
};

TEST_F(KilledRunTest, AKilledMergeLeavesNothingBehind) {
    WriteFile(out / "movie.avi", "old");
    int signal = inChild([&] {
        test::RunRecorder r;
        r.answer = [](int n) {
            if (n == 3) ::raise(SIGKILL);
            return true;
        };
        RunOptions options;
        options.yieldBytes = 10000;
        Merge({true, pieces / "movie.hpe", out.path()}, r.callbacks(), options);
        return 0;
    });
    EXPECT_EQ(signal, SIGKILL);
    EXPECT_EQ(Listing(out.path()), "movie.avi");
    EXPECT_EQ(ReadFile(out / "movie.avi"), "old");
}

TEST_F(KilledRunTest, WhatAKilledIndexWriteLeavesTheNextRunRemoves) {
    TempFolder target;
    // Killed the moment the finished index is about to take its name.
    int signal = inChild([&] {
        file::trace::ScopedHook hook([](file::trace::Op op, const std::string& path) {
            if (op == file::trace::Op::Rename && path.find("movie.hpe") != std::string::npos) ::raise(SIGKILL);
            return 0;
        });
        Split({true, in / "movie.avi", target.path(), "100", true, false}, {});
        return 0;
    });
    EXPECT_EQ(signal, SIGKILL);
    std::string left = Listing(target.path());
    EXPECT_EQ(left.find("movie.hpe"), std::string::npos);
    // The small leftover, if the file system gave the index a hidden name first, goes with the
    // next run in the folder.
    EXPECT_EQ(Split({true, in / "movie.avi", target.path(), "100", true, false}, {}).outcome, RunOutcome::Completed);
    EXPECT_EQ(Listing(target.path()), "001.pe 002.pe 003.pe movie.hpe");
}

TEST_F(KilledRunTest, FewDescriptorsAndManyPiecesStillSplit) {
    // 2,000 pieces with a limit of 20 open files: the pieces waiting for their flush must not
    // take the descriptors the next piece needs.
    WriteFile(in / "many.bin", PatternBytes(2000 * 1024, 5));
    int exitStatus = -1;
    inChild(
        [&] {
            rlimit limit{20, 20};
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 3;
            RunResult r = Split({true, in / "many.bin", out.path(), "1", true, false}, {});
            return r.outcome == RunOutcome::Completed ? 0 : 1;
        },
        &exitStatus);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(ReadFile(out / "2000.pe") == PatternBytes(2000 * 1024, 5).substr(1999 * 1024));
}

} // namespace
} // namespace kestrin::engine
