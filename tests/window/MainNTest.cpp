// The shared dialog and message procedures, with the dialogs answered by a script.
#include "window/MainN.h"
#include "platform/ui/testing/DialogScript.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrin {
namespace {

using ui::testing::DialogScript;

// An empty name gives the open chooser. The flags go to the dialog unchanged and come back as the
// outcome: 1 after a pick here.
TEST(MainN, PickFileOpensWithAnEmptyNameAndReportsTheResultInFlags) {
    DialogScript script;
    script.AnswerFile("/data/movie.avi");
    std::string name;
    std::int32_t flags = 8198;
    MainN::PickFile(name, "所有文件(*.*)|*.*", "打开文件", flags);
    EXPECT_EQ(name, "/data/movie.avi");
    EXPECT_EQ(flags, 1);
    ASSERT_EQ(script.Files().size(), 1u);
    EXPECT_FALSE(script.Files()[0].save);
    EXPECT_EQ(script.Files()[0].flags, 8198u);
    EXPECT_EQ(script.Files()[0].title, "打开文件");
    EXPECT_EQ(script.Files()[0].filter, "所有文件(*.*)|*.*");

    name = "old.bin"; // a name given makes it the save chooser; cancelled here
    flags = 8198;
    MainN::PickFile(name, "所有文件(*.*)|*.*", "保存", flags);
    // Only one answer was queued, so this second chooser is cancelled: the name is cleared and
    // flags becomes 0.
    EXPECT_EQ(name, "");
    EXPECT_EQ(flags, 0);
    EXPECT_TRUE(script.Files()[1].save);
    EXPECT_EQ(script.Files()[1].fileName, "old.bin");
}

// Two answers are queued for three calls, so the third call is a cancel and returns "". A
// separator is added only when the path does not already end in one, so "/" stays "/".
TEST(MainN, PickFolderEndsInTheSeparatorOrIsEmptyOnCancel) {
    DialogScript script;
    script.AnswerFolder("/data/a b");
    script.AnswerFolder("/");
    EXPECT_EQ(MainN::PickFolder("选择文件夹", 0), "/data/a b/");
    EXPECT_EQ(MainN::PickFolder("选择文件夹", 0), "/");
    EXPECT_EQ(MainN::PickFolder("选择文件夹", 0), "");
    EXPECT_EQ(script.Folders()[0].title, "选择文件夹");
}

// The returned value is the script's answer (1). The title is always "提示", whatever the text, and
// the style goes through unchanged.
TEST(MainN, ShowNoticeIsTitledTiShiWithTheGivenStyle) {
    DialogScript script;
    script.AnswerMessageBox(1);
    EXPECT_EQ(MainN::ShowNotice("文件分割完毕!", 64), 1);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "文件分割完毕!");
    EXPECT_EQ(script.MessageBoxes()[0].title, "提示");
    EXPECT_EQ(script.MessageBoxes()[0].style, 64);
}

// Even an empty path gains the separator, and a path that already ends in one is left as it is;
// here the separator is "/".
TEST(MainN, EnsureTrailingBackslashAppendsTheSeparatorOnce) {
    for (auto [in, out] : {std::pair{"/data/out", "/data/out/"}, std::pair{"/data/out/", "/data/out/"},
                           std::pair{"/", "/"}, std::pair{"", "/"}}) {
        std::string path = in;
        MainN::EnsureTrailingBackslash(path);
        EXPECT_EQ(path, out) << in;
    }
}

} // namespace
} // namespace kestrin
