/*
 * Exercises Merge end to end against piece sets built in one of two ways: by hand, with pieces cut
 * straight from a pattern source and an index line made by indexLine, or by a real Split. Each run
 * reports through a RunRecorder, and the tests check its progress values, messages, yield count
 * and scripted stop answers alongside the output bytes and the folder listings. The refusal tests
 * either keep an older file in the target folder or expect that folder to stay empty, so Listing
 * shows any file that was created or replaced before the refusal.
 */
#include "engine/MergeRun.h"
#include "engine/HeaderCodec.h"
#include "engine/Messages.h"
#include "engine/Naming.h"
#include "engine/SplitRun.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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

// An index line is the raw name bytes, the ? separator, the scrambled header and CRLF. The refusal
// tests below reuse it with bad names or headers to reach each IndexFault.
std::string indexLine(const std::string& nameBytes, const std::string& header) {
    return nameBytes + "?" + ScrambleHeader(header) + "\r\n";
}

class MergeRunTest : public ::testing::Test {
  protected:
    // Pieces of pieceSize written straight from the source, as any other tool would, and an
    // index file with the given header.
    void makeSet(std::int64_t length, std::int64_t pieceSize, const std::string& header,
                 const std::string& name = "movie.avi") {
        source = PatternBytes(length, 3);
        // The loop runs while k * pieceSize is below length, and substr clamps at the end, so the
        // last piece carries the remainder: 250000 bytes in 102400-byte pieces give two full
        // pieces and a last one of 45200.
        for (std::int64_t k = 0; k * pieceSize < length; ++k)
            WriteFile(pieces / PieceFileName(k + 1), source.substr(k * pieceSize, pieceSize));
        WriteFile(pieces / "movie.hpe", indexLine(name, header));
        // The leading true asks for the run; ChecksComeInOrder shows that false gives NotRun with
        // no message at all.
        inputs = {true, pieces / "movie.hpe", out.path()};
    }

    RunResult merge(const RunOptions& options = {}) { return Merge(inputs, recorder.callbacks(), options); }

    TempFolder pieces, out;
    MergeInputs inputs;
    std::string source;
    test::RunRecorder recorder;
};

TEST_F(MergeRunTest, JoinsFivePiecesIntoTheSourcesName) {
    makeSet(512000, 102400, "100k:5:512000");
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "movie.avi"), source);
    EXPECT_EQ(Listing(out.path()), "movie.avi");
    // One value per piece as a whole percentage, each 102400 of 512000 bytes being 20, then a
    // closing 0 once the merge is done.
    EXPECT_EQ(recorder.progress, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"文件合并完毕!"});
}

TEST_F(MergeRunTest, ShortLastPieceIntoThePiecesOwnFolder) {
    // The header's size field may carry a leading zero and still read as 100k.
    makeSet(250000, 102400, "0100k:3:250000");
    // Text1 is the target folder; here it is the pieces' own folder, and the listing shows the
    // output added beside the set, which stays untouched.
    inputs.Text1 = pieces.path();
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(pieces / "movie.avi"), source);
    EXPECT_EQ(Listing(pieces.path()), "001.pe 002.pe 003.pe movie.avi movie.hpe");
    // Progress rounds to the nearest percent: 102400 and 204800 of 250000 bytes are 40.96 and
    // 81.92 percent.
    EXPECT_EQ(recorder.progress, (std::vector<int>{41, 82, 100, 0}));
}

TEST_F(MergeRunTest, ReplacesAFileOfTheSameName) {
    makeSet(250000, 102400, "100k:3:250000");
    WriteFile(out / "movie.avi", "an older file");
    EXPECT_EQ(merge().outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "movie.avi"), source);
    EXPECT_EQ(Listing(out.path()), "movie.avi");
}

TEST_F(MergeRunTest, SplitThenMergeGivesTheSourceForManyShapes) {
    struct Case {
        std::int64_t length;
        const char* size;
        std::int64_t chunkLimit;
    } cases[] = {{1, "1", kChunkLimit}, {1024, "1", kChunkLimit}, {1025, "1", kChunkLimit},
                 {5000, "1", 300},      {3072, "1", 1024},        {3 * 1048576 + 7, "1", 65536}};
    // Each case splits with its chunk limit and a 700-byte yield step, then merges the set back.
    // Sources under 1024 bytes must be refused by Split, and every other length must come back
    // byte for byte.
    for (const auto& c : cases) {
        TempFolder a, b;
        std::string bytes = PatternBytes(c.length, 9);
        WriteFile(a / "f.bin", bytes);
        RunOptions options;
        options.chunkLimit = c.chunkLimit;
        options.yieldBytes = 700;
        test::RunRecorder r;
        // Only the case above 1048576 bytes flips the last two SplitInputs flags; it leaves a
        // 7-byte last piece after three full ones of 1048576.
        bool mb = c.length > 1048576;
        SplitInputs s{true, a / "f.bin", a.path(), c.size, !mb, mb};
        RunResult split = Split(s, r.callbacks(), options);
        if (c.length < 1024) {
            EXPECT_EQ(split.outcome, RunOutcome::Refused);
            continue;
        }
        ASSERT_EQ(split.outcome, RunOutcome::Completed) << c.length;
        MergeInputs m{true, a / "f.hpe", b.path()};
        ASSERT_EQ(Merge(m, r.callbacks(), options).outcome, RunOutcome::Completed) << c.length;
        EXPECT_EQ(ReadFile(b / "f.bin"), bytes) << c.length;
    }
}

TEST_F(MergeRunTest, BadIndexFilesAreRefusedBeforeAnythingIsCreated) {
    struct Case {
        const char* label;
        std::string bytes;
        IndexFault fault;
    } cases[] = {
        {"no separator", "movie.avi", IndexFault::NoSeparator},
        {"empty", "", IndexFault::NoSeparator},
        {"parent folder", indexLine("../movie.avi", "100k:3:250000"), IndexFault::UnsafeName},
        {"absolute", indexLine("/etc/movie.avi", "100k:3:250000"), IndexFault::UnsafeName},
        {"sub folder", indexLine("a/movie.avi", "100k:3:250000"), IndexFault::UnsafeName},
        {"dot", indexLine(".", "100k:3:250000"), IndexFault::UnsafeName},
        {"dot dot", indexLine("..", "100k:3:250000"), IndexFault::UnsafeName},
        {"no name", indexLine("", "100k:3:250000"), IndexFault::UnsafeName},
        {"control character", indexLine("mo\x01vie", "100k:3:250000"), IndexFault::UnsafeName},
        {"Windows parent folder", indexLine("..\\x", "100k:3:250000"), IndexFault::UnsafeName},
        {"Windows sub folder", indexLine("a\\movie.avi", "100k:3:250000"), IndexFault::UnsafeName},
        {"drive", indexLine("C:x", "100k:3:250000"), IndexFault::UnsafeName},
        {"stream", indexLine("a:b", "100k:3:250000"), IndexFault::UnsafeName},
        {"device", indexLine("CON.avi", "100k:3:250000"), IndexFault::UnsafeName},
        {"trailing dot", indexLine("movie.", "100k:3:250000"), IndexFault::UnsafeName},
        {"not gb18030", indexLine("\x81", "100k:3:250000"), IndexFault::BadNameBytes},
        {"byte out of range", "movie.avi?q", IndexFault::BadHeaderBytes},
        {"unit", indexLine("movie.avi", "100x:3:250000"), IndexFault::BadUnit},
        {"missing length", indexLine("movie.avi", "100k:3"), IndexFault::OutOfRange},
        {"beyond 64 bits", indexLine("movie.avi", "100k:3:99999999999999999999"), IndexFault::OutOfRange},
        {"count disagrees", indexLine("movie.avi", "100k:4:250000"), IndexFault::Inconsistent},
    };
    // One valid set stays in place for every case and only the index file is rewritten, so each
    // refusal comes from the index alone. The keep me file shows that nothing in out was created
    // or replaced.
    makeSet(250000, 102400, "100k:3:250000");
    WriteFile(out / "movie.avi", "keep me");
    for (const auto& c : cases) {
        // An empty index lands under NoSeparator, and a length beyond the 64-bit range under
        // OutOfRange, like a missing one. 100k:4:250000 is Inconsistent because 250000 bytes in
        // 102400-byte pieces need three.
        WriteFile(pieces / "movie.hpe", c.bytes);
        test::RunRecorder r;
        EXPECT_EQ(Merge(inputs, r.callbacks()).outcome, RunOutcome::Refused) << c.label;
        EXPECT_EQ(r.messages, std::vector<std::string>{messages::InvalidIndex(pieces / "movie.hpe", c.fault)})
            << c.label;
        EXPECT_EQ(Listing(out.path()), "movie.avi") << c.label;
        EXPECT_EQ(ReadFile(out / "movie.avi"), "keep me") << c.label;
    }
}

TEST_F(MergeRunTest, MissingOrWrongPiecesAreRefusedBeforeAnythingIsCreated) {
    struct Case {
        const char* label;
        std::function<void(const TempFolder&)> damage;
        std::string message;
    } cases[] = {
        {"missing", [](const TempFolder& p) { std::filesystem::remove(p / "002.pe"); },
         messages::PieceMissing("002.pe")},
        {"folder in its place",
         [](const TempFolder& p) {
             std::filesystem::remove(p / "002.pe");
             std::filesystem::create_directory(p / "002.pe");
         },
         messages::PieceNotAFile("002.pe")},
#ifndef _WIN32
        // Windows has no named pipes in folders, and a symbolic link needs a privilege there.
        {"pipe in its place",
         [](const TempFolder& p) {
             std::filesystem::remove(p / "002.pe");
             ::mkfifo((p / "002.pe").c_str(), 0600);
         },
         messages::PieceNotAFile("002.pe")},
        {"link to nothing",
         [](const TempFolder& p) {
             std::filesystem::remove(p / "002.pe");
             std::filesystem::create_symlink(p / "gone", p / "002.pe");
         },
         messages::PieceLinkBroken("002.pe")},
#endif
        {"short", [](const TempFolder& p) { std::filesystem::resize_file(p / "001.pe", 102399); },
         messages::PieceWrongLength("001.pe", 102399, 102400)},
        {"long", [](const TempFolder& p) { std::filesystem::resize_file(p / "002.pe", 102401); },
         messages::PieceWrongLength("002.pe", 102401, 102400)},
        {"last short", [](const TempFolder& p) { std::filesystem::resize_file(p / "003.pe", 45199); },
         messages::PieceWrongLength("003.pe", 45199, 45200)},
    };
    // Each case damages a fresh, otherwise valid three-piece set, so no case inherits another's
    // damage, and out must stay empty after every refusal.
    for (const auto& c : cases) {
        TempFolder fresh;
        source = PatternBytes(250000, 3);
        for (int k = 0; k < 3; ++k)
            WriteFile(fresh / PieceFileName(k + 1), source.substr(k * 102400, 102400));
        // With this header the last piece should hold 45200 bytes, so the last short case, at
        // 45199, is one byte under.
        WriteFile(fresh / "movie.hpe", indexLine("movie.avi", "100k:3:250000"));
        c.damage(fresh);
        test::RunRecorder r;
        MergeInputs m{true, fresh / "movie.hpe", out.path()};
        EXPECT_EQ(Merge(m, r.callbacks()).outcome, RunOutcome::Refused) << c.label;
        ASSERT_EQ(r.messages.size(), 1u);
        // The message names the piece with its folder.
        std::string expected = c.message;
        // Piece names begin with 0, so inserting the folder path before the first 0 turns the
        // bare-name message into one that names the piece in its folder.
        expected.insert(expected.find("0"), fresh.path());
        EXPECT_EQ(r.messages[0], expected) << c.label;
        EXPECT_EQ(Listing(out.path()), "") << c.label;
    }
}

TEST_F(MergeRunTest, ChecksComeInOrder) {
    makeSet(250000, 102400, "100k:3:250000");
    struct Case {
        MergeInputs inputs;
        std::string message;
    } cases[] = {
        {{true, "  ", out.path()}, messages::kNoMergeIndex},
        {{true, pieces / "gone.hpe", out.path()}, messages::kNoMergeIndex},
        {{true, pieces / "movie.hpe", " "}, messages::kNoTargetFolder},
        {{true, "", ""}, messages::kNoMergeIndex},
        {{true, pieces / "movie.hpe", out / "nowhere"}, messages::TargetFolderMissing(out / "nowhere")},
    };
    // These cases show the order of checks. A blank or missing index path is reported first, even
    // when the target is blank too, and the target folder is only checked once the index file
    // exists.
    for (const auto& c : cases) {
        test::RunRecorder r;
        EXPECT_EQ(Merge(c.inputs, r.callbacks()).outcome, RunOutcome::Refused) << c.message;
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    }
    test::RunRecorder r;
    // With the first flag false nothing is checked, so even a valid set gives NotRun and no
    // message.
    EXPECT_EQ(Merge({false, pieces / "movie.hpe", out.path()}, r.callbacks()).outcome, RunOutcome::NotRun);
    EXPECT_TRUE(r.messages.empty());
}

TEST_F(MergeRunTest, NeverOverwritesItsOwnPiecesOrIndex) {
    // The index names the output after one of the set's own files, and the target is the pieces
    // folder, so the merge would write over that file. It must refuse and leave the file's bytes
    // as they were.
    for (std::string name : {"002.pe", "movie.hpe"}) {
        makeSet(250000, 102400, "100k:3:250000", name);
        inputs.Text1 = pieces.path();
        std::string before = ReadFile(pieces / name);
        test::RunRecorder r;
        EXPECT_EQ(Merge(inputs, r.callbacks()).outcome, RunOutcome::Refused) << name;
        EXPECT_EQ(r.messages, std::vector<std::string>{messages::WouldOverwriteSplitFile(pieces / name)});
        EXPECT_EQ(ReadFile(pieces / name), before);
    }
}

TEST_F(MergeRunTest, AStoppedMergeLeavesNoTemporaryFileAndTheOldOutput) {
    makeSet(512000, 102400, "100k:5:512000");
    WriteFile(out / "movie.avi", "keep me");
    // The answer turns false at the third call, which stops the merge. callsAfterStop shows that
    // no callback follows the stop, and the old movie.avi survives with no temporary file beside
    // it.
    recorder.answer = [](int n) { return n < 3; };
    EXPECT_EQ(merge().outcome, RunOutcome::Stopped);
    EXPECT_EQ(recorder.callsAfterStop, 0);
    EXPECT_EQ(Listing(out.path()), "movie.avi");
    EXPECT_EQ(ReadFile(out / "movie.avi"), "keep me");
    EXPECT_TRUE(recorder.messages.empty());

    // Stopping inside a chunk, between two steps of the copy, is just as clean.
    RunOptions options;
    // With a 4096-byte yield step the merge is also asked between steps within one piece, so the
    // stop lands mid-copy. A yield count of exactly 10 shows that it took effect at once.
    options.yieldBytes = 4096;
    // The recorder is reset so counts and answers from the first run don't carry over.
    recorder = {};
    recorder.answer = [](int n) { return n < 10; };
    EXPECT_EQ(merge(options).outcome, RunOutcome::Stopped);
    EXPECT_EQ(recorder.callsAfterStop, 0);
    EXPECT_EQ(recorder.yields, 10);
    EXPECT_EQ(Listing(out.path()), "movie.avi");
}

TEST_F(MergeRunTest, ReadsChineseNamesAndPiecesAboveTheChunkLimit) {
    // The index name is given as raw bytes, and the output must appear under the name the test
    // reads it by. 5000 bytes in 1024-byte pieces make five pieces, the last of 904 bytes.
    makeSet(5000, 1024, "1k:20:5000", "\xb5\xe7\xd3\xb0.avi");
    RunOptions options;
    options.chunkLimit = 300;
    EXPECT_EQ(merge(options).outcome, RunOutcome::Completed);
    EXPECT_EQ(ReadFile(out / "电影.avi"), source);
    // With a 300-byte chunk limit, each of the four 1024-byte pieces is read in four chunks, and
    // the 904-byte last one also in four, giving 20 progress values plus the closing 0. The header
    // carries the same 20.
    EXPECT_EQ(recorder.progress.size(), 21u);
}

} // namespace
} // namespace kestrin::engine
