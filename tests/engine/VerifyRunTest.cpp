/*
 * Tests Verify on a set that SetUp makes by splitting a 250,000-byte source into three pieces with
 * a checksum file. Each test damages pieces, the checksum file or the index, then calls Verify on
 * the index with a fresh recorder and checks the outcome and the one message for the first fault
 * found. Without the checksum file only presence and lengths are checked, so a same-length change
 * passes. The folder listing is compared after each run to show Verify writes nothing.
 */
#include "engine/VerifyRun.h"
#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "engine/SplitRun.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrin::engine {
namespace {

using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A set of three pieces (102,400, 102,400 and 45,200 bytes) split with its checksum file.
class VerifyRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(source / "movie.avi", PatternBytes(250000, 4));
        test::RunRecorder splitting;
        // The seventh field asks the split to also write movie.sha256 beside the pieces and index.
        SplitInputs inputs{true, source / "movie.avi", set.path(), "100", true, false, true};
        ASSERT_EQ(Split(inputs, splitting.callbacks()).outcome, RunOutcome::Completed);
        ASSERT_EQ(Listing(set.path()), "001.pe 002.pe 003.pe movie.hpe movie.sha256");
    }

    RunResult verify(const RunOptions& options = {}) {
        // Cleared so messages and progress come from this run alone.
        recorder = {};
        return Verify(set / "movie.hpe", recorder.callbacks(), options);
    }

    TempFolder source, set;
    test::RunRecorder recorder;
};

void flipByte(const std::string& path, std::int64_t at) {
    std::string bytes = ReadFile(path);
    // XOR with 0x20 changes one byte and keeps the length, so only a checksum can find it.
    bytes[static_cast<std::size_t>(at)] ^= 0x20;
    WriteFile(path, bytes);
}

TEST_F(VerifyRunTest, FindsTheFirstFaultWithAndWithoutTheChecksumFile) {
    const std::string sums = set / "movie.sha256";
    const std::string wrongLength = "分割文件 " + set / "002.pe" + " 的长度是 ";
    struct Case {
        const char* what;
        std::function<void()> damage;
        RunOutcome withSums, withoutSums;
        std::string messageWithSums, messageWithoutSums;
    } cases[] = {
        {"a whole set", [] {}, RunOutcome::Completed, RunOutcome::Completed,
         "分割文件完好, 与校验文件 " + sums + " 相符, 可以合并!",
         "分割文件齐全, 长度都正确, 可以合并! (没有校验文件 " + sums + ", 内容没有检查)"},
        {"a missing piece", [&] { std::filesystem::remove(set / "002.pe"); }, RunOutcome::Refused,
         RunOutcome::Refused, "找不到分割文件 " + set / "002.pe" + "!",
         "找不到分割文件 " + set / "002.pe" + "!"},
        {"a short piece", [&] { std::filesystem::resize_file(set / "002.pe", 102399); }, RunOutcome::Refused,
         RunOutcome::Refused, wrongLength + "102399 字节, 应为 102400 字节!",
         wrongLength + "102399 字节, 应为 102400 字节!"},
        {"a long piece", [&] { std::filesystem::resize_file(set / "002.pe", 102401); }, RunOutcome::Refused,
         RunOutcome::Refused, wrongLength + "102401 字节, 应为 102400 字节!",
         wrongLength + "102401 字节, 应为 102400 字节!"},
        {"a flipped byte", [&] { flipByte(set / "002.pe", 5000); }, RunOutcome::Refused,
         RunOutcome::Completed,
         "分割文件 " + set / "002.pe" + " 已损坏, 与校验文件 " + sums + " 中的校验值不符!",
         "分割文件齐全, 长度都正确, 可以合并! (没有校验文件 " + sums + ", 内容没有检查)"},
    };
    // Copies of the whole set, written back before each case so every damage starts from an intact
    // set.
    const std::string pieces[] = {ReadFile(set / "001.pe"), ReadFile(set / "002.pe"),
                                  ReadFile(set / "003.pe")};
    const std::string sumsBytes = ReadFile(sums);
    for (const Case& c : cases) {
        for (bool withSums : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withSums ? ", with checksums" : ", without checksums"));
            for (int k = 0; k < 3; ++k)
                WriteFile(set / PieceFileName(k + 1), pieces[k]);
            if (withSums)
                WriteFile(sums, sumsBytes);
            else
                std::filesystem::remove(sums);
            c.damage();
            // Compared after the run to show Verify created or removed no file.
            const std::string before = Listing(set.path());
            RunResult result = verify();
            EXPECT_EQ(result.outcome, withSums ? c.withSums : c.withoutSums);
            EXPECT_EQ(recorder.messages,
                      std::vector<std::string>{withSums ? c.messageWithSums : c.messageWithoutSums});
            EXPECT_EQ(Listing(set.path()), before); // nothing written
        }
    }
}

TEST_F(VerifyRunTest, ThePiecesTogetherMustMatchTheSourcesLine) {
    // Pieces 1 and 2 swapped and their lines with them: each piece matches its line, the whole
    // does not.
    std::filesystem::rename(set / "001.pe", set / "x");
    std::filesystem::rename(set / "002.pe", set / "001.pe");
    std::filesystem::rename(set / "x", set / "002.pe");
    std::string sums = ReadFile(set / "movie.sha256");
    std::size_t first = sums.find("  001.pe"), second = sums.find("  002.pe");
    ASSERT_NE(second, std::string::npos);
    // Offset 4 from each match is the last digit of the piece number, so the swap makes the two
    // lines follow the swapped pieces.
    std::swap(sums[first + 4], sums[second + 4]);
    WriteFile(set / "movie.sha256", sums);
    // Every piece matches its own line, so only the checksum of the whole source catches the wrong
    // order.
    EXPECT_EQ(verify().outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"分割文件合起来与校验文件 " + set / "movie.sha256" +
                                                          " 中 movie.avi 的校验值不符, 不是原来的文件!"});
}

TEST_F(VerifyRunTest, ProgressRunsOverTheBytesHashedAndAStopEndsIt) {
    RunOptions options;
    // Yields every 50,000 bytes: 50,000 gives 20, 100,000 gives 40, the end of piece 1 at 102,400
    // gives 41, 152,400 gives 61, 202,400 gives 81, the end of piece 2 gives 82 and the end 100,
    // then 0.
    options.yieldBytes = 50000;
    EXPECT_EQ(verify(options).outcome, RunOutcome::Completed);
    EXPECT_EQ(recorder.progress, (std::vector<int>{20, 40, 41, 61, 81, 82, 100, 0}));

    // A fault found after progress was shown takes the bar back to 0.
    flipByte(set / "001.pe", 102399);
    EXPECT_EQ(verify(options).outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.progress, (std::vector<int>{20, 40, 41, 0}));

    recorder = {};
    // False on the third yield stops the run, and no message follows.
    recorder.answer = [](int yield) { return yield < 3; };
    EXPECT_EQ(Verify(set / "movie.hpe", recorder.callbacks(), options).outcome, RunOutcome::Stopped);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(recorder.callsAfterStop, 0);
}

TEST_F(VerifyRunTest, AMissingOrInvalidIndexIsNamed) {
    EXPECT_EQ(Verify(set / "nothing.hpe", recorder.callbacks()).outcome, RunOutcome::Refused);
    WriteFile(set / "bad.hpe", "no separator");
    // The recorder is not reset between the two calls, so both messages collect in order in one
    // list.
    EXPECT_EQ(Verify(set / "bad.hpe", recorder.callbacks()).outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"找不到分割索引文件 " + set / "nothing.hpe" + "!",
                                        "分割索引文件 " + set / "bad.hpe" + " 无效: 找不到分隔符“?”!"}));
}

} // namespace
} // namespace kestrin::engine
