/*
 * Checks the file-operation trace through FileOpsRecorder, in three parts. Each primitive reports
 * its operation and file name in order. Injected errors come out of the primitives like the
 * system's own. An injected failure no longer applies once its recorder is gone.
 */
#include "platform/file/FileTrace.h"
#include "platform/file/FileSystem.h"
#include "platform/file/RangeCopier.h"
#include "tests/support/FileOpsRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace kestrin::file {
namespace {

using test::FileOpsRecorder;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
using Op = trace::Op;

TEST(FileTrace, RecordsEachOperationWithItsPathInOrder) {
    TempFolder folder;
    FileOpsRecorder recorder;
    File temp;
    ASSERT_TRUE(temp.createNew(folder / "new").ok());
    ASSERT_TRUE(temp.writeAt("new", 3, 0).ok());
    ASSERT_TRUE(temp.sync().ok());
    ASSERT_TRUE(temp.close().ok());
    ASSERT_TRUE(ReplaceFile(temp.path(), folder / "out").ok());
    ASSERT_TRUE(SyncFolder(folder.path()).ok());
    ASSERT_TRUE(RemoveFile(folder / "out").ok());
    // The folder path ends in a separator, so its filename() is empty. parent_path() drops the
    // separator, so a folder such as .../abc/ gives abc, the name SyncFolder is reported under.
    std::string folderName = test::Utf8Of(test::PathOf(folder.path()).parent_path().filename());
    // Rename is reported under its target name, out, not under new.
    EXPECT_EQ(
        recorder.lines({Op::Create, Op::Write, Op::Sync, Op::Close, Op::Rename, Op::SyncFolder, Op::Remove}),
        (std::vector<std::string>{"Create new", "Write new", "Sync new", "Close new", "Rename out",
                                  "SyncFolder " + folderName, "Remove out"}));
}

// Each injected error comes out of the primitive as the system's own would: EINTR is retried
// and the operation then succeeds, anything else fails naming the file.
TEST(FileTrace, InjectedErrorsActLikeTheSystems) {
    TempFolder folder;
    WriteFile(folder / "in", "0123456789");
    struct Case {
        Op op;
        int error;
        int wantError;
    };
    const Case cases[] = {
        {Op::Read, EIO, EIO},       {Op::Write, EIO, EIO},      {Op::Sync, EIO, EIO},
        {Op::Open, EACCES, EACCES}, {Op::Create, EROFS, EROFS}, {Op::Rename, EXDEV, EXDEV},
        {Op::Close, EIO, EIO},
#ifndef _WIN32
        // No signal interrupts a call on Windows, and Windows has no kernel copy.
        {Op::Read, EINTR, 0},       {Op::Write, EINTR, 0},      {Op::Sync, EINTR, 0},
        {Op::Copy, EINTR, 0},       {Op::Copy, ENOSPC, ENOSPC},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(trace::OpName(c.op)) + " " + std::to_string(c.error));
        FileOpsRecorder recorder;
        recorder.fail(c.op, "", c.error, 2);
        File in, out;
        // Each step runs only if the ones before it succeeded, so s ends holding the first
        // failure, or success when an EINTR was retried.
        Status s = in.openRead(folder / "in");
        if (s.ok()) s = out.createNew(folder / "out");
        bool stopped = false;
        // Only the Copy cases pass true to the copier, the flag the RangeCopier tests run both
        // ways.
        if (s.ok()) s = RangeCopier(c.op == Op::Copy).copy(in, 0, out, 0, 10, 10, nullptr, stopped);
        if (s.ok()) s = out.sync();
        if (s.ok()) s = out.close();
        if (s.ok()) s = ReplaceFile(folder / "out", folder / "done");
        EXPECT_EQ(s.error, c.wantError);
        // Without this check, a case expecting 0 would also pass if the hook never reached its
        // operation.
        EXPECT_GT(recorder.injected(), 0);
        if (c.wantError == 0) {
            EXPECT_EQ(ReadFile(folder / "done"), "0123456789");
        } else {
            EXPECT_NE(s.path, "");
        }
        // Removing both names keeps the next case's createNew of out from failing with EEXIST; a
        // file already gone is not an error for RemoveFile.
        RemoveFile(folder / "out");
        RemoveFile(folder / "done");
    }
}

TEST(FileTrace, NoHookAfterTheRecorderIsGone) {
    TempFolder folder;
    {
        FileOpsRecorder recorder;
        // The recorder's scope ends here, so the create that follows must succeed.
        recorder.failAlways(Op::Create, "", EROFS);
    }
    File file;
    EXPECT_TRUE(file.createNew(folder / "f").ok());
}

} // namespace
} // namespace kestrin::file
