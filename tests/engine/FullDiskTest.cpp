// Failures of the file system for real: a full disk on a small tmpfs, a read-only file system,
// and the file size limit (which any user can set) standing in where mounting is not allowed.
#include "engine/IndexFile.h"
#include "engine/MergeRun.h"
#include "engine/Messages.h"
#include "engine/SplitRun.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace kestrin::engine {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A tmpfs of the given size on a fresh folder, in a mount namespace of this test process
// alone, so that it disappears with the process whatever happens.
class SmallDisk {
  public:
    // unshare gives this process its own mount namespace, and remounting / recursively private
    // keeps the tmpfs from propagating outside it. If any step fails, mMounted stays false and the
    // tests skip. options is passed as tmpfs mount data, such as "size=256k".
    explicit SmallDisk(const std::string& options) {
        if (::unshare(CLONE_NEWNS) != 0) return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        mMounted = ::mount("kestrin-test", mFolder.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    // MNT_DETACH unmounts even while the folder is busy; the TempFolder member is destroyed after
    // this body runs.
    ~SmallDisk() {
        if (mMounted) ::umount2(mFolder.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mMounted; }
    std::string path() const { return mFolder.path(); }
    std::string operator/(const std::string& name) const { return mFolder / name; }

  private:
    // Declared before mMounted, so the folder exists before the constructor body mounts on it.
    TempFolder mFolder;
    bool mMounted = false;
};

class FullDiskTest : public ::testing::Test {
  protected:
    // Splits the 512000-byte source into its own folder, producing five 102400-byte pieces and
    // movie.hpe, so the merge tests have a set to read.
    void SetUp() override {
        source = PatternBytes(512000);
        WriteFile(in / "movie.avi", source);
        ASSERT_EQ(Split({true, in / "movie.avi", in.path(), "100", true, false}, {}).outcome,
                  RunOutcome::Completed);
    }

    TempFolder in;
    std::string source;
    test::RunRecorder recorder;
};

TEST_F(FullDiskTest, ASplitOntoAFullDiskNamesThePieceAndWritesNoIndex) {
    // 256 KiB holds two 102400-byte pieces (204800 bytes) but not a full third one.
    SmallDisk disk("size=256k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    // Only 001.pe and 002.pe remain afterwards, so a failed split removes this earlier index as
    // well as the partial piece.
    WriteFile(disk / "movie.hpe", "an index from before");
    RunResult result = Split({true, in / "movie.avi", disk.path(), "100", true, false}, recorder.callbacks());
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"无法写入文件 " + (disk / "003.pe") + ": 磁盘空间不足!"});
    EXPECT_EQ(recorder.progress.back(), 0);
    // The piece that did not fit is not left half written.
    EXPECT_EQ(Listing(disk.path()), "001.pe 002.pe");
}

TEST_F(FullDiskTest, AMergeOntoAFullDiskLeavesTheFolderAsItWas) {
    SmallDisk disk("size=256k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    // The merge must fail without replacing or truncating the file already at the output name.
    WriteFile(disk / "movie.avi", "keep me");
    RunResult result = Merge({true, in / "movie.hpe", disk.path()}, recorder.callbacks());
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"无法写入文件 " + (disk / "movie.avi") + ": 磁盘空间不足!"});
    EXPECT_EQ(Listing(disk.path()), "movie.avi");
    EXPECT_EQ(ReadFile(disk / "movie.avi"), "keep me");
}

TEST_F(FullDiskTest, AReadOnlyTargetIsNamedWithItsReason) {
    SmallDisk disk("size=1m");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    // Remounted read-only, so each run fails at creating its first file, and each message names
    // that file.
    ASSERT_EQ(::mount(nullptr, disk.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    RunResult split = Split({true, in / "movie.avi", disk.path(), "100", true, false}, recorder.callbacks());
    EXPECT_EQ(split.outcome, RunOutcome::Failed);
    RunResult merge = Merge({true, in / "movie.hpe", disk.path()}, recorder.callbacks());
    EXPECT_EQ(merge.outcome, RunOutcome::Failed);
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"无法创建文件 " + (disk / "001.pe") + ": 文件系统是只读的!",
                                        "无法创建文件 " + (disk / "movie.avi") + ": 文件系统是只读的!"}));
}

// The file size limit makes the kernel refuse a write past it, as a full disk does.
class FileSizeLimit {
  public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the
    // process; the destructor restores both the limit and the handler.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &mSaved);
        mSavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mSaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mSavedHandler);
    }

  private:
    rlimit mSaved{};
    void (*mSavedHandler)(int) = nullptr;
};

TEST_F(FullDiskTest, AWriteRefusedByTheKernelFailsTheSplitAndTheMerge) {
    TempFolder pieces, joined;
    WriteFile(joined / "movie.avi", "keep me");
    for (bool kernelCopy : {true, false}) {
        RunOptions options;
        options.kernelCopy = kernelCopy;
        test::RunRecorder r;
        // 300000 bytes is below a 400 KiB piece (409600 bytes) and the 512000-byte merge output,
        // so the first write past it fails in both runs and under both copy modes.
        FileSizeLimit limit(300000);
        RunResult split =
            Split({true, in / "movie.avi", pieces.path(), "400", true, false}, r.callbacks(), options);
        RunResult merge = Merge({true, in / "movie.hpe", joined.path()}, r.callbacks(), options);
        EXPECT_EQ(split.outcome, RunOutcome::Failed);
        EXPECT_EQ(merge.outcome, RunOutcome::Failed);
        EXPECT_EQ(r.messages,
                  (std::vector<std::string>{"无法写入文件 " + (pieces / "001.pe") + ": 文件太大!",
                                            "无法写入文件 " + (joined / "movie.avi") + ": 文件太大!"}));
        // The failed piece is removed, leaving pieces empty.
        EXPECT_EQ(Listing(pieces.path()), "");
        EXPECT_EQ(Listing(joined.path()), "movie.avi");
        EXPECT_EQ(ReadFile(joined / "movie.avi"), "keep me");
    }
}

} // namespace
} // namespace kestrin::engine
