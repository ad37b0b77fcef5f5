// Writes the sheet of all sixteen button styles in every look, with Chinese captions in 宋体 9 pt, to
// test-output/bt_styles_sheet.png (or $KESTRIN_TEST_OUTPUT) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/controls/button/ButtonSheet.h"
#include "tests/support/PixelExpect.h"

namespace {

using namespace kestrin;
using testing_support::ButtonSheet;
using testing_support::HostedButton;
using testing_support::Look;

constexpr const char* kStyleNames[16] = {"标准",     "平面",     "描边渐变", "光泽悬停", "斜面", "投影",
                                         "柔光",     "玻璃条",   "悬停高亮", "工具栏",   "顶带", "弹出",
                                         "悬停平面", "垂直渐变", "像素胶囊", "水平渐变"};

ButtonSheet::SetUp Styled(int style) {
    return [style](bt& button) {
        button.ButtonStyle(style);
        button.Font(gdi::Font{"宋体", 9});
        button.Caption("分割");
    };
}

TEST(StylesSheet, AllSixteenStylesInEveryLook) {
    ButtonSheet sheet(88, 28);
    for (int style = 0; style < 16; ++style)
        sheet.AddRow(std::to_string(style) + " " + kStyleNames[style], Styled(style));
    const std::string path = test::TestOutputPath("bt_styles_sheet.png");
    ASSERT_TRUE(sheet.Save(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(StylesSheet, HotLightsUpExceptWhereTheStyleKeepsItsRestingLook) {
    // Standard and DropShadow draw hot like at rest, Flat keeps its thin edge, SoftGloss and
    // HorizontalGradient paint hot exactly as normal.
    const std::set<int> hotLikeRest = {0, 1, 5, 6, 15};
    for (int style : {0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}) {
        HostedButton hosted(88, 28);
        Styled(style)(hosted.Button());
        hosted.ShowLook(Look::Normal);
        const gdi::Canvas rest = hosted.Snapshot(gdi::RGB(240, 240, 240));
        hosted.ShowLook(Look::Hot);
        const gdi::Canvas hot = hosted.Snapshot(gdi::RGB(240, 240, 240));
        hosted.ShowLook(Look::Down);
        const gdi::Canvas down = hosted.Snapshot(gdi::RGB(240, 240, 240));
        EXPECT_EQ(hotLikeRest.count(style) == 1, hot == rest) << "style " << style;
        EXPECT_NE(down, rest) << "style " << style;
    }
}

} // namespace
