// Runs while something else touches the same files: another of our runs, another program, a
// stop asked while the disk is still busy. Each interference happens at a fixed point of the
// run (inside its yield callback or a file-layer hook), so the interleaving is exact.
#include "engine/MergeRun.h"
#include "engine/Messages.h"
#include "engine/Naming.h"
#include "engine/SplitRun.h"
#include "platform/file/File.h"
#include "platform/file/FileSystem.h"
#include "platform/file/FileTrace.h"
#include "tests/support/FileOpsRecorder.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace kestrin::engine {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

constexpr std::int64_t kLength = 250000; // three pieces of 100 KB: 102,400, 102,400, 45,200

class WorldMovesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source = PatternBytes(kLength, 7);
        WriteFile(in / "movie.avi", source);
    }

    SplitInputs splitInputs(const std::string& folder, const std::string& name = "movie.avi") {
        return {true, in / name, folder, "100", true, false};
    }
    // A complete set of movie.avi in pieces.
    void makeSet() {
        ASSERT_EQ(Split(splitInputs(pieces.path()), {}).outcome, RunOutcome::Completed);
    }
    // Runs with a callback that does something to the files at the given yield.
    RunResult splitInterrupted(int atYield, const std::function<void()>& interference,
                               const std::string& folder) {
        recorder = {};
        recorder.answer = [=](int n) {
            if (n == atYield) interference();
            return true;
        };
        return Split(splitInputs(folder), recorder.callbacks(), smallSteps());
    }
    RunResult mergeInterrupted(int atYield, const std::function<void()>& interference) {
        recorder = {};
        recorder.answer = [=](int n) {
            if (n == atYield) interference();
            return true;
        };
        return Merge({true, pieces / "movie.hpe", out.path()}, recorder.callbacks(), smallSteps());
    }
    // Steps of 10,000 bytes: yields 1 to 11 fall inside the first piece.
    static RunOptions smallSteps() {
        RunOptions options;
        options.yieldBytes = 10000;
        return options;
    }

    TempFolder in, pieces, out;
    std::string source;
    test::RunRecorder recorder;
};

TEST_F(WorldMovesTest, AMergeJoinsOnlyThePiecesItChecked) {
    struct Case {
        const char* label;
        int atYield;
        std::function<void(const TempFolder&)> change;
        const char* piece;
    } cases[] = {
        // A later piece replaced by another file of the same length before it is opened.
        {"replaced", 3,
         [](const TempFolder& p) {
             WriteFile(p / "other", PatternBytes(102400, 99));
             std::filesystem::rename(p / "other", p / "002.pe");
         },
         "002.pe"},
        // The piece being copied rewritten in place, same length.
        {"rewritten while copied", 3,
         [](const TempFolder& p) { WriteFile(p / "001.pe", PatternBytes(102400, 99)); }, "001.pe"},
        // The last piece cut short after the check.
        {"cut short", 3, [](const TempFolder& p) { std::filesystem::resize_file(p / "003.pe", 100); },
         "003.pe"},
    };
    for (const auto& c : cases) {
        TempFolder fresh, target;
        ASSERT_EQ(Split(splitInputs(fresh.path()), {}).outcome, RunOutcome::Completed);
        WriteFile(target / "movie.avi", "old");
        test::RunRecorder r;
        r.answer = [&](int n) {
            if (n == c.atYield) c.change(fresh);
            return true;
        };
        RunResult result = Merge({true, fresh / "movie.hpe", target.path()}, r.callbacks(), smallSteps());
        EXPECT_EQ(result.outcome, RunOutcome::Failed) << c.label;
        EXPECT_EQ(r.messages, std::vector<std::string>{messages::PieceChanged(fresh / c.piece)}) << c.label;
        EXPECT_EQ(Listing(target.path()), "movie.avi") << c.label;
        EXPECT_EQ(ReadFile(target / "movie.avi"), "old") << c.label;
    }
}

TEST_F(WorldMovesTest, OurRunsDoNotWriteOneFolderAtOnce) {
    makeSet();
    WriteFile(in / "other.bin", PatternBytes(kLength, 8));
    struct Case {
        const char* label;
        std::function<RunResult()> first;
        std::string busyFolder;
    };
    std::vector<std::string> secondMessages;
    // The second run starts while the first is inside its copy.
    auto secondSplit = [&](const std::string& folder) {
        test::RunRecorder second;
        EXPECT_EQ(Split(splitInputs(folder, "other.bin"), second.callbacks()).outcome, RunOutcome::Refused);
        secondMessages.insert(secondMessages.end(), second.messages.begin(), second.messages.end());
    };
    auto secondMerge = [&](const std::string& index, const std::string& folder) {
        test::RunRecorder second;
        EXPECT_EQ(Merge({true, index, folder}, second.callbacks()).outcome, RunOutcome::Refused);
        secondMessages.insert(secondMessages.end(), second.messages.begin(), second.messages.end());
    };

    TempFolder target;
    // Two splits into one folder.
    EXPECT_EQ(splitInterrupted(2, [&] { secondSplit(target.path()); }, target.path()).outcome,
              RunOutcome::Completed);
    // A merge of a set while a split rewrites that set's folder: the old index went first.
    EXPECT_EQ(splitInterrupted(2, [&] { secondMerge(target / "movie.hpe", out.path()); }, target.path()).outcome,
              RunOutcome::Completed);
    // A split into the folder of a set being merged.
    EXPECT_EQ(mergeInterrupted(2, [&] { secondSplit(pieces.path()); }).outcome, RunOutcome::Completed);
    EXPECT_EQ(secondMessages, (std::vector<std::string>{messages::FolderBusy(target.path()),
                                                        messages::kNoMergeIndex,
                                                        messages::FolderBusy(pieces.path())}));
    EXPECT_TRUE(ReadFile(out / "movie.avi") == source);
    EXPECT_EQ(Listing(target.path()), "001.pe 002.pe 003.pe movie.hpe");

    // Two merges of one set into different folders read it side by side. Windows has no shared
    // lock of this kind, so there the second is told the folder is busy.
    TempFolder elsewhere;
    std::vector<std::string> elsewhereMessages;
    EXPECT_EQ(mergeInterrupted(2,
                               [&] {
                                   test::RunRecorder second;
                                   Merge({true, pieces / "movie.hpe", elsewhere.path()}, second.callbacks());
                                   elsewhereMessages = second.messages;
                               })
                  .outcome,
              RunOutcome::Completed);
#ifdef _WIN32
    EXPECT_EQ(elsewhereMessages, std::vector<std::string>{messages::FolderBusy(pieces.path())});
    EXPECT_EQ(Listing(elsewhere.path()), "");
#else
    EXPECT_EQ(elsewhereMessages, std::vector<std::string>{messages::kMergeDone});
    EXPECT_TRUE(ReadFile(elsewhere / "movie.avi") == source);
#endif
}

TEST_F(WorldMovesTest, ASourceChangedDuringTheSplitFailsAndWritesNoIndex) {
    struct Case {
        const char* label;
        std::function<void(const std::string& path)> change;
    } cases[] = {
        {"rewritten in place", [](const std::string& p) { WriteFile(p, PatternBytes(kLength, 9)); }},
        {"cut and written shorter", [](const std::string& p) { WriteFile(p, PatternBytes(5000, 9)); }},
        {"grown", [](const std::string& p) { WriteFile(p, PatternBytes(kLength + 1, 9)); }},
#ifndef _WIN32
        // Windows replaces no file that is open, and the split holds its source open.
        {"replaced by another file",
         [](const std::string& p) {
             WriteFile(p + ".new", PatternBytes(kLength, 7));
             std::filesystem::rename(p + ".new", p);
         }},
#endif
    };
    for (const auto& c : cases) {
        TempFolder target;
        WriteFile(in / "movie.avi", source);
        recorder = {};
        RunResult result = splitInterrupted(3, [&] { c.change(in / "movie.avi"); }, target.path());
        EXPECT_EQ(result.outcome, RunOutcome::Failed) << c.label;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{messages::SourceChanged(in / "movie.avi")})
            << c.label;
        EXPECT_FALSE(test::Exists(target / "movie.hpe")) << c.label;
    }
}

TEST_F(WorldMovesTest, ASplitRefusesToReplaceThePiecesOfAnotherSet) {
    makeSet();
    WriteFile(in / "b.bin", PatternBytes(kLength, 8));
    const std::string before = Listing(pieces.path());
    test::RunRecorder r;
    EXPECT_EQ(Split(splitInputs(pieces.path(), "b.bin"), r.callbacks()).outcome, RunOutcome::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{messages::OtherSetsIndex(pieces / "movie.hpe")});
    EXPECT_EQ(Listing(pieces.path()), before);
    EXPECT_EQ(Merge({true, pieces / "movie.hpe", out.path()}, {}).outcome, RunOutcome::Completed);
    EXPECT_TRUE(ReadFile(out / "movie.avi") == source);

    // An index of the same name is replaced as before, and a ".hpe" file that is no index
    // describes no set.
    std::filesystem::rename(pieces / "movie.hpe", pieces / "b.hpe");
    WriteFile(pieces / "notes.HPE", "not an index");
    EXPECT_EQ(Split(splitInputs(pieces.path(), "b.bin"), {}).outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(pieces / "notes.HPE"), "not an index");
}

// Makes every flush of a file whose path holds part take a while, as on a slow disk.
class SlowFlushes {
  public:
    explicit SlowFlushes(std::string part)
        : mHook([part](file::trace::Op op, const std::string& path) {
              if ((op == file::trace::Op::Sync || op == file::trace::Op::SyncFileSystem) &&
                  path.find(part) != std::string::npos)
                  std::this_thread::sleep_for(std::chrono::milliseconds(300));
              return 0;
          }) {}

  private:
    file::trace::ScopedHook mHook;
};

TEST_F(WorldMovesTest, AStopDuringTheFinalFlushIsHeard) {
    // The split's pieces are written; the wait for their flush yields and hears the stop.
    {
        SlowFlushes slow(".pe");
        TempFolder target;
        int lastCopyYield = 0;
        recorder.answer = [&](int n) {
            if (recorder.progress.empty() || recorder.progress.back() != 100) return true;
            lastCopyYield = lastCopyYield ? lastCopyYield : n;
            return n == lastCopyYield;
        };
        EXPECT_EQ(Split(splitInputs(target.path()), recorder.callbacks()).outcome, RunOutcome::Stopped);
        EXPECT_GT(recorder.yields, lastCopyYield);
        EXPECT_EQ(recorder.callsAfterStop, 0);
        EXPECT_FALSE(test::Exists(target / "movie.hpe"));
    }
    makeSet();
    {
        SlowFlushes slow(out.path());
        WriteFile(out / "movie.avi", "old");
        recorder = {};
        recorder.answer = [&](int) { return recorder.progress.empty() || recorder.progress.back() != 100; };
        EXPECT_EQ(Merge({true, pieces / "movie.hpe", out.path()}, recorder.callbacks()).outcome,
                  RunOutcome::Stopped);
        EXPECT_EQ(recorder.callsAfterStop, 0);
        EXPECT_EQ(Listing(out.path()), "movie.avi");
        EXPECT_EQ(ReadFile(out / "movie.avi"), "old");
    }
}

TEST_F(WorldMovesTest, TheOldIndexIsGoneFromTheDiskBeforeThePiecesChange) {
    makeSet();
    test::FileOpsRecorder ops;
    ASSERT_EQ(Split(splitInputs(pieces.path()), {}).outcome, RunOutcome::Completed);
    auto order = ops.lines({file::trace::Op::Remove, file::trace::Op::SyncFolder, file::trace::Op::Create});
    ASSERT_GE(order.size(), 3u);
    std::string folderName = test::Utf8Of(test::PathOf(pieces.path()).parent_path().filename());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"Remove movie.hpe", "SyncFolder " + folderName, "Remove 001.pe"}));
}

TEST_F(WorldMovesTest, NamesTooLongForTheTargetAreRefusedBeforeAnyCopy) {
#ifdef _WIN32
    // 256 Chinese characters: 256 UTF-16 units in a Windows file name, one past its limit.
    const int kCharacters = 256;
#else
    // 120 Chinese characters: 240 bytes in the index, 360 in a Linux file name.
    const int kCharacters = 120;
#endif
    std::string longName;
    for (int i = 0; i < kCharacters; ++i)
        longName += "长";
    longName += ".avi";
    std::string line;
    ASSERT_TRUE(IndexFile::BuildLine(longName, "100k:3:250000", line));
    makeSet();
    WriteFile(pieces / "movie.hpe", line);
    test::RunRecorder merge;
    EXPECT_EQ(Merge({true, pieces / "movie.hpe", out.path()}, merge.callbacks()).outcome, RunOutcome::Refused);
    EXPECT_EQ(merge.messages, std::vector<std::string>{messages::NameTooLong(out / longName)});
    EXPECT_TRUE(merge.progress.empty());
    EXPECT_EQ(Listing(out.path()), "");

    // A source whose name fits but whose index name would not.
    std::string name(255, 'n');
    file::File longSource; // the file layer, which takes paths past 260 characters on Windows too
    ASSERT_TRUE(longSource.createNew(in / name).ok());
    ASSERT_TRUE(longSource.writeAt(source.data(), source.size(), 0).ok());
    ASSERT_TRUE(longSource.close().ok());
    test::RunRecorder split;
    EXPECT_EQ(Split(splitInputs(out.path(), name), split.callbacks()).outcome, RunOutcome::Refused);
    EXPECT_EQ(split.messages, std::vector<std::string>{messages::NameTooLong(out / (name + ".hpe"))});
    EXPECT_EQ(Listing(out.path()), "");
    EXPECT_TRUE(file::RemoveFile(in / name).ok());
}

TEST_F(WorldMovesTest, ATargetThatIsNoFolderSaysWhatItIs) {
    WriteFile(in / "plain", "x");
    struct Case {
        std::string folder;
        std::string message;
    } cases[] = {
        {in / "plain", messages::TargetNotAFolder(in / "plain")},
#ifndef _WIN32
        // A symbolic link needs a privilege on Windows.
        {in / "dangling", messages::TargetLinkBroken(in / "dangling")},
#endif
        {in / "missing", messages::TargetFolderMissing(in / "missing")},
    };
#ifndef _WIN32
    std::filesystem::create_symlink(in / "gone", in / "dangling");
#endif
    for (const auto& c : cases) {
        test::RunRecorder split, merge;
        EXPECT_EQ(Split(splitInputs(c.folder), split.callbacks()).outcome, RunOutcome::Refused);
        EXPECT_EQ(split.messages, std::vector<std::string>{c.message});
        makeSet();
        EXPECT_EQ(Merge({true, pieces / "movie.hpe", c.folder}, merge.callbacks()).outcome, RunOutcome::Refused);
        EXPECT_EQ(merge.messages, std::vector<std::string>{c.message});
    }
}

} // namespace
} // namespace kestrin::engine
