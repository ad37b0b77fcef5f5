// Writes the sheet of Beveled and GlassBar buttons in every look, with Chinese captions in 宋体 9 pt, to
// test-output/bt_beveled_glassbar_sheet.png (or $KESTRIN_TEST_OUTPUT) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/controls/button/ButtonSheet.h"
#include "tests/support/PixelExpect.h"

namespace {

using namespace kestrin;
using testing_support::ButtonSheet;
using testing_support::HostedButton;
using testing_support::Look;

ButtonSheet::SetUp Styled(int style, const std::string& caption) {
    return [style, caption](bt& button) {
        button.ButtonStyle(style);
        button.Font(gdi::Font{"宋体", 9});
        button.Caption(caption);
    };
}

TEST(ButtonSheet, BeveledAndGlassBarInEveryLook) {
    ButtonSheet sheet(75, 25);
    sheet.AddRow("Beveled 分割", Styled(4, "分割"));
    sheet.AddRow("Beveled 合并文件", Styled(4, "合并文件"));
    sheet.AddRow("Beveled 焦点框", [](bt& button) {
        Styled(4, "退出(&X)")(button);
        button.ShowFocusRect(true);
    });
    sheet.AddRow("GlassBar 分割", Styled(7, "分割"));
    sheet.AddRow("GlassBar 退出(&X)", Styled(7, "退出(&X)"));
    const std::string path = test::TestOutputPath("bt_beveled_glassbar_sheet.png");
    ASSERT_TRUE(sheet.Save(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(ButtonSheet, EachBeveledLookIsItsOwn) {
    // With its focus rectangle on, so that focus and default differ. The pressed and the checked look
    // are the same picture; every other pair differs.
    std::vector<gdi::Canvas> shots;
    for (Look look : testing_support::AllLooks()) {
        HostedButton hosted(75, 25);
        Styled(4, "分割")(hosted.Button());
        hosted.Button().ShowFocusRect(true);
        hosted.ShowLook(look);
        shots.push_back(hosted.Snapshot(gdi::RGB(240, 240, 240)));
    }
    const auto index = [](Look look) { return static_cast<std::size_t>(look); };
    EXPECT_EQ(shots[index(Look::Down)], shots[index(Look::Checked)]);
    for (std::size_t a = 0; a < shots.size(); ++a)
        for (std::size_t b = a + 1; b < shots.size(); ++b)
            if (!(a == index(Look::Down) && b == index(Look::Checked))) {
                EXPECT_NE(shots[a], shots[b]) << testing_support::LookName(static_cast<Look>(a)) << " vs "
                                              << testing_support::LookName(static_cast<Look>(b));
            }
}

} // namespace
