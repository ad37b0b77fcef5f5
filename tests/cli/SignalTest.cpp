#include "engine/HeaderCodec.h"
#include "engine/Naming.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace kestrin::cli {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

constexpr std::int64_t kPieces = 5000; // of 1 KiB

// kestrin-cli writing --progress=values into a pipe of one 4 KiB page. A run of kPieces
// pieces has about 14 KiB of values to write; the pipe, a stdio buffer and one read by the
// test hold 12 KiB at most, so the run cannot end before the test drains the pipe: whatever
// the test does between its first read and draining happens while the run is going.
class PipedRun {
  public:
    PipedRun(const std::vector<std::string>& args, const std::string& folder) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        mRead = ends[0];
        mOnePage = ::fcntl(ends[1], F_SETPIPE_SZ, 4096) == 4096;
        mProcess.emplace(args, folder, CliSetup{ends[1]});
        ::close(ends[1]);
    }
    ~PipedRun() { ::close(mRead); }

    bool onePage() const { return mOnePage; }

    // What one read of the pipe gives: the first values the run has written so far.
    std::string readSome() {
        char buffer[8192];
        ssize_t n;
        while ((n = ::read(mRead, buffer, sizeof buffer)) < 0 && errno == EINTR) {
        }
        return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    }

    Outcome finish() {
        while (!readSome().empty()) {
        }
        return mProcess->wait();
    }

    pid_t pid() const { return mProcess->pid(); }

  private:
    int mRead = -1;
    bool mOnePage = false;
    std::optional<CliProcess> mProcess;
};

// big.bin (kPieces KiB) in the folder; its pieces and index in set/, cut straight from it.
class SignalTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        sFolder = new TempFolder;
        std::string big = PatternBytes(kPieces * 1024, 9);
        WriteFile(*sFolder / "big.bin", big);
        std::filesystem::create_directory(*sFolder / "set");
        for (std::int64_t k = 0; k < kPieces; ++k)
            WriteFile(*sFolder / ("set/" + engine::PieceFileName(k + 1)), big.substr(k * 1024, 1024));
        WriteFile(*sFolder / "set/big.hpe", "big.bin?" +
                                                engine::ScrambleHeader("1k:" + std::to_string(kPieces) + ":" +
                                                                       std::to_string(kPieces * 1024)) +
                                                "\r\n");
    }
    static void TearDownTestSuite() { delete sFolder; }

    // A fresh, empty target folder in the shared folder.
    std::string freshTarget() {
        std::string name = "t" + std::to_string(++sTargets);
        std::filesystem::create_directory(*sFolder / name);
        return name;
    }

    static std::vector<std::string> splitArgs(const std::string& to) {
        return {"split", "big.bin", "--size", "1", "--kb", "--to", to, "--progress=values"};
    }
    static std::vector<std::string> mergeArgs(const std::string& to) {
        return {"merge", "set/big.hpe", "--to", to, "--progress=values"};
    }

    static TempFolder* sFolder;
    static int sTargets;
};

TempFolder* SignalTest::sFolder = nullptr;
int SignalTest::sTargets = 0;

// Ctrl-C, kill, a closed terminal and Ctrl-\ all stop a run the same clean way: exit 130,
// "已中断!", no index for a split, nothing at all for a merge.
TEST_F(SignalTest, EveryStopSignalEndsTheRunCleanly) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        for (bool split : {true, false}) {
            std::string to = freshTarget();
            SCOPED_TRACE(std::string(strsignal(signal)) + (split ? " split" : " merge"));
            PipedRun run(split ? splitArgs(to) : mergeArgs(to), sFolder->path());
            if (!run.onePage()) GTEST_SKIP() << "pipes here cannot be made one 4 KiB page";
            ASSERT_FALSE(run.readSome().empty());
            ::kill(run.pid(), signal);
            Outcome o = run.finish();
            EXPECT_EQ(o.status, 130) << "ended by signal " << o.signal;
            EXPECT_EQ(o.err, "已中断!\n");
            std::string names = " " + Listing(*sFolder / to);
            EXPECT_EQ(names.find(".hpe"), std::string::npos) << names;
            EXPECT_EQ(names.find(" ."), std::string::npos) << names;
            if (!split) {
                EXPECT_EQ(Listing(*sFolder / to), "");
            }
        }
    }
}

// Each value is written as it is made: a reader of the pipe sees the first one while the run
// is going, not a buffer full at a time.
TEST_F(SignalTest, ProgressValuesReachAPipeOneLineAtATime) {
    PipedRun run(splitArgs(freshTarget()), sFolder->path());
    if (!run.onePage()) GTEST_SKIP() << "pipes here cannot be made one 4 KiB page";
    std::string first = run.readSome();
    EXPECT_LT(first.size(), 4096u);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), '\n');
    ::kill(run.pid(), SIGINT);
    EXPECT_EQ(run.finish().status, 130);
}

// A reader that has gone away (`| head -1`, `| true`) does not end the run: it completes, says
// so on stderr and exits 0.
TEST_F(SignalTest, AClosedStdoutDoesNotKillTheRun) {
    std::string pieces = freshTarget(), joined = freshTarget();
    WriteFile(*sFolder / "small.bin", PatternBytes(300000, 4));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"split", "small.bin", "--size", "100", "--kb", "--to", pieces, "--progress=values"},
         "文件分割完毕!\n"},
        {{"merge", pieces + "/small.hpe", "--to", joined, "--progress=values"}, "文件合并完毕!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);
        CliProcess process(c.args, sFolder->path(), {ends[1]});
        ::close(ends[1]);
        Outcome o = process.wait();
        EXPECT_EQ(o.status, 0) << "ended by signal " << o.signal;
        EXPECT_EQ(o.err, c.err);
    }
    EXPECT_EQ(ReadFile(*sFolder / (joined + "/small.bin")), PatternBytes(300000, 4));
}

// A file-size limit (ulimit -f) makes the write fail, not the process die: the run ends with
// the file-too-large message naming the file, exit 1, and leaves nothing behind.
TEST_F(SignalTest, AFileSizeLimitFailsTheRunWithItsMessage) {
    struct Case {
        bool split;
        std::string name; // the file that grows past the limit
    } cases[] = {{true, "001.pe"}, {false, "big.bin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string to = freshTarget();
        std::vector<std::string> args =
            c.split ? std::vector<std::string>{"split", "big.bin", "--size", "2", "--mb", "--to", to}
                    : mergeArgs(to);
        Outcome o = CliProcess(args, sFolder->path(), {-1, 1024 * 1024}).wait();
        EXPECT_EQ(o.status, 1) << "ended by signal " << o.signal;
        EXPECT_EQ(o.err, "无法写入文件 " + to + "/" + c.name + ": 文件太大!\n");
        EXPECT_EQ(Listing(*sFolder / to), ""); // no index, no piece cut short, no temporary file
    }
}

} // namespace
} // namespace kestrin::cli
