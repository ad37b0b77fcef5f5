#include "engine/MergeRun.h"
#include "engine/Naming.h"
#include "engine/SplitRun.h"
#include "tests/support/FileOpsRecorder.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>

namespace kestrin::engine {
namespace {

using test::FileOpsRecorder;
using test::Listing;
using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
using Op = file::trace::Op;
using Entries = std::vector<FileOpsRecorder::Entry>;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool isOneOf(Op op, std::initializer_list<Op> ops) {
    for (Op o : ops)
        if (o == op) return true;
    return false;
}

// The first entry at or after from of one of ops on exactly path; kNone when there is none.
std::size_t firstAt(const Entries& e, std::initializer_list<Op> ops, const std::string& path,
                    std::size_t from = 0) {
    for (std::size_t i = from; i < e.size(); ++i)
        if (isOneOf(e[i].op, ops) && e[i].path == path) return i;
    return kNone;
}

// The last entry before end of one of ops on exactly path; kNone when there is none.
std::size_t lastBefore(const Entries& e, std::initializer_list<Op> ops, const std::string& path,
                       std::size_t end) {
    for (std::size_t i = std::min(end, e.size()); i-- > 0;)
        if (isOneOf(e[i].op, ops) && e[i].path == path) return i;
    return kNone;
}

// The last file written to before end, whatever its name (a temporary file has one we do not know).
std::string lastWrittenBefore(const Entries& e, std::size_t end) {
    for (std::size_t i = std::min(end, e.size()); i-- > 0;)
        if (isOneOf(e[i].op, {Op::Write, Op::Copy})) return e[i].path;
    return "";
}

// The first flush of the file at path, or of its whole file system, at or after from.
std::size_t firstFlushAt(const Entries& e, const std::string& path, std::size_t from) {
    for (std::size_t i = from; i < e.size(); ++i)
        if ((e[i].op == Op::Sync && e[i].path == path) || e[i].op == Op::SyncFileSystem) return i;
    return kNone;
}

// Whether the file at path was flushed after its last write and before the entry at before.
void expectFlushedBefore(const Entries& e, const std::string& path, std::size_t before) {
    SCOPED_TRACE(path);
    std::size_t written = lastBefore(e, {Op::Write, Op::Copy}, path, before);
    ASSERT_NE(written, kNone);
    EXPECT_LT(firstFlushAt(e, path, written), before);
}

class DurabilityOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source = PatternBytes(250000);
        WriteFile(in / "movie.avi", source);
    }

    RunResult split(const RunOptions& options = {}, const std::string& sizeText = "100") {
        recorder = {};
        return Split({true, in / "movie.avi", out.path(), sizeText, true, false}, recorder.callbacks(),
                     options);
    }

    RunResult merge(const RunOptions& options = {}) {
        recorder = {};
        return Merge({true, out / "movie.hpe", joined.path()}, recorder.callbacks(), options);
    }

    TempFolder in, out, joined;
    std::string source;
    test::RunRecorder recorder;
};

// Large pieces are flushed one by one, many small ones by one flush of the file system.
TEST_F(DurabilityOrderTest, ASplitFlushesEveryPieceThenItsIndexThenTheFolder) {
    struct Case {
        std::string sizeText;
        std::int64_t pieces;
    } cases[] = {{"100", 3}, {"1", 245}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeText);
        FileOpsRecorder ops;
        ASSERT_EQ(split({}, c.sizeText).outcome, RunOutcome::Completed);
        Entries e = ops.entries();
        std::size_t indexInPlace = firstAt(e, {Op::Rename}, out / "movie.hpe");
        ASSERT_NE(indexInPlace, kNone);
        for (std::int64_t n = 1; n <= c.pieces; ++n)
            expectFlushedBefore(e, out / PieceFileName(n), indexInPlace);
        expectFlushedBefore(e, lastWrittenBefore(e, indexInPlace), indexInPlace);
        EXPECT_NE(firstAt(e, {Op::SyncFolder}, out.path(), indexInPlace), kNone);
    }
}

TEST_F(DurabilityOrderTest, AMergeFlushesItsOutputBeforeItTakesTheNameThenTheFolder) {
    ASSERT_EQ(split().outcome, RunOutcome::Completed);
    FileOpsRecorder ops;
    ASSERT_EQ(merge().outcome, RunOutcome::Completed);
    Entries e = ops.entries();
    std::size_t outputInPlace = firstAt(e, {Op::Rename}, joined / "movie.avi");
    ASSERT_NE(outputInPlace, kNone);
    expectFlushedBefore(e, lastWrittenBefore(e, outputInPlace), outputInPlace);
    EXPECT_NE(firstAt(e, {Op::SyncFolder}, joined.path(), outputInPlace), kNone);
    EXPECT_EQ(ReadFile(joined / "movie.avi"), source);
}

TEST_F(DurabilityOrderTest, AFailedPieceFlushLeavesNoIndex) {
    struct Case {
        std::string sizeText;
        Op op;
        std::string path; // what fails to flush
    } cases[] = {{"100", Op::Sync, out / "001.pe"},
                 {"100", Op::Sync, out / "003.pe"},
                 {"1", Op::SyncFileSystem, out.path()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FileOpsRecorder ops;
        ops.failAlways(c.op, c.path, EIO);
        EXPECT_EQ(split({}, c.sizeText).outcome, RunOutcome::Failed);
        EXPECT_EQ(recorder.messages,
                  std::vector<std::string>{"无法保存到磁盘文件 " + c.path + ": 输入输出错误!"});
        std::string names = " " + Listing(out.path());
        EXPECT_EQ(names.find(".hpe"), std::string::npos) << names;
        EXPECT_EQ(names.find(" ."), std::string::npos) << names; // no temporary file either
    }
}

TEST_F(DurabilityOrderTest, ARefusedIndexRenameLeavesOnlyThePiecesAndSaysSo) {
    FileOpsRecorder ops;
    ops.failAlways(Op::Rename, out / "movie.hpe", EACCES);
    EXPECT_EQ(split().outcome, RunOutcome::Failed);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"无法写入文件 " + (out / "movie.hpe") + ": 没有访问权限!"});
    EXPECT_EQ(Listing(out.path()), "001.pe 002.pe 003.pe");
}

#ifndef _WIN32
// A call the system interrupts before it did anything is made again, and the run goes on.
// (No signal interrupts a call on Windows.)
TEST_F(DurabilityOrderTest, InterruptedCallsAreRetried) {
    for (Op op : {Op::Open, Op::Create, Op::Read, Op::Write, Op::Copy, Op::Sync, Op::SyncFolder}) {
        SCOPED_TRACE(file::trace::OpName(op));
        RunOptions options;
        options.kernelCopy = op == Op::Copy;
        FileOpsRecorder ops;
        ops.fail(op, "", EINTR, 3);
        EXPECT_EQ(split(options).outcome, RunOutcome::Completed);
        ops.fail(op, "", EINTR, 3);
        EXPECT_EQ(merge(options).outcome, RunOutcome::Completed);
        EXPECT_EQ(ops.injected(), 6);
        EXPECT_EQ(ReadFile(joined / "movie.avi"), source);
    }
}
#endif

} // namespace
} // namespace kestrin::engine

namespace kestrin::engine {
namespace {

// The checksum file comes after the index is on the disk, and is flushed before it takes its name.
TEST_F(DurabilityOrderTest, ASplitPutsItsChecksumFileInPlaceAfterTheIndex) {
    FileOpsRecorder ops;
    SplitInputs inputs{true, in / "movie.avi", out.path(), "100", true, false, true};
    ASSERT_EQ(Split(inputs, recorder.callbacks()).outcome, RunOutcome::Completed);
    Entries e = ops.entries();
    std::size_t indexFlushed = firstAt(e, {Op::SyncFolder}, out.path(), firstAt(e, {Op::Rename}, out / "movie.hpe"));
    std::size_t sumsInPlace = firstAt(e, {Op::Rename}, out / "movie.sha256");
    ASSERT_NE(indexFlushed, kNone);
    ASSERT_NE(sumsInPlace, kNone);
    EXPECT_GT(sumsInPlace, indexFlushed);
    expectFlushedBefore(e, lastWrittenBefore(e, sumsInPlace), sumsInPlace);
    EXPECT_NE(firstAt(e, {Op::SyncFolder}, out.path(), sumsInPlace), kNone);
}

TEST_F(DurabilityOrderTest, AChecksumFileThatCannotBeWrittenFailsTheSplitAndLeavesNoPartOfIt) {
    FileOpsRecorder ops;
    ops.failAlways(Op::Write, "movie.sha256", ENOSPC);
    SplitInputs inputs{true, in / "movie.avi", out.path(), "100", true, false, true};
    EXPECT_EQ(Split(inputs, recorder.callbacks()).outcome, RunOutcome::Failed);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"无法写入文件 " + out / "movie.sha256" + ": 磁盘空间不足!"});
    EXPECT_EQ(Listing(out.path()), "001.pe 002.pe 003.pe movie.hpe");
}

} // namespace
} // namespace kestrin::engine
