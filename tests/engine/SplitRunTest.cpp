/*
 * Tests the split run end to end: each test writes patterned source bytes under the in folder,
 * fills SplitInputs, calls Split with a RunRecorder's callbacks, then checks the outcome, the
 * pieces and index in the target, and the progress, messages and yields the recorder caught. The
 * split helper is the usual way in; tests needing other inputs build SplitInputs themselves, whose
 * first field chooses split mode. Refusals must leave the target as it was. Joining the pieces and
 * comparing them with the saved source shows no byte was lost or moved.
 */
#include "engine/SplitRun.h"
#include "engine/HeaderCodec.h"
#include "engine/IndexFile.h"
#include "engine/Messages.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrin::engine {
namespace {

using test::Exists;
using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

class SplitRunTest : public ::testing::Test {
  protected:
    // Splits a source of the given length, named name, into out with size text and unit.
    RunResult split(std::int64_t length, const std::string& sizeText, bool mb = false,
                    const std::string& name = "movie.avi", const RunOptions& options = {}) {
        // The source bytes stay in the fixture so a test can compare the joined pieces with them.
        source = PatternBytes(length);
        WriteFile(in / name, source);
        inputs.txtPsd = in / name;
        // Text1 is set to out on every call, so each split through this helper writes into the
        // fixture's target folder.
        inputs.Text1 = out.path();
        inputs.Text2 = sizeText;
        // Okbs and Option3 are always set as opposites, kilobytes unless mb; the unit-disagrees
        // case below shows that both false is refused.
        inputs.Okbs = !mb;
        inputs.Option3 = mb;
        return Split(inputs, recorder.callbacks(), options);
    }

    // Reads pieces 1 to count in order and concatenates them; equality with source means the set
    // rebuilds the source byte for byte.
    std::string joinedPieces(int count) const {
        std::string joined;
        for (int n = 1; n <= count; ++n)
            joined += ReadFile(out / PieceFileName(n));
        return joined;
    }

    TempFolder in, out;
    SplitInputs inputs;
    std::string source;
    test::RunRecorder recorder;
};

TEST_F(SplitRunTest, FivePiecesOfOneHundredKilobytes) {
    // 512,000 bytes at 100 KB (102,400 bytes) per piece make exactly five full pieces.
    RunResult result = split(512000, "100");
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(Listing(out.path()), "001.pe 002.pe 003.pe 004.pe 005.pe movie.hpe");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(std::filesystem::file_size(out / PieceFileName(n)), 102400u);
    EXPECT_EQ(joinedPieces(5), source);
    std::string index = ReadFile(out / "movie.hpe");
    // The 25 bytes are the 10 of movie.avi?, the scrambled header and CR LF, so the scrambled
    // header keeps the 13 characters of 100k:5:512000.
    EXPECT_EQ(index.size(), 25u);
    EXPECT_EQ(index, "movie.avi?" + ScrambleHeader("100k:5:512000") + "\r\n");
    // Each of the five pieces moves the bar by 20 and gives one copy yield, and the bar returns to
    // 0 when the run ends.
    EXPECT_EQ(recorder.progress, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{"文件分割完毕!"}));
    EXPECT_EQ(recorder.copyYields, 5);
}

TEST_F(SplitRunTest, ShortLastPieceAndOnePieceSources) {
    EXPECT_EQ(split(250000, "100").outcome, RunOutcome::Completed);
    // 250,000 bytes are 102,400 + 102,400 + 45,200, so the last piece holds the remainder.
    EXPECT_EQ(std::filesystem::file_size(out / "003.pe"), 45200u);
    EXPECT_EQ(joinedPieces(3), source);
    EXPECT_EQ(ReadFile(out / "movie.hpe"), "movie.avi?" + ScrambleHeader("100k:3:250000") + "\r\n");
    // Progress rounds the share copied: 102,400 of 250,000 is 40.96, shown as 41, and 204,800 is
    // 81.92, shown as 82.
    EXPECT_EQ(recorder.progress, (std::vector<int>{41, 82, 100, 0}));

    TempFolder other;
    inputs.Text1 = other.path();
    // Exactly one piece's worth of bytes gives a single piece holding the whole source, and the
    // movie.hpe of the three-piece set is replaced.
    EXPECT_EQ(split(102400, "100").outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "001.pe"), source);
    EXPECT_EQ(ReadFile(out / "movie.hpe"), "movie.avi?" + ScrambleHeader("100k:1:102400") + "\r\n");
}

TEST_F(SplitRunTest, SizeTextIsWrittenAsTypedAndMegabytesMultiply) {
    // The leading zero stays in the header as typed, while the size still counts as 100 KB, since
    // 512,000 bytes again make 5 pieces.
    EXPECT_EQ(split(512000, "0100").outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "movie.hpe"), "movie.avi?" + ScrambleHeader("0100k:5:512000") + "\r\n");
    // The next set needs a folder of its own (or the first set's index removed).
    std::filesystem::remove(out / "movie.hpe");
    // With mb set, 1 means 1,048,576 bytes: 3,145,733 bytes make three full pieces and a fourth of
    // 5 bytes, and the header carries 1m.
    EXPECT_EQ(split(3 * 1048576 + 5, "1", true, "data.bin").outcome, RunOutcome::Completed);
    EXPECT_EQ(std::filesystem::file_size(out / "001.pe"), 1048576u);
    EXPECT_EQ(std::filesystem::file_size(out / "004.pe"), 5u);
    EXPECT_EQ(ReadFile(out / "data.hpe"), "data.bin?" + ScrambleHeader("1m:4:3145733") + "\r\n");
}

TEST_F(SplitRunTest, PiecesAboveTheChunkLimitAreCopiedInChunks) {
    // The chunk limit lowered to 300 bytes stands for 344,519,360; pieces of 1 KiB take
    // chunks of 300, 300, 300 and 124 bytes, and the header counts chunks.
    RunOptions options;
    options.chunkLimit = 300;
    EXPECT_EQ(split(2 * 1024 + 600, "1", false, "movie.avi", options).outcome, RunOutcome::Completed);
    EXPECT_EQ(joinedPieces(3), source);
    // Pieces of 1,024, 1,024 and 600 bytes take 4 + 4 + 2 chunks, so the header's count is 10
    // rather than 3, with one copy yield per chunk.
    EXPECT_EQ(ReadFile(out / "movie.hpe"), "movie.avi?" + ScrambleHeader("1k:10:2648") + "\r\n");
    EXPECT_EQ(recorder.copyYields, 10);
    std::vector<int> expected;
    // The expected bar follows the bytes copied after each chunk through ChunkPlan's own rounding,
    // then ends with the reset to 0.
    for (std::int64_t copied : {300, 600, 900, 1024, 1324, 1624, 1924, 2048, 2348, 2648})
        expected.push_back(ChunkPlan(2648, 1024, 300).progressAt(copied));
    expected.push_back(0);
    EXPECT_EQ(recorder.progress, expected);
}

TEST_F(SplitRunTest, YieldsWithinALargeChunkAndCanStop) {
    RunOptions options;
    // With a yield every 1,000 bytes, yields also come inside a chunk, not only at its end.
    options.yieldBytes = 1000;
    EXPECT_EQ(split(10240, "10", false, "movie.avi", options).outcome, RunOutcome::Completed);
    // One chunk of 10,240 bytes: ten yields inside it, one after it.
    EXPECT_EQ(recorder.copyYields, 11);
    // The bar never goes back except at the last entry, the reset to 0.
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end() - 1));
    EXPECT_EQ(recorder.progress.back(), 0);

    TempFolder other;
    recorder = {};
    // The answer is true for yields 1 to 3 and false on the fourth, which asks the run to stop.
    recorder.answer = [](int n) { return n < 4; };
    inputs.Text1 = other.path();
    // Split is called directly so Text1 stays at the other folder; the split helper would set it
    // back to out.
    RunResult stopped = Split(inputs, recorder.callbacks(), options);
    EXPECT_EQ(stopped.outcome, RunOutcome::Stopped);
    // After the false answer no callback comes, no message is shown and no index is written.
    EXPECT_EQ(recorder.callsAfterStop, 0);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(Exists(other / "movie.hpe"));
}

TEST_F(SplitRunTest, KernelCopyAndBufferGiveTheSameBytes) {
    RunOptions options;
    // Kernel copy off with a 4 KiB buffer takes the buffered path, whose joined pieces must also
    // equal the source.
    options.kernelCopy = false;
    options.bufferSize = 4096;
    EXPECT_EQ(split(250000, "100", false, "movie.avi", options).outcome, RunOutcome::Completed);
    EXPECT_EQ(joinedPieces(3), source);
}

TEST_F(SplitRunTest, ChecksComeInOrderAndWriteNothing) {
    struct Case {
        const char* label;
        std::function<void(SplitInputs&)> change;
        std::string message;
    } cases[] = {
        {"no source", [](SplitInputs& i) { i.txtPsd = "   "; }, messages::kNoSplitSource},
        {"missing source", [](SplitInputs& i) { i.txtPsd += ".gone"; }, messages::kNoSplitSource},
        {"source is a folder", [&](SplitInputs& i) { i.txtPsd = in.path(); }, messages::kNoSplitSource},
        {"no folder", [](SplitInputs& i) { i.Text1 = "  "; }, messages::kNoTargetFolder},
        {"size 0", [](SplitInputs& i) { i.Text2 = "0"; }, messages::kSizeBelowOne},
        {"size 00", [](SplitInputs& i) { i.Text2 = "00"; }, messages::kSizeBelowOne},
        {"size empty", [](SplitInputs& i) { i.Text2 = ""; }, messages::kSizeBelowOne},
        {"check order",
         [](SplitInputs& i) {
             // Folder and size are both bad; only the folder's message comes, so the folder is
             // checked first and just the first failed check is reported.
             i.Text1 = "";
             i.Text2 = "0";
         },
         messages::kNoTargetFolder},
        {"folder missing", [&](SplitInputs& i) { i.Text1 = out / "nowhere"; },
         messages::TargetFolderMissing(out / "nowhere")},
        {"source too small", [](SplitInputs& i) { i.Text2 = "600"; }, messages::kNoNeedToSplit},
        {"size beyond 64 bits", [](SplitInputs& i) { i.Text2 = "99999999999999999999"; },
         messages::kNoNeedToSplit},
        {"colon in size", [](SplitInputs& i) { i.Text2 = "1:2"; }, messages::SizeTextUnusable("1:2")},
        {"unit disagrees",
         [](SplitInputs& i) {
             i.Okbs = false;
             i.Option3 = false;
         },
         messages::SizeTextUnusable("100")},
    };
    // 512,000 bytes fit in one piece of 600 KB (614,400 bytes), so that case needs no split; a
    // size too large for 64 bits gets the same message.
    WriteFile(in / "movie.avi", PatternBytes(512000));
    // A stale piece in the target must come through every refusal with its name and content
    // unchanged.
    WriteFile(out / "001.pe", "old piece");
    for (const auto& c : cases) {
        // Each case starts from inputs that would split, in split mode with 100 in kilobytes, and
        // one change makes them refusable.
        SplitInputs changed{true, in / "movie.avi", out.path(), "100", true, false};
        c.change(changed);
        test::RunRecorder r;
        RunResult result = Split(changed, r.callbacks());
        EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.label;
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message}) << c.label;
        EXPECT_EQ(Listing(out.path()), "001.pe") << c.label;
        EXPECT_EQ(ReadFile(out / "001.pe"), "old piece") << c.label;
    }
    // A first field of false is merge mode: Split reports NotRun with no message and no progress.
    SplitInputs mergeMode{false, in / "movie.avi", out.path(), "100", true, false};
    test::RunRecorder r;
    EXPECT_EQ(Split(mergeMode, r.callbacks()).outcome, RunOutcome::NotRun);
    EXPECT_TRUE(r.messages.empty() && r.progress.empty());
}

TEST_F(SplitRunTest, ReplacesOlderPiecesAndIndexButLeavesHigherPieces) {
    WriteFile(out / "001.pe", "old");
    // Only pieces 1 to 3 are written, so 009.pe from an older split stays while 001.pe and the
    // index are replaced.
    WriteFile(out / "009.pe", "older split");
    WriteFile(out / "movie.hpe", "old index");
    EXPECT_EQ(split(250000, "100").outcome, RunOutcome::Completed);
    EXPECT_EQ(joinedPieces(3), source);
    EXPECT_EQ(ReadFile(out / "009.pe"), "older split");
    EXPECT_EQ(ReadFile(out / "movie.hpe"), "movie.avi?" + ScrambleHeader("100k:3:250000") + "\r\n");
}

TEST_F(SplitRunTest, NeverOverwritesItsOwnSource) {
    // The source is the first or the last piece, the index, or a hard link to a piece, in the
    // target folder (300,000 bytes make three pieces of 100 KB).
    struct Case {
        const char* name;
        const char* link;
    } cases[] = {{"001.pe", nullptr},
                 {"003.pe", nullptr},
                 {"movie.hpe", nullptr},
                 {"movie.avi", "002.pe"},
                 {"movie.avi", "003.pe"}};
    // Each case uses one fresh folder as both source folder and target, so the source coincides
    // with a piece or with the index.
    for (const auto& c : cases) {
        TempFolder folder;
        std::string original = PatternBytes(300000, 7);
        WriteFile(folder / c.name, original);
        // A hard link gives the piece a name other than the source's, while both names reach the
        // same file.
        if (c.link) {
            std::filesystem::create_hard_link(test::PathOf(folder / c.name), test::PathOf(folder / c.link));
        }
        test::RunRecorder r;
        SplitInputs i{true, folder / c.name, folder.path(), "100", true, false};
        RunResult result = Split(i, r.callbacks());
        EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.name;
        EXPECT_EQ(r.messages, std::vector<std::string>{messages::WouldOverwriteSource(folder / c.name)})
            << c.name;
        // The refusal leaves the source bytes untouched.
        EXPECT_EQ(ReadFile(folder / c.name), original) << c.name;
    }
}

#ifndef _WIN32
// Windows cannot hold these names at all, so no source there has them.
TEST_F(SplitRunTest, NamesThatTheIndexCannotCarryAreRefused) {
    // Each name holds something the index cannot carry; the split is refused and out stays empty.
    for (std::string name :
         {"what?.avi", "tab\there.avi", "bad\xff.avi", "a\\b.avi", "a:b.avi", "con.avi", "lpt1", "movie. "}) {
        TempFolder folder;
        WriteFile(folder / name, PatternBytes(300000));
        test::RunRecorder r;
        SplitInputs i{true, folder / name, out.path(), "100", true, false};
        EXPECT_EQ(Split(i, r.callbacks()).outcome, RunOutcome::Refused) << name;
        EXPECT_EQ(r.messages, std::vector<std::string>{messages::UnstorableName(name)});
        EXPECT_EQ(Listing(out.path()), "");
    }
}
#endif

TEST_F(SplitRunTest, ChineseNamesAreStoredInGb18030) {
    // The index takes the source's stem as its name, and the name in its line is stored as GB18030
    // bytes.
    EXPECT_EQ(split(250000, "100", false, "电影.avi").outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "电影.hpe"), "\xb5\xe7\xd3\xb0.avi?" + ScrambleHeader("100k:3:250000") + "\r\n");
}

#ifndef _WIN32
// A file's mode does not keep Windows from reading it; win32/ has a source in use instead.
TEST_F(SplitRunTest, AnUnreadableSourceIsNamedWithItsReason) {
    // A process running as root reads a file whatever its mode, so the refusal could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    WriteFile(in / "locked.bin", PatternBytes(300000));
    ::chmod((in / "locked.bin").c_str(), 0);
    SplitInputs i{true, in / "locked.bin", out.path(), "100", true, false};
    EXPECT_EQ(Split(i, recorder.callbacks()).outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"无法打开文件 " + (in / "locked.bin") + ": 没有访问权限!"});
}
#endif

} // namespace
} // namespace kestrin::engine
