/*
 * Runs kestrin-cli end to end on a 500 KB file in a temporary folder and checks its exit status,
 * its stdout progress, its stderr message and the files it leaves. Status 0 means success, 1 a
 * refusal, and 2 wrong usage with the usage text. A 100 KB split gives five pieces and an index,
 * and merge must rebuild the source byte for byte. Verify checks the pieces against a sha256 file.
 * The tests that use only POSIX tools check that pieces join with cat, that pieces cut by GNU
 * split merge, and that sha256sum accepts the checksum file.
 */
#include "tests/cli/CliProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrin::cli {
namespace {

using test::Exists;
using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Two hex digits make one byte; a last lone digit is dropped, so "414" gives the single byte 0x41.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 512,000 bytes is 500 KB, so 100 KB pieces give exactly five, and 600 KB is more than the
        // whole file.
        source = PatternBytes(512000, 5);
        WriteFile(folder / "movie.avi", source);
        std::filesystem::create_directory(folder / "out");
    }

    TempFolder folder;
    std::string source;
};

TEST_F(CliTest, SplitAndMergeReportEveryProgressValueAndTheirMessages) {
    Outcome split = runCli(
        {"split", "movie.avi", "--size", "100", "--kb", "--to", "out", "--progress=values"}, folder.path());
    EXPECT_EQ(split.status, 0);
    // One value per piece, 20 for each of five, then 0 once the run is over.
    EXPECT_EQ(split.out, "20\n40\n60\n80\n100\n0\n");
    EXPECT_EQ(split.err, "文件分割完毕!\n");
    EXPECT_EQ(Listing(folder / "out"), "001.pe 002.pe 003.pe 004.pe 005.pe movie.hpe");

    std::filesystem::create_directory(folder / "joined");
    Outcome merge = runCli({"merge", "out/movie.hpe", "--to=joined", "--progress=values"}, folder.path());
    EXPECT_EQ(merge.status, 0);
    EXPECT_EQ(merge.out, "20\n40\n60\n80\n100\n0\n");
    EXPECT_EQ(merge.err, "文件合并完毕!\n");
    EXPECT_EQ(ReadFile(folder / "joined/movie.avi"), source);
}

TEST_F(CliTest, FoldersDefaultToTheGivenFilesFolder) {
    // Run from "/" with an absolute source path: the output lands in the source's own folder. 1 MB
    // is more than the 500 KB file, so it is refused with 1.
    EXPECT_EQ(runCli({"split", "--mb", "--size=0001", folder / "movie.avi"}, "/").status, 1); // too small
    EXPECT_EQ(runCli({"split", "--kb", "--size=0100", folder / "movie.avi"}, "/").status, 0);
    EXPECT_TRUE(Exists(folder / "005.pe"));
    // The size text goes into the index as given, leading zeros and all.
    EXPECT_EQ(ReadFile(folder / "movie.hpe"),
              "movie.avi?" + fromHex("4158475d5159594446155e5f4247") + "\r\n");
    // Renaming the source away shows that merge rebuilds movie.avi from the pieces alone.
    std::filesystem::rename(folder / "movie.avi", folder / "original.avi");
    Outcome merge = runCli({"merge", "movie.hpe"}, folder.path());
    EXPECT_EQ(merge.status, 0) << merge.err;
    EXPECT_EQ(ReadFile(folder / "movie.avi"), source);
}

#ifndef _WIN32
// cat, split and the shell are the POSIX system's.
TEST_F(CliTest, PiecesJoinWithCatAndPiecesOfOtherToolsMerge) {
    // 1,200 pieces: the names go on from 999.pe to 1000.pe.
    std::string big = PatternBytes(1200 * 1024 - 1, 11);
    WriteFile(folder / "big.bin", big);
    ASSERT_EQ(runCli({"split", "big.bin", "--size", "1", "--kb", "--to", "out"}, folder.path()).status, 0);
    // sort -n puts 999.pe before 1000.pe, where a plain name order would put 1000.pe first.
    std::string cat = "cd '" + (folder / "out") + "' && ls *.pe | sort -n | xargs cat > ../joined.bin";
    ASSERT_EQ(std::system(cat.c_str()), 0);
    EXPECT_EQ(ReadFile(folder / "joined.bin"), big);

    // GNU split cuts the pieces; the index is written byte by byte as the format gives it.
    TempFolder other;
    WriteFile(other / "movie.avi", source);
    std::string gnu =
        "cd '" + other.path() +
        "' && split -b 102400 -d -a 3 --numeric-suffixes=1 --additional-suffix=.pe movie.avi '' "
        "&& rm movie.avi";
    ASSERT_EQ(std::system(gnu.c_str()), 0);
    WriteFile(other / "movie.hpe", "movie.avi?" + fromHex("4740535b4446475e144a584658") + "\r\n");
    Outcome merge = runCli({"merge", other / "movie.hpe", "--to", folder / "out"}, "/");
    EXPECT_EQ(merge.status, 0) << merge.err;
    EXPECT_EQ(ReadFile(folder / "out/movie.avi"), source);
}
#endif

TEST_F(CliTest, RefusalsExitWithOneAndTheirMessage) {
    // bad.hpe and keep.bin are the only entries of out; the listing at the end of each case shows
    // that a refusal adds and removes nothing there.
    WriteFile(folder / "out/bad.hpe", "no separator here");
    WriteFile(folder / "out/keep.bin", "keep");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"split", "gone.avi", "--size", "100", "--kb"}, "请指定待分割文件!\n"},
        {{"split", "movie.avi", "--size", "00", "--kb"}, "分割大小不能小于1!\n"},
        {{"split", "movie.avi", "--size", "600", "--kb"}, "你不需要分割这个文件!\n"},
        {{"split", "movie.avi", "--size", "100", "--kb", "--to", ""}, "请指定保存目录!\n"},
        {{"split", "movie.avi", "--size", "100", "--kb", "--to", "nowhere"}, "保存目录 nowhere 不存在!\n"},
        {{"merge", "gone.hpe"}, "请指定待合并文件!\n"},
        {{"merge", "out/bad.hpe"}, "分割索引文件 out/bad.hpe 无效: 找不到分隔符“?”!\n"},
    };
    for (const auto& c : cases) {
        Outcome o = runCli(c.args, folder.path());
        EXPECT_EQ(o.status, 1) << c.err;
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(Listing(folder / "out"), "bad.hpe keep.bin") << c.err;
    }
}

TEST_F(CliTest, WrongUsageExitsWithTwoAndTheUsage) {
    std::vector<std::vector<std::string>> cases = {
        {},
        {"cut", "movie.avi"},
        {"split", "movie.avi", "--kb"},
        {"split", "movie.avi", "--size", "100"},
        {"split", "movie.avi", "--size", "100", "--kb", "--mb"},
        {"split", "--size"},
        {"split", "movie.avi", "--size", "100", "--kb", "extra"},
        {"merge"},
        {"merge", "a.hpe", "--kb"},
        {"merge", "a.hpe", "--progress=bar"},
        {"merge", "a.hpe", "--checksum"},
        {"verify"},
        {"verify", "a.hpe", "--to", "out"},
        {"verify", "a.hpe", "--checksum"},
    };
    for (const auto& args : cases) {
        Outcome o = runCli(args, folder.path());
        EXPECT_EQ(o.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(o.err.find("Usage:"), std::string::npos);
    }
    Outcome help = runCli({"--help"}, folder.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("kestrin-cli split SOURCE"), std::string::npos);
    // Neither wrong usage nor --help writes anything into out.
    EXPECT_EQ(Listing(folder / "out"), "");
}

TEST_F(CliTest, VerifyExitsWithZeroForAWholeSetAndOneForTheFirstFault) {
    // --checksum adds movie.sha256 beside the pieces and the index.
    ASSERT_EQ(runCli({"split", "movie.avi", "--size", "100", "--kb", "--checksum", "--to", "out"}, folder.path()).status,
              0);
    EXPECT_EQ(Listing(folder / "out"), "001.pe 002.pe 003.pe 004.pe 005.pe movie.hpe movie.sha256");
    Outcome whole = runCli({"verify", "out/movie.hpe", "--progress=values"}, folder.path());
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out, "20\n40\n60\n80\n100\n0\n");
    EXPECT_EQ(whole.err, "分割文件完好, 与校验文件 out/movie.sha256 相符, 可以合并!\n");

    std::string piece = ReadFile(folder / "out/004.pe");
    // One bit of byte 100 of the fourth piece is flipped, so only that piece no longer matches its
    // checksum.
    piece[100] ^= 0x40;
    WriteFile(folder / "out/004.pe", piece);
    Outcome damaged = runCli({"verify", "out/movie.hpe"}, folder.path());
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.err, "分割文件 out/004.pe 已损坏, 与校验文件 out/movie.sha256 中的校验值不符!\n");
    Outcome merge = runCli({"merge", "out/movie.hpe", "--to", "."}, folder.path());
    EXPECT_EQ(merge.status, 1);
    EXPECT_EQ(merge.err, damaged.err);
    // Merge refuses with the same message as verify, and movie.avi in the folder is still the
    // source, so nothing was written over it.
    EXPECT_EQ(ReadFile(folder / "movie.avi"), source);
    EXPECT_EQ(Listing(folder / "out"), "001.pe 002.pe 003.pe 004.pe 005.pe movie.hpe movie.sha256");
}

#ifndef _WIN32
// sha256sum and the shell are the POSIX system's.
TEST_F(CliTest, Sha256sumAcceptsTheChecksumFileOfASplit) {
    if (std::system("command -v sha256sum > /dev/null") != 0) GTEST_SKIP() << "sha256sum is not installed";
    ASSERT_EQ(runCli({"split", "movie.avi", "--size", "100", "--kb", "--checksum"}, folder.path()).status, 0);
    // --strict makes any badly formatted line fail the check; without --to the checksum file sits
    // beside the source, so movie.avi is checked too.
    std::string check = "cd '" + folder.path() + "' && sha256sum --strict -c movie.sha256 > sha256sum.txt";
    EXPECT_EQ(std::system(check.c_str()), 0);
    EXPECT_EQ(ReadFile(folder / "sha256sum.txt"),
              "001.pe: OK\n002.pe: OK\n003.pe: OK\n004.pe: OK\n005.pe: OK\nmovie.avi: OK\n");
}
#endif

TEST_F(CliTest, ADashNameFollowsDoubleDash) {
    WriteFile(folder / "-odd.avi", source);
    // "--" ends the options, so "-odd.avi" is taken as the source, and the index is named after
    // it.
    Outcome o = runCli({"split", "--size", "100", "--kb", "--to", "out", "--", "-odd.avi"}, folder.path());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Exists(folder / "out/-odd.hpe"));
}

} // namespace
} // namespace kestrin::cli
