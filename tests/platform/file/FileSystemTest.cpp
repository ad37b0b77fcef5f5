#include "platform/file/FileSystem.h"
#include "platform/file/File.h"
#include "platform/file/FolderLock.h"
#include "platform/file/TempFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrin::file {
namespace {

using test::Listing;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST(FileSystem, ReplaceFileSwapsTheNameInOneStep) {
    TempFolder folder;
    WriteFile(folder / "old", "old");
    WriteFile(folder / "new", "new");
    ASSERT_TRUE(ReplaceFile(folder / "new", folder / "old").ok());
    ASSERT_TRUE(SyncFolder(folder.path()).ok());
    EXPECT_EQ(ReadFile(folder / "old"), "new");
    EXPECT_EQ(Listing(folder.path()), "old");
}

TEST(FileSystem, CreateNewNeverOpensAnExistingFile) {
    TempFolder folder;
    WriteFile(folder / "here", "keep");
    File file;
    EXPECT_EQ(file.createNew(folder / "here").error, EEXIST);
    EXPECT_EQ(ReadFile(folder / "here"), "keep");
    EXPECT_TRUE(RemoveFile(folder / "here").ok());
    EXPECT_TRUE(RemoveFile(folder / "here").ok()); // already gone is fine
    EXPECT_EQ(file.openRead(folder / "here").error, ENOENT);
}

#ifndef _WIN32
// POSIX links; win32/WindowsFileSystemTest.cpp has the Windows hard link.
TEST(FileSystem, IdentitiesSeeHardLinksAndNotSymbolicLinks) {
    TempFolder folder;
    WriteFile(folder / "a", "x");
    ASSERT_EQ(::link((folder / "a").c_str(), (folder / "hard").c_str()), 0);
    ASSERT_EQ(::symlink((folder / "a").c_str(), (folder / "soft").c_str()), 0);
    FileIdentity a = IdentityOf(folder / "a", false);
    EXPECT_TRUE(a.sameFileAs(IdentityOf(folder / "hard", false)));
    EXPECT_FALSE(a.sameFileAs(IdentityOf(folder / "soft", false)));
    EXPECT_TRUE(a.sameFileAs(IdentityOf(folder / "soft", true)));
    EXPECT_FALSE(IdentityOf(folder / "none", true).sameFileAs(IdentityOf(folder / "none", true)));
    EXPECT_TRUE(IsRegularFile(folder / "soft"));
    EXPECT_FALSE(IsRegularFile(folder.path()));
    EXPECT_TRUE(IsFolder(folder.path()));
}
#endif

TEST(FileSystem, ReadWholeFileRefusesLargeFiles) {
    TempFolder folder;
    WriteFile(folder / "f", "0123456789");
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(folder / "f", 10, bytes).ok());
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(ReadWholeFile(folder / "f", 9, bytes).error, EFBIG);
}

TEST(TempFile, AppearsUnderItsNameOnlyWhenCommitted) {
    TempFolder folder;
    WriteFile(folder / "old", "old");
    TempFile temp;
    ASSERT_TRUE(temp.create(folder.path(), folder / "old").ok());
    ASSERT_TRUE(temp.file().writeAt("new", 3, 0).ok());
    // Nothing new is visible in the folder before the commit where the file system allows it.
    EXPECT_EQ(Listing(folder.path()) == "old", !temp.named());
    ASSERT_TRUE(temp.file().sync().ok());
    ASSERT_TRUE(temp.commit(folder / "old").ok());
    EXPECT_EQ(ReadFile(folder / "old"), "new");
    EXPECT_EQ(Listing(folder.path()), "old");
}

TEST(TempFile, DiscardLeavesNothing) {
    TempFolder folder;
    {
        TempFile temp;
        ASSERT_TRUE(temp.create(folder.path(), folder / "partial").ok());
        ASSERT_TRUE(temp.file().writeAt("partial", 7, 0).ok());
    }
    EXPECT_EQ(Listing(folder.path()), "");
}

#ifndef _WIN32
// flock marks a file in use; on Windows the folder lock decides (win32/).
TEST(TempFile, LeftoversOfDeadRunsGoAndFilesInUseStay) {
    TempFolder folder;
    // An old leftover of ours, one of the same name pattern that a live run holds, and files of
    // other names: only the first goes.
    WriteFile(folder / ".kestrin-999999-1.tmp", "left by a killed run");
    WriteFile(folder / ".kestrin-999999-2.tmp", "in use");
    WriteFile(folder / "kestrin-1.tmp", "not ours");
    WriteFile(folder / ".kestrin-notes", "not ours");
    // A file's change time cannot be set back, so the test asks for no minimum age.
    File held;
    ASSERT_TRUE(held.openRead(folder / ".kestrin-999999-2.tmp").ok());
    ASSERT_EQ(::flock(held.fd(), LOCK_EX), 0);
    RemoveLeftoverTempFiles(folder.path(), 0);
    EXPECT_EQ(Listing(folder.path()), ".kestrin-999999-2.tmp .kestrin-notes kestrin-1.tmp");
}
#endif

#ifndef _WIN32
// Shared locks are POSIX's; on Windows every folder lock is exclusive (win32/).
TEST(FolderLock, WritersExcludeEachOtherAndReaders) {
    TempFolder folder;
    FolderLock writer, second, reader, otherReader;
    ASSERT_TRUE(reader.take(folder.path(), FolderLock::Mode::Shared).ok());
    EXPECT_TRUE(otherReader.take(folder.path(), FolderLock::Mode::Shared).ok());
    EXPECT_EQ(writer.take(folder.path(), FolderLock::Mode::Exclusive).error, EWOULDBLOCK);
    reader.release();
    otherReader.release();
    ASSERT_TRUE(writer.take(folder.path(), FolderLock::Mode::Exclusive).ok());
    EXPECT_EQ(second.take(folder.path(), FolderLock::Mode::Exclusive).error, EWOULDBLOCK);
    EXPECT_EQ(reader.take(folder.path(), FolderLock::Mode::Shared).error, EWOULDBLOCK);
    writer.release();
    EXPECT_TRUE(second.take(folder.path(), FolderLock::Mode::Exclusive).ok());
}
#endif

#ifndef _WIN32
// Pipes, devices and symbolic links as POSIX shows them.
TEST(FileSystem, KindsOfWhatAPathNames) {
    TempFolder folder;
    WriteFile(folder / "file", "x");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((folder / "none").c_str(), (folder / "dangling").c_str()), 0);
    ASSERT_EQ(::symlink((folder / "file").c_str(), (folder / "link").c_str()), 0);
    EXPECT_EQ(KindOf(folder / "file"), FileKind::Regular);
    EXPECT_EQ(KindOf(folder / "link"), FileKind::Regular);
    EXPECT_EQ(KindOf(folder.path()), FileKind::Folder);
    EXPECT_EQ(KindOf(folder / "fifo"), FileKind::Other);
    EXPECT_EQ(KindOf("/dev/null"), FileKind::Other);
    EXPECT_EQ(KindOf(folder / "dangling"), FileKind::BrokenLink);
    EXPECT_EQ(KindOf(folder / "none"), FileKind::Missing);
}
#endif

TEST(FileSystem, AnIdentityNoticesWritesAndReplacement) {
    TempFolder folder;
    WriteFile(folder / "a", "0123456789");
    File file;
    ASSERT_TRUE(file.openRead(folder / "a").ok());
    FileIdentity before;
    ASSERT_TRUE(file.identity(before).ok());
    EXPECT_TRUE(IdentityOf(folder / "a", true).unchangedSince(before));
    // Same length, new bytes: the times move.
    WriteFile(folder / "a", "9876543210");
    FileIdentity after;
    ASSERT_TRUE(file.identity(after).ok());
    EXPECT_FALSE(after.unchangedSince(before));
    // Another file put in its place under the same name (Windows replaces no open file).
    ASSERT_TRUE(file.identity(before).ok());
    ASSERT_TRUE(file.close().ok());
    WriteFile(folder / "b", "9876543210");
    ASSERT_TRUE(ReplaceFile(folder / "b", folder / "a").ok());
    EXPECT_FALSE(IdentityOf(folder / "a", true).unchangedSince(before));
}

} // namespace
} // namespace kestrin::file
