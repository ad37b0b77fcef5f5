#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/button/bt.h"
#include "platform/gdi/Canvas.h"
#include "platform/ui/Form.h"

namespace kestrin::testing_support {

// The looks a button shows: at rest, under the cursor, pressed, with the focus, as the form's default
// button, disabled, and checked (check-box mode with Value on, cursor elsewhere).
enum class Look { Normal, Hot, Down, Focused, Default, Disabled, Checked };

const std::vector<Look>& AllLooks();
// "normal", "hot", ... for file and test names.
std::string LookName(Look look);
// The column heading on a sheet, in the program's language.
std::string LookLabel(Look look);

// A bt sited alone on a form of its own (run mode, parent active), widthPx x heightPx pixels.
class HostedButton {
  public:
    HostedButton(int widthPx, int heightPx);
    ~HostedButton();
    HostedButton(const HostedButton&) = delete;
    HostedButton& operator=(const HostedButton&) = delete;

    bt& Button() { return *mButton; }
    ui::Form& Form() { return *mForm; }

    // Sets the flags input and the hook would set for `look` and repaints.
    void ShowLook(Look look);
    // The button's pixels as its window shows them: what lies outside its region becomes `outside`.
    gdi::Canvas Snapshot(gdi::COLORREF outside);

  private:
    std::unique_ptr<ui::Form> mForm;
    bt* mButton = nullptr;
};

// A sheet of buttons: one row per set-up (style, caption, font, ...), one column per look, with the
// looks named above the columns and each row's label at its left.
class ButtonSheet {
  public:
    using SetUp = std::function<void(bt&)>;

    ButtonSheet(int buttonWidthPx, int buttonHeightPx, std::vector<Look> looks = AllLooks());

    void AddRow(const std::string& label, SetUp setUp);
    gdi::Canvas Render() const;
    // Renders and writes a PNG; false when the file could not be written.
    bool Save(const std::string& path) const;

  private:
    struct Row {
        std::string label;
        SetUp setUp;
    };
    int mWidth, mHeight;
    std::vector<Look> mLooks;
    std::vector<Row> mRows;
};

} // namespace kestrin::testing_support
