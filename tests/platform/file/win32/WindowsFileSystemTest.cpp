// The file layer on Windows where it differs from POSIX: the reasons of Windows' own errors,
// files held by other programs, the hidden temporary file, the folder lock, hard links and
// paths longer than the old 260-character limit.
#include "platform/file/File.h"
#include "platform/file/FileSystem.h"
#include "platform/file/FolderLock.h"
#include "platform/file/Status.h"
#include "platform/file/TempFile.h"
#include "platform/file/win32/WidePath.h"
#include "platform/file/win32/WinError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/file/win32/Windows.h"

namespace kestrin::file {
namespace {

using test::Listing;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Opens path the way another program might: sharing only what share allows.
class HeldByAnotherProgram {
  public:
    HeldByAnotherProgram(const std::string& path, DWORD access, DWORD share)
        : mHandle(::CreateFileW(win32::WidePath(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldByAnotherProgram() {
        if (opened()) ::CloseHandle(mHandle);
    }
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
    bool opened() const { return mHandle != INVALID_HANDLE_VALUE; }

  private:
    HANDLE mHandle;
};

DWORD attributesOf(const std::string& path) {
    return ::GetFileAttributesW(win32::WidePath(path).c_str());
}

// Errors with an errno counterpart read as that one does on Linux; the others keep the
// system's code and still read in Chinese.
TEST(WindowsErrors, EachErrorReadsInChinese) {
    struct Case {
        DWORD code;
        int error; // 0: Status::kSystemError plus the code
        const char* reason;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT, "文件或目录不存在"},
        {ERROR_PATH_NOT_FOUND, ENOENT, "文件或目录不存在"},
        {ERROR_ACCESS_DENIED, EACCES, "没有访问权限"},
        {ERROR_DISK_FULL, ENOSPC, "磁盘空间不足"},
        {ERROR_HANDLE_DISK_FULL, ENOSPC, "磁盘空间不足"},
        {ERROR_WRITE_PROTECT, EROFS, "文件系统是只读的"},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, "文件名太长"},
        {ERROR_HANDLE_EOF, Status::kShortFile, "文件比预期的短"},
        {ERROR_SHARING_VIOLATION, 0, "文件正被另一个程序使用"},
        {ERROR_LOCK_VIOLATION, 0, "文件的一部分被另一个程序锁定"},
        {1295 /* ERROR_DISK_QUOTA_EXCEEDED */, 0, "超出磁盘配额"},
        {ERROR_NETNAME_DELETED, 0, "网络连接已断开"},
        {ERROR_NOT_READY, 0, "设备未就绪"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int want = c.error != 0 ? c.error : Status::kSystemError + static_cast<int>(c.code);
        EXPECT_EQ(win32::ErrorFromWindows(c.code), want);
        EXPECT_EQ(ReasonText(want), c.reason);
    }
    // A code we have no text for gets the system's own, not a bare number.
    int unknown = win32::ErrorFromWindows(ERROR_INVALID_FUNCTION);
    EXPECT_EQ(unknown, Status::kSystemError + ERROR_INVALID_FUNCTION);
    EXPECT_NE(ReasonText(unknown), "系统错误 " + std::to_string(unknown));
    EXPECT_FALSE(ReasonText(unknown).empty());
}

TEST(WindowsErrors, AFileAnotherProgramHoldsIsNamedWithTheReason) {
    TempFolder folder;
    WriteFile(folder / "movie.avi", "x");
    HeldByAnotherProgram player(folder / "movie.avi", GENERIC_READ, 0);
    ASSERT_TRUE(player.opened());
    File file;
    Status s = file.openRead(folder / "movie.avi");
    EXPECT_EQ(s.path, folder / "movie.avi");
    EXPECT_EQ(ReasonText(s.error), "文件正被另一个程序使用");
}

TEST(WindowsTempFile, HiddenUntilCommittedThenAnOrdinaryFile) {
    TempFolder folder;
    WriteFile(folder / "movie.avi", "old");
    TempFile temp;
    ASSERT_TRUE(temp.create(folder.path(), folder / "movie.avi").ok());
    ASSERT_TRUE(temp.named());
    std::string listing = Listing(folder.path());
    ASSERT_EQ(listing.rfind(".kestrin-", 0), 0u) << listing;
    std::string hidden = listing.substr(0, listing.find(' '));
    EXPECT_TRUE(attributesOf(folder / hidden) & FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(temp.file().writeAt("new", 3, 0).ok());
    ASSERT_TRUE(temp.file().sync().ok());
    ASSERT_TRUE(temp.commit(folder / "movie.avi").ok());
    EXPECT_EQ(Listing(folder.path()), "movie.avi");
    EXPECT_EQ(ReadFile(folder / "movie.avi"), "new");
    EXPECT_FALSE(attributesOf(folder / "movie.avi") & FILE_ATTRIBUTE_HIDDEN);
}

// A player holding the old file open: the commit fails naming it, the old file stays as it
// was, and the discarded output leaves nothing behind.
TEST(WindowsTempFile, ACommitOverAFileInUseFailsAndKeepsIt) {
    TempFolder folder;
    WriteFile(folder / "movie.avi", "old");
    HeldByAnotherProgram player(folder / "movie.avi", GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(player.opened());
    TempFile temp;
    ASSERT_TRUE(temp.create(folder.path(), folder / "movie.avi").ok());
    ASSERT_TRUE(temp.file().writeAt("new", 3, 0).ok());
    Status s = temp.commit(folder / "movie.avi");
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.path, folder / "movie.avi");
    // Windows says one or the other, depending on its version and the file system.
    EXPECT_TRUE(ReasonText(s.error) == "文件正被另一个程序使用" || ReasonText(s.error) == "没有访问权限")
        << ReasonText(s.error);
    temp.discard();
    EXPECT_EQ(Listing(folder.path()), "movie.avi");
    EXPECT_EQ(ReadFile(folder / "movie.avi"), "old");
}

TEST(WindowsTempFile, LeftoversOfDeadRunsGoAndFilesInUseStay) {
    TempFolder folder;
    WriteFile(folder / "kestrin-1.tmp", "not ours");
    WriteFile(folder / ".kestrin-notes", "not ours");
    // A live run's output, in this process, as another run's would be in another.
    TempFile live;
    ASSERT_TRUE(live.create(folder.path(), folder / "movie.avi").ok());
    std::string staying = Listing(folder.path());
    WriteFile(folder / ".kestrin-999999-1.tmp", "left by a killed run");
    RemoveLeftoverTempFiles(folder.path(), 0);
    EXPECT_EQ(Listing(folder.path()), staying);
    // The live run's file was left alone, not marked for deletion: it still takes its name.
    ASSERT_TRUE(live.file().writeAt("new", 3, 0).ok());
    ASSERT_TRUE(live.commit(folder / "movie.avi").ok());
    EXPECT_EQ(ReadFile(folder / "movie.avi"), "new");
    // A fresh leftover stays while the folder is not locked: it may belong to a run starting.
    WriteFile(folder / ".kestrin-999999-2.tmp", "fresh");
    RemoveLeftoverTempFiles(folder.path());
    EXPECT_NE(Listing(folder.path()).find(".kestrin-999999-2.tmp"), std::string::npos);
}

// Windows has no shared lock of this kind: a reader excludes other readers too, whatever path
// names the folder.
TEST(WindowsFolderLock, EveryLockExcludesTheOthersOnAnyPathToTheFolder) {
    TempFolder folder;
    std::string slashes = folder.path();
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    FolderLock reader, other, writer;
    ASSERT_TRUE(reader.take(folder.path(), FolderLock::Mode::Shared).ok());
    EXPECT_TRUE(reader.held());
    EXPECT_EQ(other.take(slashes, FolderLock::Mode::Shared).error, EWOULDBLOCK);
    EXPECT_EQ(writer.take(folder.path().substr(0, folder.path().size() - 1), FolderLock::Mode::Exclusive).error,
              EWOULDBLOCK);
    EXPECT_FALSE(writer.held());
    reader.release();
    EXPECT_FALSE(reader.held());
    ASSERT_TRUE(writer.take(slashes, FolderLock::Mode::Exclusive).ok());
    EXPECT_TRUE(writer.held());
}

TEST(WindowsFileSystem, HardLinksShareAnIdentity) {
    TempFolder folder;
    WriteFile(folder / "a", "x");
    WriteFile(folder / "b", "x");
    ASSERT_TRUE(::CreateHardLinkW(win32::WidePath(folder / "hard").c_str(), win32::WidePath(folder / "a").c_str(),
                                  nullptr));
    FileIdentity a = IdentityOf(folder / "a", true);
    EXPECT_TRUE(a.sameFileAs(IdentityOf(folder / "hard", true)));
    EXPECT_FALSE(a.sameFileAs(IdentityOf(folder / "b", true)));
    EXPECT_FALSE(IdentityOf(folder / "none", true).sameFileAs(IdentityOf(folder / "none", true)));
    EXPECT_EQ(KindOf(folder / "a"), FileKind::Regular);
    EXPECT_EQ(KindOf(folder.path()), FileKind::Folder);
    EXPECT_EQ(KindOf(folder / "none"), FileKind::Missing);
}

// Paths beyond 260 characters and written with "/" reach the system whole: the program needs no
// long-path setting of Windows for them.
TEST(WindowsFileSystem, LongPathsAndSlashesWork) {
    TempFolder folder;
    std::string deep = folder.path();
    for (int i = 0; deep.size() < 400; ++i) {
        deep += "文件夹" + std::to_string(i) + "/";
        ASSERT_TRUE(::CreateDirectoryW(win32::WidePath(deep).c_str(), nullptr)) << deep;
    }
    File file;
    ASSERT_TRUE(file.createNew(deep + "电影.avi").ok());
    ASSERT_TRUE(file.writeAt("bytes", 5, 0).ok());
    ASSERT_TRUE(file.close().ok());
    EXPECT_TRUE(IsRegularFile(deep + "电影.avi"));
    EXPECT_TRUE(IsFolder(deep));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(deep + "电影.avi", 100, bytes).ok());
    EXPECT_EQ(bytes, "bytes");
    ASSERT_TRUE(ReplaceFile(deep + "电影.avi", deep + "电影 2.avi").ok());
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolder(deep, names).ok());
    EXPECT_EQ(names, std::vector<std::string>{"电影 2.avi"});
    // The temporary folder's removal knows no long paths: the deep part goes here.
    EXPECT_TRUE(RemoveFile(deep + "电影 2.avi").ok());
    while (deep.size() > folder.path().size()) {
        EXPECT_TRUE(::RemoveDirectoryW(win32::WidePath(deep).c_str())) << deep;
        deep = deep.substr(0, deep.find_last_of('/', deep.size() - 2) + 1);
    }
}

} // namespace
} // namespace kestrin::file
