// The whole program through its window, driven as a user drives it: choosers answered, boxes
// typed into, buttons and options clicked.
#include "window/MainF.h"
#include "controls/button/bt.h"
#include "controls/option/ua.h"
#include "controls/progressbar/uo.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/DialogScript.h"
#include "platform/ui/testing/Harness.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestrin {
namespace {

using ui::testing::DialogScript;
using ui::testing::Harness;

// The window, with the values the progress bar takes recorded through the host's change notice.
class RecordedMainF : public MainF {
  public:
    std::vector<int> barValues;
    std::function<void(int)> onBarValue;

    void ControlPropertyChanged(ui::Control& control, std::string_view property) override {
        if (&control != uo1 || property != "Value") return;
        barValues.push_back(uo1->Value());
        if (onBarValue) onBarValue(barValues.back());
    }
};

class MainFTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Harness::ShowForm(window)); }
    void TearDown() override {
        if (window.Loaded()) window.Unload();
    }

    static void ClickOn(ui::Control& control) {
        Harness::Click(control.Surface(), control.Width() / 30, control.Height() / 30);
        Harness::ProcessEvents();
    }
    void ChooseFile(const std::string& path) {
        script.AnswerFile(path);
        ClickOn(*window.cmdFile);
    }
    void ChooseFolder(const std::string& folder) {
        script.AnswerFolder(folder);
        ClickOn(*window.cmdOpsee);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : script.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // A source of the given length in its own folder, and an empty target folder.
    std::string MakeSource(const std::string& name, std::int64_t length) {
        std::filesystem::create_directories(temp / "src");
        std::filesystem::create_directories(temp / "out");
        source = test::PatternBytes(length);
        test::WriteFile(temp / ("src/" + name), source);
        return temp / ("src/" + name);
    }
    void SplitExample() {
        ChooseFile(MakeSource("movie.avi", 512000));
        ChooseFolder(temp / "out/");
        ClickOn(*window.Command2);
    }

    DialogScript script;
    test::TempFolder temp;
    std::string source;
    RecordedMainF window;
};

TEST_F(MainFTest, AfterLoadTheBarIsBlankAndSplitModeAndKbAreSelected) {
    EXPECT_EQ(window.uo1->Text(), "");
    EXPECT_TRUE(window.opDelFale->Value());
    EXPECT_FALSE(window.GetFile->Value());
    EXPECT_TRUE(window.Okbs->Value());
    EXPECT_EQ(window.Text2->Text(), "100");
    EXPECT_EQ(window.Caption(), "Kestrin文件分割器V1.10");
}

TEST_F(MainFTest, LoadFlattensTheTextBoxesInsideBlueFramesOnTheWindow) {
    struct Box {
        ui::TextBox* box;
        int left, top, width, height;                     // twips, after the move
        int frameLeft, frameTop, frameRight, frameBottom; // pixels
    };
    const gdi::COLORREF frame = gdi::RGB(84, 165, 213);
    for (const Box& b : {Box{window.Text1, 1095, 1170, 2840, 255, 72, 76, 263, 96},
                         Box{window.txtPsd, 1095, 675, 2840, 255, 72, 43, 263, 63},
                         Box{window.Text2, 1095, 1635, 990, 255, 72, 107, 140, 127}}) {
        EXPECT_EQ(b.box->Appearance(), 0);
        EXPECT_EQ(b.box->BorderStyle(), 0);
        EXPECT_EQ((std::vector<int>{b.box->Left(), b.box->Top(), b.box->Width(), b.box->Height()}),
                  (std::vector<int>{b.left, b.top, b.width, b.height}));
        gdi::Canvas& surface = window.Canvas();
        for (auto [x, y] : {std::pair{b.frameLeft, b.frameTop}, std::pair{b.frameRight, b.frameTop},
                            std::pair{b.frameLeft, b.frameBottom}, std::pair{b.frameRight, b.frameBottom},
                            std::pair{(b.frameLeft + b.frameRight) / 2, b.frameTop}})
            EXPECT_EQ(surface.GetPixel(x, y), frame) << x << ", " << y;
        EXPECT_NE(surface.GetPixel(b.frameLeft - 1, b.frameTop), frame);
        EXPECT_NE(surface.GetPixel(b.frameRight + 1, b.frameBottom), frame);
    }
}

TEST_F(MainFTest, SplitOfTheExampleShowsEveryStepAndTheCompletionMessage) {
    SplitExample();
    EXPECT_EQ(window.txtPsd->Text(), temp / "src/movie.avi");
    EXPECT_EQ(window.Text1->Text(), temp / "out/");
    EXPECT_EQ(window.barValues, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "文件分割完毕!");
    EXPECT_EQ(script.MessageBoxes()[0].title, "提示");
    EXPECT_EQ(script.MessageBoxes()[0].style, 64);
    for (const char* piece : {"001.pe", "002.pe", "003.pe", "004.pe", "005.pe"})
        EXPECT_EQ(std::filesystem::file_size(temp / (std::string("out/") + piece)), 102400u) << piece;
    EXPECT_EQ(std::filesystem::file_size(temp / "out/movie.hpe"), 25u);
}

TEST_F(MainFTest, MergeInMergeModeJoinsThePiecesIntoAnotherFolder) {
    SplitExample();
    script.MessageBoxes();
    ClickOn(*window.GetFile);
    EXPECT_TRUE(window.GetFile->Value());
    EXPECT_FALSE(window.opDelFale->Value());
    ChooseFile(temp / "out/movie.hpe");
    ASSERT_EQ(script.Files().size(), 2u);
    EXPECT_EQ(script.Files()[1].filter, "准备合并文件(*.hpe)|*.hpe");
    EXPECT_EQ(script.Files()[1].title, "打开文件");
    std::filesystem::create_directories(temp / "joined");
    ChooseFolder(temp / "joined/");
    window.barValues.clear();
    ClickOn(*window.Command3);
    EXPECT_EQ(window.barValues, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"文件分割完毕!", "文件合并完毕!"}));
    EXPECT_EQ(test::ReadFile(temp / "joined/movie.avi"), source);
}

TEST_F(MainFTest, TheChecksSpeakInTheirOrder) {
    ClickOn(*window.Command2); // nothing chosen
    MakeSource("small.bin", 1000);
    window.txtPsd->SetText(temp / "src/small.bin");
    ClickOn(*window.Command2); // no target folder
    window.Text1->SetText(temp / "out/");
    window.Text2->SetText("00");
    ClickOn(*window.Command2); // size below one
    window.Text2->SetText("100");
    ClickOn(*window.Command2); // the source is smaller than one piece
    ClickOn(*window.GetFile);
    window.Text1->SetText("");
    ClickOn(*window.Command3); // no index chosen
    window.txtPsd->SetText(temp / "src/small.bin");
    ClickOn(*window.Command3); // no target folder
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"请指定待分割文件!", "请指定保存目录!", "分割大小不能小于1!",
                                        "你不需要分割这个文件!", "请指定待合并文件!", "请指定保存目录!"}));
    EXPECT_TRUE(std::filesystem::is_empty(temp / "out"));
}

TEST_F(MainFTest, EachActionDoesNothingInTheOtherMode) {
    ChooseFile(MakeSource("movie.avi", 512000));
    ClickOn(*window.Command3); // split mode: merge does nothing
    ClickOn(*window.GetFile);
    window.txtPsd->SetText(temp / "src/movie.avi");
    ClickOn(*window.Command2); // merge mode: split does nothing
    EXPECT_TRUE(script.MessageBoxes().empty());
    EXPECT_TRUE(window.barValues.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "src"), {}), 1);
}

TEST_F(MainFTest, SwitchingModesEmptiesTheFileBoxAndGreysTheSizeInputs) {
    ChooseFile(MakeSource("movie.avi", 10));
    ClickOn(*window.GetFile);
    EXPECT_EQ(window.txtPsd->Text(), "");
    EXPECT_FALSE(window.Text2->Enabled());
    EXPECT_FALSE(window.Okbs->Enabled());
    EXPECT_FALSE(window.Option3->Enabled());
    ClickOn(*window.opDelFale);
    EXPECT_TRUE(window.opDelFale->Value());
    EXPECT_EQ(window.txtPsd->Text(), "");
    EXPECT_TRUE(window.Text2->Enabled());
    EXPECT_TRUE(window.Okbs->Enabled());
    EXPECT_TRUE(window.Option3->Enabled());
    EXPECT_EQ(script.Files()[0].filter, "所有文件(*.*)|*.*");
}

TEST_F(MainFTest, TheSizeBoxTakesDigitsAndBackspaceOnly) {
    ui::Window& box = window.Text2->Surface();
    window.Text2->SetText("5");
    box.SetFocus();
    window.Text2->SetSelStart(1);
    Harness::Type(box, "a.7x");
    EXPECT_EQ(window.Text2->Text(), "57");
    for (int code : {3, 22, 24, int('a'), int('.'), int(' '), int('-')}) {
        auto key = static_cast<std::int16_t>(code);
        window.Text2_KeyPress(key);
        EXPECT_EQ(key, 0) << code;
    }
    Harness::KeyPress(box, ui::VK_BACK, 0, 8);
    EXPECT_EQ(window.Text2->Text(), "5");
    Harness::KeyPress(box, ui::VK_BACK, 0, 8);
    EXPECT_EQ(window.Text2->Text(), "0");
}

TEST_F(MainFTest, CancellingEitherChooserChangesNothing) {
    ChooseFile(MakeSource("movie.avi", 10));
    ChooseFile("");
    ChooseFolder("");
    EXPECT_EQ(window.txtPsd->Text(), temp / "src/movie.avi");
    EXPECT_EQ(window.Text1->Text(), temp / "src/");
}

TEST_F(MainFTest, ASecondClickDuringARunStartsNothing) {
    window.onBarValue = [this](int value) {
        if (value == 40) ClickOn(*window.Command2);
    };
    SplitExample();
    EXPECT_EQ(window.barValues, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"文件分割完毕!"});
}

TEST_F(MainFTest, ClosingTheWindowDuringAMergeStopsItAndLeavesNoFile) {
    SplitExample();
    ClickOn(*window.GetFile);
    ChooseFile(temp / "out/movie.hpe");
    std::filesystem::create_directories(temp / "joined");
    ChooseFolder(temp / "joined/");
    window.onBarValue = [this](int value) {
        if (value == 40) window.Unload();
    };
    ClickOn(*window.Command3);
    EXPECT_FALSE(window.Loaded());
    EXPECT_FALSE(window.Running());
    EXPECT_EQ(Messages(), std::vector<std::string>{"文件分割完毕!"});
    EXPECT_TRUE(std::filesystem::is_empty(temp / "joined"));
}

TEST_F(MainFTest, ADroppedFileIsTakenAsIfChosen) {
    const std::string avi = MakeSource("movie.avi", 10);
    EXPECT_TRUE(window.FilesDropped({avi}));
    EXPECT_EQ(window.txtPsd->Text(), avi);
    EXPECT_EQ(window.Text1->Text(), temp / "src/");
    ClickOn(*window.GetFile);
    EXPECT_FALSE(window.FilesDropped({avi})); // merge mode takes split index files only
    EXPECT_EQ(window.txtPsd->Text(), "");
    test::WriteFile(temp / "src/movie.hpe", "x");
    EXPECT_TRUE(window.FilesDropped({temp / "src/movie.hpe"}));
    EXPECT_FALSE(window.FilesDropped({temp / "src/"}));
}

// The name of the control that has the focus.
std::string FocusedName(const MainF& window) {
    const ui::Control* focused = window.ActiveControl();
    return focused ? focused->Name() : "(none)";
}

// Shown, the window gives the focus to the first control by tab index; Tab and Shift+Tab walk
// the controls by their tab indices, round and round, past the ones merge mode greys.
TEST_F(MainFTest, TheFocusFollowsTheTabIndices) {
    struct Case {
        const char* mode;
        std::vector<std::string> order;
    } cases[] = {
        {"split",
         {"uo1", "Command2", "Command3", "tQueries", "txtPsd", "opDelFale", "Text2", "Text1", "cmdOpsee",
          "cmdFile", "GetFile", "Okbs", "Option3"}},
        {"merge",
         {"uo1", "Command2", "Command3", "tQueries", "txtPsd", "opDelFale", "Text1", "cmdOpsee", "cmdFile",
          "GetFile"}},
    };
    EXPECT_EQ(FocusedName(window), "uo1");
    for (const Case& c : cases) {
        if (std::string(c.mode) == "merge") ClickOn(*window.GetFile);
        std::vector<std::string> round = c.order, forwards, backwards;
        round.push_back(c.order.front());
        window.uo1->Surface().SetFocus();
        for (std::size_t i = 0; i < round.size(); ++i) {
            forwards.push_back(FocusedName(window));
            Harness::KeyPress(window.ActiveControl()->Surface(), ui::VK_TAB);
        }
        window.uo1->Surface().SetFocus();
        for (std::size_t i = 0; i < round.size(); ++i) {
            backwards.insert(backwards.begin(), FocusedName(window));
            Harness::KeyPress(window.ActiveControl()->Surface(), ui::VK_TAB, ui::vbShiftMask);
        }
        EXPECT_EQ(forwards, round) << c.mode;
        EXPECT_EQ(backwards, round) << c.mode;
    }
}

} // namespace
} // namespace kestrin
