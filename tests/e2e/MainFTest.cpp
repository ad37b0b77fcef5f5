// The whole program through its window, driven as a user drives it: choosers answered, boxes
// typed into, buttons and options clicked.
#include "window/MainF.h"
#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "engine/Sha256.h"
#include "controls/button/bt.h"
#include "controls/option/ua.h"
#include "controls/progressbar/uo.h"
#include "platform/gdi/Canvas.h"
#include "platform/file/FileTrace.h"
#include "platform/gdi/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WindowThread.h"
#include "platform/ui/testing/DialogScript.h"
#include "platform/ui/testing/Harness.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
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

// Holds the run at one file operation until the test opens the gate: the first operation op on
// a path holding pathPart blocks the thread that makes it. Gives up after half a minute, so a
// window that never opens it fails the test instead of hanging it.
class RunGate {
  public:
    using Op = file::trace::Op;

    RunGate(Op op, std::string pathPart)
        : mHook([this, op, part = std::move(pathPart)](Op made, const std::string& path) {
              if (made == op && path.find(part) != std::string::npos) Hold();
              return 0;
          }) {}

    bool Held() {
        std::lock_guard lock(mMutex);
        return mHeld;
    }
    void Open() {
        std::lock_guard lock(mMutex);
        mOpen = true;
        mChanged.notify_all();
    }
    bool TimedOut() {
        std::lock_guard lock(mMutex);
        return mTimedOut;
    }

  private:
    void Hold() {
        std::unique_lock lock(mMutex);
        if (mHeld) return;
        mHeld = true;
        ui::PostToWindowThread([] {}); // wakes a window thread waiting for Held
        mTimedOut = !mChanged.wait_for(lock, std::chrono::seconds(30), [this] { return mOpen; });
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHeld = false, mOpen = false, mTimedOut = false;
    file::trace::ScopedHook mHook;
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
    // Clicks an action button and waits, the window's events running, until its run has ended
    // and every report of it has reached the window.
    void RunAndWait(ui::Control& action) { RunAndWaitOn(window, action); }
    static void RunAndWaitOn(MainF& form, ui::Control& action) {
        ClickOn(action);
        WaitForRunEnd(form);
    }
    static void WaitForRunEnd(MainF& form) {
        ui::ProcessEventsUntil([&form] { return !form.Running(); });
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
        RunAndWait(*window.Command2);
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
    EXPECT_EQ(script.Files()[1].flags, 8198u);
    std::filesystem::create_directories(temp / "joined");
    ChooseFolder(temp / "joined/");
    window.barValues.clear();
    RunAndWait(*window.Command3);
    EXPECT_EQ(window.barValues, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"文件分割完毕!", "文件合并完毕!"}));
    EXPECT_EQ(test::ReadFile(temp / "joined/movie.avi"), source);
}

// The window's merge checks a checksum file beside the index (kestrin-cli split --checksum
// writes one) as every merge does, with nothing of its own.
TEST_F(MainFTest, AMergeRefusesAPieceTheChecksumFileSaysIsDamaged) {
    SplitExample();
    std::string sums;
    for (std::int64_t k = 0; k < 5; ++k) {
        engine::Sha256 hash;
        hash.add(source.data() + k * 102400, 102400);
        sums += engine::ChecksumFile::Line(hash.finish(), engine::PieceFileName(k + 1));
    }
    test::WriteFile(temp / "out/movie.sha256", sums);
    std::string piece = test::ReadFile(temp / "out/003.pe");
    piece[7] ^= 0x01;
    test::WriteFile(temp / "out/003.pe", piece);
    ClickOn(*window.GetFile);
    ChooseFile(temp / "out/movie.hpe");
    std::filesystem::create_directories(temp / "joined");
    ChooseFolder(temp / "joined/");
    RunAndWait(*window.Command3);
    const std::string damaged =
        "分割文件 " + temp / "out/003.pe" + " 已损坏, 与校验文件 " + temp / "out/movie.sha256" + " 中的校验值不符!";
    EXPECT_EQ(Messages(), (std::vector<std::string>{"文件分割完毕!", damaged}));
    EXPECT_EQ(test::Listing(temp / "joined"), "");
}

TEST_F(MainFTest, TheChecksSpeakInTheirOrder) {
    RunAndWait(*window.Command2); // nothing chosen
    MakeSource("small.bin", 1000);
    window.txtPsd->SetText(temp / "src/small.bin");
    RunAndWait(*window.Command2); // no target folder
    window.Text1->SetText(temp / "out/");
    window.Text2->SetText("00");
    RunAndWait(*window.Command2); // size below one
    window.Text2->SetText("100");
    RunAndWait(*window.Command2); // the source is smaller than one piece
    ClickOn(*window.GetFile);
    window.Text1->SetText("");
    RunAndWait(*window.Command3); // no index chosen
    window.txtPsd->SetText(temp / "src/small.bin");
    RunAndWait(*window.Command3); // no target folder
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"请指定待分割文件!", "请指定保存目录!", "分割大小不能小于1!",
                                        "你不需要分割这个文件!", "请指定待合并文件!", "请指定保存目录!"}));
    EXPECT_TRUE(std::filesystem::is_empty(temp / "out"));
}

TEST_F(MainFTest, EachActionDoesNothingInTheOtherMode) {
    ChooseFile(MakeSource("movie.avi", 512000));
    RunAndWait(*window.Command3); // split mode: merge does nothing
    ClickOn(*window.GetFile);
    window.txtPsd->SetText(temp / "src/movie.avi");
    RunAndWait(*window.Command2); // merge mode: split does nothing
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

// The bar's values and the notice in the order the run made them: every value up to 100, the
// completion notice, and the bar's 0 only once the notice is closed, although the notice's own
// loop runs the window's events (and so the queued reports) while it is open.
TEST_F(MainFTest, TheBarGoesBackToZeroOnlyAfterTheNoticeIsClosed) {
    std::vector<std::string> events;
    window.onBarValue = [&](int value) { events.push_back("bar " + std::to_string(value)); };
    ui::Dialogs::SetResponder({[&](const ui::MessageBoxRequest& box) {
                                   events.push_back("notice " + box.text);
                                   const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
                                   while (std::chrono::steady_clock::now() < until) {
                                       Harness::ProcessEvents();
                                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                   }
                                   events.push_back("closed");
                                   return int(ui::vbOK);
                               },
                               {}, {}});
    window.txtPsd->SetText(MakeSource("movie.avi", 512000));
    window.Text1->SetText(temp / "out/");
    RunAndWait(*window.Command2);
    EXPECT_EQ(events, (std::vector<std::string>{"bar 20", "bar 40", "bar 60", "bar 80", "bar 100",
                                                "notice 文件分割完毕!", "closed", "bar 0"}));
}

// The run waits at its third piece while the window goes on: a second click on either action
// starts nothing, and inputs changed meanwhile do not reach the run, which cuts the file it
// started with, at the size it started with.
TEST_F(MainFTest, ClicksAndEditsDuringARunChangeNothing) {
    RunGate gate(RunGate::Op::Create, "003.pe");
    ChooseFile(MakeSource("movie.avi", 512000));
    ChooseFolder(temp / "out/");
    ClickOn(*window.Command2);
    ui::ProcessEventsUntil([&] { return gate.Held() && window.barValues.size() == 2; });
    EXPECT_TRUE(window.Running());
    ClickOn(*window.Command2);
    ClickOn(*window.Command3);
    window.Text2->SetText("50");
    ClickOn(*window.Option3);
    window.Text1->SetText(temp / "src/");
    ClickOn(*window.Command2);
    gate.Open();
    WaitForRunEnd(window);
    EXPECT_FALSE(gate.TimedOut());
    EXPECT_EQ(window.barValues, (std::vector<int>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"文件分割完毕!"});
    for (const char* piece : {"001.pe", "002.pe", "003.pe", "004.pe", "005.pe"})
        EXPECT_EQ(std::filesystem::file_size(temp / (std::string("out/") + piece)), 102400u) << piece;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "out"), {}), 6);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "src"), {}), 1);
}

// The index, joined and temporary files in a folder.
std::vector<std::string> RunOutputs(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".pe")) names.push_back(name);
    }
    return names;
}

// Closing the window while the run is held at a point stops the run: the window waits for it and
// shows nothing more, and closing it again meanwhile changes nothing. Stopped while copying, a
// run leaves no index, no joined file and no temporary file. Closed in the last flush, the run
// stops at its next yield, unless the flush ends first: then the set is complete, never half done.
TEST_F(MainFTest, ClosingDuringARunStopsItAndLeavesNoIndexNorTemporaryFile) {
    struct Case {
        const char* name;
        bool merge;
        RunGate::Op op;
        const char* pathPart;
        std::vector<int> shown; // the bar's values before the close
        bool mayComplete;
    } cases[] = {
        {"split, copying", false, RunGate::Op::Create, "003.pe", {20, 40}, false},
        {"split, last flush", false, RunGate::Op::Sync, "005.pe", {20, 40, 60, 80, 100}, true},
        {"merge, copying", true, RunGate::Op::Open, "003.pe", {20, 40}, false},
        {"merge, last flush", true, RunGate::Op::Sync, "/joined/", {20, 40, 60, 80, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedMainF closing;
        ASSERT_TRUE(Harness::ShowForm(closing));
        std::filesystem::remove_all(temp.path());
        std::filesystem::create_directories(temp / "joined");
        MakeSource("movie.avi", 512000);
        closing.txtPsd->SetText(temp / "src/movie.avi");
        closing.Text1->SetText(temp / "out/");
        if (c.merge) {
            RunAndWaitOn(closing, *closing.Command2);
            ClickOn(*closing.GetFile);
            closing.txtPsd->SetText(temp / "out/movie.hpe");
            closing.Text1->SetText(temp / "joined/");
            closing.barValues.clear();
        }
        const std::size_t messagesBefore = script.MessageBoxes().size();
        RunGate gate(c.op, c.pathPart);
        ClickOn(c.merge ? static_cast<ui::Control&>(*closing.Command3) : *closing.Command2);
        ui::ProcessEventsUntil([&] { return gate.Held() && closing.barValues.size() == c.shown.size(); });
        // The gate opens from the window's events, once the window waits for the stopped run;
        // a second close meanwhile leaves the ending to the first.
        bool closedAgain = true;
        ui::PostToWindowThread([&] {
            closedAgain = closing.Unload();
            gate.Open();
        });
        EXPECT_TRUE(closing.Unload());
        EXPECT_FALSE(closedAgain);
        EXPECT_FALSE(gate.TimedOut());
        EXPECT_FALSE(closing.Loaded());
        EXPECT_FALSE(closing.Running());
        EXPECT_EQ(closing.barValues, c.shown);
        EXPECT_EQ(script.MessageBoxes().size(), messagesBefore);
        const std::string target = temp / (c.merge ? "joined/" : "out/");
        const std::vector<std::string> outputs = RunOutputs(target);
        const std::vector<std::string> complete{c.merge ? "movie.avi" : "movie.hpe"};
        if (!c.mayComplete || outputs != complete)
            EXPECT_EQ(outputs, std::vector<std::string>{});
        else if (c.merge)
            EXPECT_EQ(test::ReadFile(temp / "joined/movie.avi"), source);
        else
            EXPECT_EQ(std::filesystem::file_size(temp / "out/005.pe"), 102400u);
    }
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
