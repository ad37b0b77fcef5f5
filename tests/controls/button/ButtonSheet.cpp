/*
 * Renders pictures of the bt button in each of its looks so they can be checked or inspected.
 * HostedButton puts one bt alone on a form of its own; ShowLook forces the button's input flags
 * through test access and repaints, and Snapshot paints everything outside the button's region in
 * a chosen colour. ButtonSheet holds labelled set-up callbacks, one per row. Render draws the look
 * names across the top and each row's label at its left, then fills each cell from a fresh
 * HostedButton: row set-up first, then the look, then the masked snapshot. Save renders again and
 * writes a PNG.
 */
#include "tests/controls/button/ButtonSheet.h"
#include "tests/controls/button/btTestAccess.h"

#include <algorithm>

#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

namespace kestrin::testing_support {

namespace {

// The sheet's background is also the colour Snapshot puts outside a shaped button's region, so
// such a button sits on the sheet with no frame of stray pixels.
constexpr gdi::COLORREF kSheetBack = gdi::RGB(240, 240, 240);
constexpr gdi::COLORREF kLabelColour = gdi::RGB(0, 0, 0);

struct LookText {
    Look look;
    const char* name;
    const char* label;
};

constexpr LookText kLookTexts[] = {
    {Look::Normal, "normal", "常态"},   {Look::Hot, "hot", "热点"},
    {Look::Down, "down", "按下"},       {Look::Focused, "focused", "焦点"},
    {Look::Default, "default", "默认"}, {Look::Disabled, "disabled", "禁用"},
    {Look::Checked, "checked", "选中"},
};

// Each of the seven Look values has an entry in kLookTexts, so the search never reaches the end
// and the dereference is always valid.
const LookText& TextOf(Look look) {
    return *std::find_if(std::begin(kLookTexts), std::end(kLookTexts),
                         [&](const LookText& t) { return t.look == look; });
}

// Copies pixel by pixel, placing the source's top-left corner at (left, top) on the target.
void CopyInto(gdi::Canvas& target, const gdi::Canvas& source, int left, int top) {
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            target.SetPixel(left + x, top + y, source.GetPixel(x, y));
}

} // namespace

const std::vector<Look>& AllLooks() {
    static const std::vector<Look> looks{Look::Normal,  Look::Hot,      Look::Down,   Look::Focused,
                                         Look::Default, Look::Disabled, Look::Checked};
    return looks;
}

std::string LookName(Look look) {
    return TextOf(look).name;
}
std::string LookLabel(Look look) {
    return TextOf(look).label;
}

HostedButton::HostedButton(int widthPx, int heightPx) {
    ui::Application::Ensure();
    mForm = std::make_unique<ui::Form>("SheetForm");
    // The client area is 20 px wider and taller than the button, leaving a 10 px margin on every
    // side. For a 100 x 30 button it is 120 x 50 px, converted to twips.
    mForm->SetClientSize((widthPx + 20) * ui::TwipsPerPixel, (heightPx + 20) * ui::TwipsPerPixel);
    ui::ControlPlacement placement;
    placement.name = "Command1";
    placement.left = 10 * ui::TwipsPerPixel;
    placement.top = 10 * ui::TwipsPerPixel;
    placement.width = widthPx * ui::TwipsPerPixel;
    placement.height = heightPx * ui::TwipsPerPixel;
    // Add returns the control as its base type; the cast is sound because a bt was just added.
    mButton = &static_cast<bt&>(mForm->Add(std::make_unique<bt>(), placement, nullptr));
}

HostedButton::~HostedButton() = default;

void HostedButton::ShowLook(Look look) {
    bt& b = *mButton;
    const bool checked = look == Look::Checked;
    // Going to checked turns check-box mode on before setting Value. Going back clears Value while
    // check-box mode is still on, then leaves the mode.
    if (checked) {
        b.CheckBoxMode(true);
        b.Value(true);
    } else {
        b.Value(false);
        b.CheckBoxMode(false);
    }
    b.Enabled(look != Look::Disabled);
    const btTestAccess inside = Inside(b);
    // Down also counts as hover, since a pressed look has the cursor on the button. mState is 1
    // for Hot, 2 for Down and 0 otherwise. mParentActive is always true, so a look never depends
    // on which window is active.
    inside.mHover = look == Look::Hot || look == Look::Down;
    inside.mLeftDown = look == Look::Down;
    inside.mSpaceDown = false;
    inside.mHasFocus = look == Look::Focused;
    inside.mDisplayAsDefault = look == Look::Default;
    inside.mParentActive = true;
    inside.mState = look == Look::Hot ? 1 : look == Look::Down ? 2 : 0;
    b.Redraw();
}

gdi::Canvas HostedButton::Snapshot(gdi::COLORREF outside) {
    gdi::Canvas shot = mButton->Canvas();
    const gdi::Region& region = Inside(*mButton).mRegion;
    // An empty region means an unshaped button, so the whole canvas is already what the window
    // shows.
    if (region.Empty()) return shot;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (!region.PtInRegion(x, y)) shot.SetPixel(x, y, outside);
    return shot;
}

ButtonSheet::ButtonSheet(int buttonWidthPx, int buttonHeightPx, std::vector<Look> looks)
    : mWidth(buttonWidthPx), mHeight(buttonHeightPx), mLooks(std::move(looks)) {}

void ButtonSheet::AddRow(const std::string& label, SetUp setUp) {
    mRows.push_back({label, std::move(setUp)});
}

gdi::Canvas ButtonSheet::Render() const {
    constexpr int labelWidth = 150, headerHeight = 24, gap = 10;
    const int cellWidth = mWidth + gap, cellHeight = mHeight + gap;
    // With 7 looks, a 100 x 30 button and 2 rows: cellWidth is 110, so the width is 150 + 7 * 110
    // + 10 = 930. The height is 24 + 2 * 40 + 10 = 114.
    gdi::Canvas sheet(labelWidth + static_cast<int>(mLooks.size()) * cellWidth + gap,
                      headerHeight + static_cast<int>(mRows.size()) * cellHeight + gap, kSheetBack);
    ui::Application::Ensure();
    gdi::Dc dc(sheet);
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(kLabelColour);
    dc.SelectObject(gdi::Font{});
    for (std::size_t c = 0; c < mLooks.size(); ++c)
        dc.TextOut(labelWidth + static_cast<int>(c) * cellWidth, 6, LookLabel(mLooks[c]));
    for (std::size_t r = 0; r < mRows.size(); ++r) {
        const int top = headerHeight + static_cast<int>(r) * cellHeight;
        // The row label is centred on the button's height, taking about 12 px as the text height.
        dc.TextOut(gap, top + (mHeight - 12) / 2, mRows[r].label);
        for (std::size_t c = 0; c < mLooks.size(); ++c) {
            // Each cell gets a new form and button, so neither a row's set-up nor a look's flags
            // carry over into the next cell.
            HostedButton hosted(mWidth, mHeight);
            mRows[r].setUp(hosted.Button());
            hosted.ShowLook(mLooks[c]);
            CopyInto(sheet, hosted.Snapshot(kSheetBack), labelWidth + static_cast<int>(c) * cellWidth, top);
        }
    }
    return sheet;
}

bool ButtonSheet::Save(const std::string& path) const {
    // Each call renders the whole sheet again; nothing is cached between calls.
    return gdi::SavePng(Render(), path);
}

} // namespace kestrin::testing_support
