/*
 * Constructing a DialogScript makes the Dialogs calls return queued answers and record what each
 * call asked for. When nothing is queued, a message box answers vbOK and a chooser answers the
 * empty string for a cancel. Other tests cover how NameFilters turns "label|patterns" pairs into
 * chooser filters and how WithTrailingSlash ends folder paths.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/DialogScript.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

TEST(Dialogs, ScriptAnswersAndRecordsWhatWasAsked) {
    testing::DialogScript script;
    script.AnswerFile("/data/movie.avi");
    script.AnswerFolder("/data/out/");

    EXPECT_EQ(Dialogs::MessageBox("文件分割完毕!", vbInformation, "提示"), vbOK);
    script.AnswerMessageBox(vbNo);
    // The queued vbNo is used up by this message box.
    EXPECT_EQ(Dialogs::MessageBox("Replace?", vbYesNo | vbQuestion, "提示"), vbNo);
    EXPECT_EQ(Dialogs::ChooseFile({false, "", "所有文件(*.*)|*.*", "打开文件", 8198, {}}), "/data/movie.avi");
    // The only file answer went to the previous call, so this one gets no answer and reads as
    // cancelled.
    EXPECT_EQ(Dialogs::ChooseFile({false, "", "准备合并文件(*.hpe)|*.hpe", "打开文件", 8198, {}}),
              ""); // cancelled
    EXPECT_EQ(Dialogs::ChooseFolder({"选择文件夹", 0, {}}), "/data/out/");
    EXPECT_EQ(Dialogs::ChooseFolder({"选择文件夹", 0, {}}), "");

    // Both message boxes are recorded, including the unscripted one.
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "文件分割完毕!");
    EXPECT_EQ(script.MessageBoxes()[0].style, 64);
    EXPECT_EQ(script.MessageBoxes()[0].title, "提示");
    ASSERT_EQ(script.Files().size(), 2u);
    EXPECT_EQ(script.Files()[1].filter, "准备合并文件(*.hpe)|*.hpe");
    // The flags are recorded exactly as passed.
    EXPECT_EQ(script.Files()[1].flags, 8198u);
    EXPECT_FALSE(script.Files()[1].save);
    ASSERT_EQ(script.Folders().size(), 2u);
    EXPECT_EQ(script.Folders()[0].title, "选择文件夹");
}

TEST(Dialogs, FiltersBecomeTheChoosersNameFilters) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"所有文件(*.*)|*.*", {"所有文件(*.*) (*)"}},
        {"准备合并文件(*.hpe)|*.hpe", {"准备合并文件(*.hpe) (*.hpe)"}},
        {"Pictures|*.png;*.bmp|All|*.*", {"Pictures (*.png *.bmp)", "All (*)"}},
        {"", {}},
        {"no pattern", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(Dialogs::NameFilters(filter), expected) << filter;
}

TEST(Dialogs, FolderPathsEndInASlash) {
    EXPECT_EQ(Dialogs::WithTrailingSlash("/data/a b"), "/data/a b/");
    // A path that already ends in "/" is unchanged, so the root stays "/".
    EXPECT_EQ(Dialogs::WithTrailingSlash("/data/"), "/data/");
    EXPECT_EQ(Dialogs::WithTrailingSlash("/"), "/");
}

} // namespace
} // namespace kestrin::ui
