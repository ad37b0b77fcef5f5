#pragma once

#include "engine/RunTypes.h"
#include "platform/ui/Form.h"
#include "window/RunWorker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrin {

class bt;
class ua;
class uo;
namespace ui {
class Label;
class LoopGapRecorder;
class TextBox;
} // namespace ui

// The program's one window: the split and merge inputs, the two modes, the progress bar and the
// three action buttons. Its controls come from the stored description window/MainF.kfrm.
class MainF : public ui::Form {
  public:
    MainF();
    ~MainF() override;

    // The controls, by the names of the stored description.
    ui::TextBox* Text1 = nullptr;
    ui::TextBox* Text2 = nullptr;
    ui::TextBox* txtPsd = nullptr;
    bt* Command2 = nullptr;
    uo* uo1 = nullptr;
    bt* Command3 = nullptr;
    bt* tQueries = nullptr;
    ua* opDelFale = nullptr;
    bt* cmdOpsee = nullptr;
    bt* cmdFile = nullptr;
    ua* GetFile = nullptr;
    ua* Okbs = nullptr;
    ua* Option3 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;

    void Load() override;
    void QueryUnload(bool& cancel) override;
    void Unloaded() override;
    bool FilesDropped(const std::vector<std::string>& paths) override;

    void cmdFile_Click();
    void cmdOpsee_Click();
    void Command2_Click();
    void Command3_Click();
    void tQueries_Click();
    void GetFile_Click();
    void opDelFale_Click();
    void Text2_Change();
    void Text2_KeyPress(std::int16_t& KeyAscii);

    // txtPsd = path; Text1 = the path's folder, which becomes the target folder.
    void SetSourceFile(const std::string& path);
    // A file dropped on the window, taken as if chosen with cmdFile in the current mode; false
    // when the mode cannot take it (merge mode takes split index files only).
    bool DropFile(const std::string& path);
    // True while a split or merge runs (on its worker thread) and until its last report has
    // reached the window.
    bool Running() const { return mWorker.Running(); }

    // The text of the stored description the window is built from.
    static const char* StoredDescription();
    // Where a run is, in the words the window benchmark reports: "idle", "copying", "flushing"
    // (every byte copied, waiting for the disk), "notice" (a run's message is shown).
    std::string RunPhase() const;

  private:
    void BindControls();
    void BindEvents();
    void FlattenTextBoxes(ui::Form& container);
    RunWorker::Reports RunReports();
    void RunOnce(RunWorker::Run run);

    bool mClosing = false;
    bool mNoticeOpen = false;
    std::unique_ptr<ui::LoopGapRecorder> mLoopGaps;
    RunWorker mWorker{RunReports()};
};

} // namespace kestrin
