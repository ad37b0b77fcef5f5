#pragma once

#include "controls/option/ua.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kestrin::testing {

using ui::testing::Harness;

// The picture number the glyph box shows, -1 for none of the eight.
inline int Shown(const ua& option) {
    for (int index = 0; index < kGlyphCount; ++index)
        if (option.p.Picture() == option.img[index]) return index;
    return -1;
}

// A form with the main window's four options in its two groups: the mode pair (empty Tag) and
// the unit pair (Tag "1"), placed as the window places them, with their captions.
class OptionForm : public ::testing::Test {
  public:
    void SetUp() override {
        form.SetClientSize(4680, 2985);
        split = &Add("opDelFale", 210, 150, 1005, "", "分割文件");
        merge = &Add("GetFile", 1380, 150, 1005, "", "合并文件");
        kb = &Add("Okbs", 2250, 1680, 495, "1", "KB");
        mb = &Add("Option3", 2910, 1680, 495, "1", "MB");
        ASSERT_TRUE(Harness::ShowForm(form));
        // The host reports no move to where the cursor already is: start from a known place.
        Harness::MouseMove(form.Surface(), 1, 1);
        MoveAway();
        form.SetModified(false);
    }

    ua& Add(const std::string& name, int left, int top, int width, const std::string& tag,
            const std::string& caption) {
        ua& option =
            form.Add(std::make_unique<ua>(), ui::ControlPlacement{name, left, top, width, 225, 0, tag});
        option.Caption(caption);
        return option;
    }

    std::vector<bool> Values() const { return {split->Value(), merge->Value(), kb->Value(), mb->Value()}; }

    // A point inside the option, on neither the glyph nor the caption.
    static void MoveOver(ua& option) { Harness::MouseMove(option.Surface(), option.ScaleWidth() - 1, 7); }
    static void ClickOn(ua& option) { Harness::Click(option.Surface(), option.ScaleWidth() - 1, 7); }
    // Moves the cursor to an empty place of the form, outside every option.
    void MoveAway() { Harness::MouseMove(form.Surface(), 5, 190); }

    ui::Form form;
    ua* split = nullptr;
    ua* merge = nullptr;
    ua* kb = nullptr;
    ua* mb = nullptr;
};

} // namespace kestrin::testing
