#include "platform/file/FileSystem.h"
#include "platform/file/File.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace kestrin::file {
namespace {

using test::Listing;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST(FileSystem, ReplaceFileSwapsTheNameInOneStep) {
    TempFolder folder;
    WriteFile(folder / "old", "old");
    File temp;
    ASSERT_TRUE(CreateTempFile(folder.path(), temp).ok());
    ASSERT_TRUE(temp.writeAt("new", 3, 0).ok());
    ASSERT_TRUE(temp.sync().ok());
    ASSERT_TRUE(temp.close().ok());
    ASSERT_TRUE(ReplaceFile(temp.path(), folder / "old").ok());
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

TEST(FileSystem, ReadWholeFileRefusesLargeFiles) {
    TempFolder folder;
    WriteFile(folder / "f", "0123456789");
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(folder / "f", 10, bytes).ok());
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(ReadWholeFile(folder / "f", 9, bytes).error, EFBIG);
}

} // namespace
} // namespace kestrin::file
