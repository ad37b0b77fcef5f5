// The window as the desktop around it sees it: where its choosers open and its icon.
#include "window/MainF.h"
#include "controls/button/bt.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/DialogScript.h"
#include "platform/ui/testing/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/window/ShownWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kestrin {
namespace {

using ui::testing::DialogScript;
using ui::testing::Harness;

// Each test gets a MainF shown by the base fixture, plus a fresh TempFolder that is removed with
// everything in it when the test ends.
class MainFHostTest : public test::ShownWindow<MainF> {
  protected:
    // The click lands at (3, 3) inside the control, and events are processed before returning so
    // that its click handler has already run when the caller looks at the script.
    static void ClickOn(ui::Control& control) {
        Harness::Click(control.Surface(), 3, 3);
        Harness::ProcessEvents();
    }
    // The folders the file and the folder chooser were asked to open in, in that order.
    std::pair<std::string, std::string> StartFolders() {
        // The script records each chooser the two clicks open, so the test can read the start
        // folder that the window gave to each of them.
        DialogScript script;
        ClickOn(*window.cmdFile);
        ClickOn(*window.cmdOpsee);
        EXPECT_EQ(script.Files().size(), 1u);
        EXPECT_EQ(script.Folders().size(), 1u);
        // Returns an empty pair when a chooser was not recorded, so the failure shows in the
        // expectations rather than as an index into an empty list.
        if (script.Files().empty() || script.Folders().empty()) return {};
        return {script.Files()[0].startFolder, script.Folders()[0].startFolder};
    }

    test::TempFolder temp;
};

TEST_F(MainFHostTest, TheChoosersOpenAtTheFilesFolderAndAtTheTargetFolder) {
    // With nothing set yet, both txtPsd and Text1 are empty, so both choosers start in an empty
    // folder.
    EXPECT_EQ(StartFolders(), std::make_pair(std::string(), std::string()));
    std::filesystem::create_directories(temp / "src");
    std::filesystem::create_directories(temp / "out");
    // SetSourceFile also sets the target folder to the file's folder, so both choosers now start
    // in src/, with its trailing separator.
    window.SetSourceFile(temp / "src/movie.avi");
    EXPECT_EQ(StartFolders(), std::make_pair(temp / "src/", temp / "src/"));
    // Changing the target moves only the folder chooser; the file chooser still follows the source
    // file.
    window.Text1->SetText(temp / "out/");
    EXPECT_EQ(StartFolders(), std::make_pair(temp / "src/", temp / "out/"));
}

// In the mask, white marks a transparent pixel and black an opaque one, as in the stored-icon
// test.
TEST_F(MainFHostTest, TheIconsCornersAreTransparent) {
    ASSERT_TRUE(window.Icon());
    const gdi::Canvas& mask = window.Icon()->Mask;
    ASSERT_EQ(mask.Width(), 32);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(mask.GetPixel(x, y), gdi::RGB(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(mask.GetPixel(16, 16), gdi::RGB(0, 0, 0));
}

} // namespace
} // namespace kestrin
