// Screenshots of the main window as the screen shows it: at load, in merge mode, and in the
// middle of a split of a large file. Run it under Xvfb (tools/screenshots.sh) to see the real
// X11 window; it writes three PNGs into the folder given as its first argument. The second
// argument is the size of the file split, in MiB (800 unless given).
#include "controls/option/ua.h"
#include "controls/progressbar/uo.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WindowThread.h"
#include "platform/ui/testing/DialogScript.h"
#include "platform/ui/testing/Harness.h"
#include "window/MainF.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kestrin::ui::testing::Harness;

class ShotWindow : public kestrin::MainF {
  public:
    std::string midRunShot;
    bool taken = false;

    void ControlPropertyChanged(kestrin::ui::Control& control, std::string_view property) override {
        if (&control != uo1 || property != "Value" || taken || uo1->Value() < 40) return;
        taken = true;
        Harness::ProcessEvents();
        Harness::SavePng(Surface(), midRunShot);
    }
};

void MakeLargeFile(const std::string& path, std::int64_t megabytes) {
    std::vector<char> block(1 << 20);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7);
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t i = 0; i < megabytes; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const std::int64_t megabytes = argc > 2 ? std::stoll(argv[2]) : 800;
    kestrin::ui::Application application(argc, argv);
    kestrin::ui::testing::DialogScript script; // answers the completion message
    const std::filesystem::path work = folder / "shots-work";
    std::filesystem::create_directories(work / "out");

    ShotWindow window;
    window.midRunShot = (folder / "kestrin-mid-split.png").string();
    Harness::ShowForm(window);
    Harness::ProcessEvents();
    Harness::SavePng(window.Surface(), (folder / "kestrin-load.png").string());

    Harness::Click(window.GetFile->Surface(), 5, 5);
    Harness::ProcessEvents();
    Harness::SavePng(window.Surface(), (folder / "kestrin-merge-mode.png").string());
    Harness::Click(window.opDelFale->Surface(), 5, 5);

    MakeLargeFile((work / "large.bin").string(), megabytes);
    window.SetSourceFile((work / "large.bin").string());
    window.Text1->SetText((work / "out/").string());
    window.Text2->SetText("100");
    window.Command2_Click();
    kestrin::ui::ProcessEventsUntil([&window] { return !window.Running(); });
    std::filesystem::remove_all(work);
    std::printf("%s\n%s\n%s\n", (folder / "kestrin-load.png").c_str(),
                (folder / "kestrin-merge-mode.png").c_str(), window.midRunShot.c_str());
    return window.taken ? 0 : 1;
}
