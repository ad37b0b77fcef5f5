/*
 * Exercises split and merge runs that use the SHA-256 checksum file. A split with the checksum
 * flag writes one line per piece plus one for the whole source, and a merge checks the pieces and
 * the joined whole against that file before it writes anything. The fixture writes a 250000-byte
 * pattern source into one temporary folder, splits it into a second and merges into a third.
 * split() and merge() reset the RunRecorder first, so each run's messages and progress are seen on
 * their own. expectedSums rebuilds, from the source bytes alone, the whole file a split must
 * write, so the tests compare entire files.
 */
#include "engine/ChecksumFile.h"
#include "engine/MergeRun.h"
#include "engine/Naming.h"
#include "engine/Sha256.h"
#include "engine/SplitRun.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kestrin::engine {
namespace {

using test::Exists;
using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Hashes all of bytes in one add and formats the digest with name through ChecksumFile::Line, so
// expected lines share the exact format the engine writes.
std::string lineOf(const std::string& bytes, const std::string& name) {
    Sha256 hash;
    hash.add(bytes.data(), bytes.size());
    return ChecksumFile::Line(hash.finish(), name);
}

// What a checksum file of source cut into pieces of pieceSize must hold, line by line.
std::string expectedSums(const std::string& source, std::int64_t pieceSize, const std::string& name) {
    // Piece k+1 starts at k*pieceSize, and substr clamps the last one. For 250000 bytes in
    // 102400-byte pieces, k runs 0, 1, 2 (307200 is past the end), giving lengths 102400, 102400
    // and 45200. The source's own line comes last.
    std::string lines;
    for (std::int64_t k = 0; k * pieceSize < std::int64_t(source.size()); ++k)
        lines += lineOf(source.substr(k * pieceSize, pieceSize), PieceFileName(k + 1));
    return lines + lineOf(source, name);
}

class ChecksumRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source = PatternBytes(250000, 8);
        WriteFile(in / "movie.avi", source);
    }

    // The size text "100" yields 102400-byte pieces, the size every expectation here uses;
    // checksum is the last input field and options defaults to an empty RunOptions.
    RunResult split(bool checksum, const RunOptions& options = {}, const std::string& name = "movie.avi") {
        // Reset before every run, so messages and progress from an earlier run in the same test
        // never mix into the one being checked.
        recorder = {};
        return Split({true, in / name, out.path(), "100", true, false, checksum}, recorder.callbacks(),
                     options);
    }
    RunResult merge() {
        recorder = {};
        return Merge({true, out / "movie.hpe", joined.path()}, recorder.callbacks());
    }

    // in holds the source, out the pieces, the index and the checksum file, and joined the merge
    // output.
    TempFolder in, out, joined;
    std::string source;
    test::RunRecorder recorder;
};

TEST_F(ChecksumRunTest, SplitWritesALinePerPieceAndOneForTheSourceWhicheverWayItCopies) {
    struct Case {
        const char* what;
        bool kernelCopy;
        std::int64_t chunkLimit, yieldBytes;
    } cases[] = {
        {"kernel copy, one step a piece", true, kChunkLimit, 64 << 20},
        {"buffer copy, one step a piece", false, kChunkLimit, 64 << 20},
        {"kernel copy, pieces in chunks and steps", true, 40000, 7000},
        {"buffer copy, pieces in chunks and steps", false, 40000, 7000},
    };
    // With chunkLimit 40000 and yieldBytes 7000, each 102400-byte piece is copied in several
    // chunks and steps; with kChunkLimit and 64 MiB, one step covers a piece. The expected file is
    // the same in all four cases, so the sums must not depend on how the bytes were copied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions options;
        options.kernelCopy = c.kernelCopy;
        options.chunkLimit = c.chunkLimit;
        options.yieldBytes = c.yieldBytes;
        options.bufferSize = 5000;
        ASSERT_EQ(split(true, options).outcome, RunOutcome::Completed);
        // The index and checksum file take the source's stem: movie.avi gives movie.hpe and
        // movie.sha256.
        EXPECT_EQ(Listing(out.path()), "001.pe 002.pe 003.pe movie.hpe movie.sha256");
        EXPECT_EQ(ReadFile(out / "movie.sha256"), expectedSums(source, 102400, "movie.avi"));
        EXPECT_EQ(recorder.messages, std::vector<std::string>{"文件分割完毕!"});
    }
}

#ifndef _WIN32
// sha256sum and the shell are the POSIX system's.
TEST_F(ChecksumRunTest, Sha256sumChecksAnUntouchedSet) {
    // std::system returns 0 only when the shell finds sha256sum, so the test skips rather than
    // fails where the tool is absent.
    if (std::system("command -v sha256sum > /dev/null") != 0) GTEST_SKIP() << "sha256sum is not installed";
    // Into the source's own folder, as kestrin-cli does by default: every line names a file there.
    recorder = {};
    // The split writes into the source's own folder, so every name in movie.sha256 resolves where
    // sha256sum runs after the cd.
    ASSERT_EQ(
        Split({true, in / "movie.avi", in.path(), "100", true, false, true}, recorder.callbacks()).outcome,
        RunOutcome::Completed);
    // --strict fails on any improperly formatted line and --quiet silences the per-file OK lines,
    // so a 0 exit means every line parsed and matched.
    std::string check = "cd '" + in.path() + "' && sha256sum --quiet --strict -c movie.sha256";
    EXPECT_EQ(std::system(check.c_str()), 0);
    std::string bytes = ReadFile(in / "003.pe");
    // Flipping one bit of the last piece must make the same check exit non-zero; its output is
    // discarded.
    bytes[0] ^= 1;
    WriteFile(in / "003.pe", bytes);
    EXPECT_NE(std::system((check + " 2> /dev/null > /dev/null").c_str()), 0);
}
#endif

TEST_F(ChecksumRunTest, MergeRefusesADamagedPieceAndWritesNothing) {
    ASSERT_EQ(split(true).outcome, RunOutcome::Completed);
    std::string bytes = ReadFile(out / "003.pe");
    // 45199 is the last byte of 003.pe, which holds 250000 - 2*102400 = 45200 bytes.
    bytes[45199] ^= 0x01;
    WriteFile(out / "003.pe", bytes);
    EXPECT_EQ(merge().outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"分割文件 " + out / "003.pe" + " 已损坏, 与校验文件 " +
                                       out / "movie.sha256" + " 中的校验值不符!"});
    // No progress was reported and joined stays empty, so the pieces are checked before any output
    // is created.
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_EQ(Listing(joined.path()), "");

    // Mended, it merges with the progress of a merge without checksums.
    bytes[45199] ^= 0x01;
    WriteFile(out / "003.pe", bytes);
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(joined / "movie.avi"), source);
    // 102400/250000 is 40.96% and 204800/250000 is 81.92%, rounded to 41 and 82; 100 follows the
    // last piece, then a final 0.
    EXPECT_EQ(recorder.progress, (std::vector<int>{41, 82, 100, 0}));
}

TEST_F(ChecksumRunTest, MergeChecksTheWholeAndTheSourcesOwnChecksumFile) {
    // Split without a checksum file, then one holding only the source's line is written, so the
    // merge can check only the joined whole.
    ASSERT_EQ(split(false).outcome, RunOutcome::Completed);
    // A checksum file of the source alone, as sha256sum writes it beside the source.
    WriteFile(out / "movie.sha256", lineOf(source, "movie.avi"));
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(joined / "movie.avi"), source);

    // Removing the earlier output makes the empty listing below show that the refused merge wrote
    // nothing new.
    std::filesystem::remove(joined / "movie.avi");
    // A line for source + "x" carries a different digest, so the whole fails to match even though
    // every piece is intact.
    WriteFile(out / "movie.sha256", lineOf(source + "x", "movie.avi"));
    EXPECT_EQ(merge().outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"分割文件合起来与校验文件 " + out / "movie.sha256" +
                                                          " 中 movie.avi 的校验值不符, 不是原来的文件!"});
    EXPECT_EQ(Listing(joined.path()), "");

    // A file holding no checksum line is refused too, rather than being treated as having nothing
    // to check.
    WriteFile(out / "movie.sha256", "not a checksum\n");
    EXPECT_EQ(merge().outcome, RunOutcome::Refused);
    EXPECT_EQ(Listing(joined.path()), "");
}

TEST_F(ChecksumRunTest, ASplitReplacesTheChecksumFileOfTheSetItReplacesOnly) {
    ASSERT_EQ(split(true).outcome, RunOutcome::Completed);
    // Without --checksum the old file would describe the old pieces: it goes with the old index.
    source = PatternBytes(250000, 9);
    WriteFile(in / "movie.avi", source);
    ASSERT_EQ(split(false).outcome, RunOutcome::Completed);
    EXPECT_EQ(Listing(out.path()), "001.pe 002.pe 003.pe movie.hpe");
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);

    // The source's own checksum file is somebody else's and stays.
    const std::string own = lineOf(source, "movie.avi") + "# kept by hand\n";
    WriteFile(out / "movie.sha256", own);
    ASSERT_EQ(split(false).outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "movie.sha256"), own);
    // With --checksum it is replaced by the set's.
    ASSERT_EQ(split(true).outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "movie.sha256"), expectedSums(source, 102400, "movie.avi"));
}

TEST_F(ChecksumRunTest, TheChecksumFileNeverLandsOnTheSource) {
    // movie.sha256 cut into its own folder has the index movie.hpe and the checksum file of its
    // own name.
    WriteFile(in / "movie.sha256", source);
    recorder = {};
    // Cutting movie.sha256 into its own folder would make the set's checksum file the source
    // itself, so the run is refused with a message naming the source.
    RunResult result =
        Split({true, in / "movie.sha256", in.path(), "100", true, false, true}, recorder.callbacks());
    EXPECT_EQ(result.outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"分割会覆盖源文件 " + in / "movie.sha256" + ", 请换一个保存目录!"});
    // Without --checksum the split goes ahead and leaves its source alone.
    EXPECT_EQ(Split({true, in / "movie.sha256", in.path(), "100", true, false, false}, recorder.callbacks())
                  .outcome,
              RunOutcome::Completed);
    EXPECT_EQ(ReadFile(in / "movie.sha256"), source);
}

#ifndef _WIN32
// A pipe would keep a reader waiting for a writer for ever. (Windows has no named pipes in
// folders.)
TEST_F(ChecksumRunTest, PipesNamedLikeSetFilesAreNotRead) {
    // FIFOs stand at movie.sha256 and other.hpe. The split completes with both present, and the
    // merge refuses the pipe at movie.sha256 with a message instead of opening it.
    ASSERT_EQ(::mkfifo((out / "movie.sha256").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((out / "other.hpe").c_str(), 0600), 0);
    EXPECT_EQ(split(false).outcome, RunOutcome::Completed);
    EXPECT_EQ(merge().outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"校验文件 " + out / "movie.sha256" + " 不是一个可以读取的普通文件!"});
    EXPECT_EQ(Listing(joined.path()), "");
}
#endif

TEST_F(ChecksumRunTest, ASourceNamedLikeAPieceIsCheckedThroughItsPieces) {
    // A source named 002.pe shares its name with the second piece. The expected file is cut just
    // before the source's own line, so 002.sha256 holds only the three piece lines, and the merge
    // still rebuilds the source.
    WriteFile(in / "002.pe", source);
    ASSERT_EQ(split(true, {}, "002.pe").outcome, RunOutcome::Completed);
    std::string sums = expectedSums(source, 102400, "002.pe");
    EXPECT_EQ(ReadFile(out / "002.sha256"), sums.substr(0, sums.rfind(lineOf(source, "002.pe"))));
    recorder = {};
    EXPECT_EQ(Merge({true, out / "002.hpe", joined.path()}, recorder.callbacks()).outcome,
              RunOutcome::Completed);
    EXPECT_EQ(ReadFile(joined / "002.pe"), source);
}

} // namespace
} // namespace kestrin::engine
