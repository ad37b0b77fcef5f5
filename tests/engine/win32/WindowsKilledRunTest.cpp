// Runs killed outright on Windows (TerminateProcess) at a chosen point: what they leave, and
// what the next run in the same folder makes of it. The run is killed in a death test's child,
// which runs the test again from its start: it takes the parent's folders from the environment
// instead of making its own.
#include "engine/MergeRun.h"
#include "engine/SplitRun.h"
#include "platform/file/FileTrace.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include <windows.h>

namespace kestrin::engine {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

constexpr const char* kFolderVariable = "KESTRIN_KILLED_RUN_FOLDER";
constexpr int kKilled = 9;

[[noreturn]] void killThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), kKilled);
    std::abort();
}

// A folder's listing without the hidden temporary file a killed run may leave behind.
std::string withoutTemporaryFiles(const std::string& listing) {
    std::istringstream names(listing);
    std::string kept;
    for (std::string name; names >> name;)
        if (name.rfind(".kestrin-", 0) != 0) {
            if (!kept.empty()) kept += ' ';
            kept += name;
        }
    return kept;
}

class WindowsKilledRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* folder = std::getenv(kFolderVariable); folder && *folder) {
            root = folder; // the death test's child
            return;
        }
        owned.emplace();
        root = owned->path();
        for (const char* name : {"in", "pieces", "out"})
            ASSERT_TRUE(::CreateDirectoryA((root + name).c_str(), nullptr));
        WriteFile(in() + "movie.avi", source);
        ASSERT_EQ(Split({true, in() + "movie.avi", pieces(), "100", true, false}, {}).outcome, RunOutcome::Completed);
        WriteFile(out() + "movie.avi", "old");
        ASSERT_EQ(::_putenv_s(kFolderVariable, root.c_str()), 0);
    }
    void TearDown() override {
        if (owned) ::_putenv_s(kFolderVariable, "");
    }

    std::string in() const { return root + "in\\"; }
    std::string pieces() const { return root + "pieces\\"; }
    std::string out() const { return root + "out\\"; }

    std::optional<TempFolder> owned;
    std::string root;
    const std::string source = PatternBytes(250000, 4);
};

TEST_F(WindowsKilledRunTest, AKilledMergeLeavesTheOldFileAndTheNextMergeTidiesUp) {
    EXPECT_EXIT(
        {
            test::RunRecorder r;
            r.answer = [](int n) {
                if (n == 3) killThisProcess();
                return true;
            };
            RunOptions options;
            options.yieldBytes = 10000;
            Merge({true, pieces() + "movie.hpe", out()}, r.callbacks(), options);
        },
        ::testing::ExitedWithCode(kKilled), "");
    EXPECT_EQ(ReadFile(out() + "movie.avi"), "old");
    EXPECT_EQ(withoutTemporaryFiles(Listing(out())), "movie.avi");
    EXPECT_EQ(Merge({true, pieces() + "movie.hpe", out()}, {}).outcome, RunOutcome::Completed);
    EXPECT_EQ(Listing(out()), "movie.avi");
    EXPECT_TRUE(ReadFile(out() + "movie.avi") == source);
}

TEST_F(WindowsKilledRunTest, AKilledIndexWriteLeavesNoIndexAndTheNextSplitTidiesUp) {
    // Killed the moment the finished index is about to take its name.
    EXPECT_EXIT(
        {
            file::trace::ScopedHook hook([](file::trace::Op op, const std::string& path) {
                if (op == file::trace::Op::Rename && path.find("movie.hpe") != std::string::npos) killThisProcess();
                return 0;
            });
            Split({true, in() + "movie.avi", out(), "100", true, false}, {});
        },
        ::testing::ExitedWithCode(kKilled), "");
    EXPECT_EQ(withoutTemporaryFiles(Listing(out())), "001.pe 002.pe 003.pe movie.avi");
    EXPECT_EQ(Split({true, in() + "movie.avi", out(), "100", true, false}, {}).outcome, RunOutcome::Completed);
    EXPECT_EQ(Listing(out()), "001.pe 002.pe 003.pe movie.avi movie.hpe");
}

} // namespace
} // namespace kestrin::engine
