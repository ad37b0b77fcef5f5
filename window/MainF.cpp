/*
 * Builds the main window from a stored description: it parses it, registers the custom control
 * kinds, loads it, then binds each named control to a typed field and each handler to its control,
 * in that order, because the handlers use those fields. The split and merge buttons copy the
 * current inputs into an engine run that mWorker carries out, and RunReports carries the run's
 * progress and messages back into the bar and into notice boxes. mClosing is shared by every path
 * that closes the window: once it is set, no run starts and no report is shown. QueryUnload stops
 * a run that is going on and waits for it.
 */
#include "window/MainF.h"

#include "controls/button/bt.h"
#include "controls/option/ua.h"
#include "controls/progressbar/uo.h"
#include "engine/MergeRun.h"
#include "engine/Naming.h"
#include "engine/SplitRun.h"
#include "platform/gdi/Color.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Label.h"
#include "platform/ui/LoopGaps.h"
#include "platform/ui/TextBox.h"
#include "window/MainN.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kestrin {

namespace {

// The style of every notice a run reports.
constexpr std::int16_t kNoticeStyle = ui::vbOKOnly | ui::vbInformation;
// The flags given to the file chooser for every source-file pick.
constexpr std::int32_t kChooserFlags = ui::OFN_CREATEPROMPT | ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT;
constexpr gdi::COLORREF kBoxFrameColor = gdi::RGB(84, 165, 213);

// Only kinds the global registry does not yet know are registered, so building a second MainF
// (each test builds one) does not register them again.
void RegisterControls(ui::ControlRegistry& registry) {
    if (!registry.Knows("bt")) bt::Register(registry);
    if (!registry.Knows("uo")) uo::Register(registry);
    if (!registry.Knows("ua")) ua::Register(registry);
}

template <class T>
T* Find(ui::Form& form, const char* name) {
    // dynamic_cast yields null both when the name is missing and when the control is of another
    // type; both throw.
    auto* control = dynamic_cast<T*>(form.FindControl(name));
    if (!control) throw std::logic_error(std::string("the stored window has no control ") + name);
    return control;
}

// The extension is lowercased first, so "A.HPE" matches. Only the last extension counts:
// "a.hpe.bak" gives ".bak" and does not match.
bool IsSplitIndexName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast to unsigned char keeps bytes of UTF-8 names out of the negative range that tolower
    // does not accept.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hpe";
}

} // namespace

// A description that does not parse or does not build throws. The controls must be registered
// before LoadDescription can create them.
MainF::MainF() : ui::Form("MainF") {
    ui::FormDescription description;
    std::string error;
    if (!ui::FormDescription::Parse(StoredDescription(), description, error))
        throw std::logic_error("the stored window description is damaged: " + error);
    RegisterControls(ui::ControlRegistry::Global());
    error = LoadDescription(description, ui::ControlRegistry::Global());
    if (!error.empty()) throw std::logic_error("the stored window cannot be built: " + error);
    BindControls();
    BindEvents();
    // The window benchmark's measure of how long the event loop goes without turning.
    if (const char* gapsFile = std::getenv("KESTRIN_LOOP_GAPS"); gapsFile && *gapsFile)
        mLoopGaps = std::make_unique<ui::LoopGapRecorder>(gapsFile, [this] { return RunPhase(); });
}

// Sets mClosing so that any report arriving while the members are destroyed shows nothing.
MainF::~MainF() {
    mClosing = true;
}

// At a value of 100 every byte is copied and only the waits for the disk remain, so 40 gives
// "copying" and 100 gives "flushing". While a notice box blocks, the phase is "notice".
std::string MainF::RunPhase() const {
    if (!Running()) return "idle";
    if (mNoticeOpen) return "notice";
    return uo1->Value() == 100 ? "flushing" : "copying";
}

// Every lookup throws when its control is missing, so every field is non-null once the constructor
// returns.
void MainF::BindControls() {
    Text1 = Find<ui::TextBox>(*this, "Text1");
    Text2 = Find<ui::TextBox>(*this, "Text2");
    txtPsd = Find<ui::TextBox>(*this, "txtPsd");
    Command2 = Find<bt>(*this, "Command2");
    uo1 = Find<uo>(*this, "uo1");
    Command3 = Find<bt>(*this, "Command3");
    tQueries = Find<bt>(*this, "tQueries");
    opDelFale = Find<ua>(*this, "opDelFale");
    cmdOpsee = Find<bt>(*this, "cmdOpsee");
    cmdFile = Find<bt>(*this, "cmdFile");
    GetFile = Find<ua>(*this, "GetFile");
    Okbs = Find<ua>(*this, "Okbs");
    Option3 = Find<ua>(*this, "Option3");
    Label1 = Find<ui::Label>(*this, "Label1");
    Label2 = Find<ui::Label>(*this, "Label2");
    Label3 = Find<ui::Label>(*this, "Label3");
}

void MainF::BindEvents() {
    cmdFile->Event.Click = [this] { cmdFile_Click(); };
    cmdOpsee->Event.Click = [this] { cmdOpsee_Click(); };
    Command2->Event.Click = [this] { Command2_Click(); };
    Command3->Event.Click = [this] { Command3_Click(); };
    tQueries->Event.Click = [this] { tQueries_Click(); };
    GetFile->Event.Click = [this] { GetFile_Click(); };
    opDelFale->Event.Click = [this] { opDelFale_Click(); };
    Text2->Event.Change = [this] { Text2_Change(); };
    // KeyAscii is passed by reference, so the handler can change or cancel the key.
    Text2->Event.KeyPress = [this](std::int16_t& KeyAscii) { Text2_KeyPress(KeyAscii); };
}

// Flattens the text boxes, clears the bar's text and starts in split mode.
void MainF::Load() {
    FlattenTextBoxes(*this);
    uo1->Text("");
    opDelFale->Value(true);
}

// Flat, borderless text boxes, each inside a thin blue frame drawn on the window's own surface.
void MainF::FlattenTextBoxes(ui::Form& container) {
    for (ui::Control* control : container.Controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(control);
        if (!box) continue;
        box->SetAppearance(0);
        box->SetBorderStyle(0);
        // For example, a box at (100, 200) sized 1000 x 300 becomes (115, 215) sized 955 x 240,
        // and its frame runs from (100, 185) to (1085, 470).
        box->Move(box->Left() + 15, box->Top() + 15, box->Width() - 45, box->Height() - 60);
        container.Line(box->Left() - 15, box->Top() - 30, box->Left() + box->Width() + 15,
                       box->Top() + box->Height() + 15, kBoxFrameColor, true);
    }
    // Refreshes so that the frames drawn on the window's surface show.
    container.Refresh();
}

void MainF::cmdFile_Click() {
    std::string path;
    std::int32_t flags = kChooserFlags;
    const bool mergeMode = GetFile->Value();
    // Merge mode offers only .hpe files. The chooser starts in the folder of the current source,
    // and a cancel leaves both fields as they are.
    MainN::PickFile(path, mergeMode ? "准备合并文件(*.hpe)|*.hpe" : "所有文件(*.*)|*.*", "打开文件", flags,
                    engine::FolderOf(txtPsd->Text()));
    if (!path.empty()) SetSourceFile(path);
}

// Also overwrites the target folder with the source's folder.
void MainF::SetSourceFile(const std::string& path) {
    txtPsd->SetText(path);
    Text1->SetText(engine::FolderOf(path));
}

bool MainF::DropFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; a missing path, a folder or an error all give false.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    if (GetFile->Value() && !IsSplitIndexName(path)) return false;
    SetSourceFile(path);
    return true;
}

bool MainF::FilesDropped(const std::vector<std::string>& paths) {
    // Only a drop of exactly one file is taken; two files give false.
    return paths.size() == 1 && DropFile(paths.front());
}

void MainF::cmdOpsee_Click() {
    // Starts at the current target; a cancel returns "" and keeps it.
    std::string folder = MainN::PickFolder("选择文件夹", hWnd(), Text1->Text());
    if (!folder.empty()) Text1->SetText(folder);
}

// The run gets copies of the inputs: what the user edits while it runs does not change it.
void MainF::Command2_Click() {
    engine::SplitInputs inputs;
    inputs.opDelFale = opDelFale->Value();
    inputs.txtPsd = txtPsd->Text();
    inputs.Text1 = Text1->Text();
    inputs.Text2 = Text2->Text();
    inputs.Okbs = Okbs->Value();
    inputs.Option3 = Option3->Value();
    RunOnce([inputs](const engine::RunCallbacks& callbacks) { engine::Split(inputs, callbacks); });
}

// A merge takes only the mode, the source and the target; Text2 and the size options are not
// passed.
void MainF::Command3_Click() {
    engine::MergeInputs inputs;
    inputs.GetFile = GetFile->Value();
    inputs.txtPsd = txtPsd->Text();
    inputs.Text1 = Text1->Text();
    RunOnce([inputs](const engine::RunCallbacks& callbacks) { engine::Merge(inputs, callbacks); });
}

// A click while a run is going on (the window keeps answering during it) starts nothing.
void MainF::RunOnce(RunWorker::Run run) {
    if (mClosing) return;
    mWorker.Start(std::move(run));
}

// The run's reports, on the window's thread in the run's order; once the window is closing it
// shows nothing more.
RunWorker::Reports MainF::RunReports() {
    RunWorker::Reports reports;
    reports.progress = [this](int percent) {
        if (!mClosing) uo1->Value(percent);
    };
    reports.message = [this](const std::string& text) {
        if (mClosing) return;
        // Held true across the blocking ShowNotice, so RunPhase reports "notice" meanwhile.
        mNoticeOpen = true;
        MainN::ShowNotice(text, kNoticeStyle);
        mNoticeOpen = false;
    };
    return reports;
}

void MainF::tQueries_Click() {
    Unload();
}

// Closing stops a run and waits for it, the window still painting meanwhile; a stopped run
// removes what it had begun (a piece cut short, the merge's temporary file).
void MainF::QueryUnload(bool& cancel) {
    // Asked again while waiting for the stopped run (a second click on the close box): the
    // first close goes on and ends the window.
    cancel = mClosing && Running();
    if (cancel) return;
    // Set before the wait, so reports delivered during the wait are dropped and RunOnce starts no
    // new run.
    mClosing = true;
    mWorker.StopAndWait();
}

// The unload path sets mClosing as well, so later reports stay silent however the window went
// away.
void MainF::Unloaded() {
    mClosing = true;
}

// Merge mode takes no size: Text2 and both size options are disabled, and the source is cleared.
// The target is kept.
void MainF::GetFile_Click() {
    Text2->SetEnabled(false);
    txtPsd->SetText("");
    Okbs->Enabled(false);
    Option3->Enabled(false);
}

// Back to split mode, everything is enabled again; the source is kept.
void MainF::opDelFale_Click() {
    Text2->SetEnabled(true);
    Okbs->Enabled(true);
    Option3->Enabled(true);
}

void MainF::Text2_Change() {
    // If SetText raises Change again, the text is then "0" and the check stops there.
    if (Text2->Text().empty()) Text2->SetText("0");
}

void MainF::Text2_KeyPress(std::int16_t& KeyAscii) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    // Anything but a digit or 8 (backspace) is cancelled: for example '-' becomes 0.
    if (!digit && KeyAscii != 8) KeyAscii = 0;
}

} // namespace kestrin
