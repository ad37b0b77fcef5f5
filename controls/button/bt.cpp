/*
 * Holds bt's property model and lifecycle. Each property setter stores its backing field, brings
 * the surface up to date (mostly through Redraw or Resize) and raises PropertyChanged. A new
 * instance gets its values from InitProperties, a loaded one from ReadProperties, and
 * WriteProperties saves them. In user mode ReadProperties ends by starting run mode: it loads the
 * hand cursor, probes mouse tracking and installs hooks, which Terminate and the destructor later
 * unhook. AccessKeyOf turns the caption into the surface's access key.
 */
#include "controls/button/bt.h"

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Platform.h"

#include <cctype>

namespace kestrin {

namespace {

// The smallest Height() and Width() that Resize lets stand.
constexpr int kMinimumTwips = 220;
// Used as the MaskColor default by InitProperties, ReadProperties and WriteProperties alike.
constexpr bt::OleColor kDefaultMaskColor = 0xE0E0E0;
constexpr const char* kStoredCaption = "facetbutton";
// Written with a different default from the one it is read with, so "facetbutton1" is never stored.
constexpr const char* kUnwrittenCaption = "facetbutton1";

// Sets the top bit that marks an OLE system-colour index, so the value resolves to the current
// system colour for that index.
bt::OleColor SystemColour(int index) {
    return static_cast<bt::OleColor>(gdi::TranslateColor(0x80000000u | static_cast<std::uint32_t>(index)));
}

// The caption split into its UTF-8 characters: an access key is a character, not a byte.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    // The lead byte sets the length, and any other byte, including a stray continuation byte,
    // counts as one character. For a cut-off sequence, substr stops at the string's end.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string Lower(std::string ch) {
    // Only one-byte characters are lowered; a multibyte character comes back unchanged.
    if (ch.size() == 1) ch[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(ch[0])));
    return ch;
}

} // namespace

std::string bt::AccessKeyOf(const std::string& caption) {
    const auto chars = Characters(caption);
    const std::size_t n = chars.size();
    // Zero or one character cannot hold both an ampersand and a key after it.
    if (n <= 1) return {};
    std::size_t p = 0;
    while (p < n && chars[p] != "&")
        ++p;
    // No ampersand, or one in last place, marks no key.
    if (p + 1 >= n) return {};
    // Sa&ve gives v.
    if (chars[p + 1] != "&") return Lower(chars[p + 1]);
    // "&&" is a literal ampersand: the key is marked by the next single "&".
    std::size_t q = p + 2;
    while (q < n && chars[q] != "&")
        ++q;
    // Only the first double ampersand is stepped over: A&&B&c gives c, while A&&B or A&&B&&c gives
    // none.
    if (q + 1 >= n || chars[q + 1] == "&") return {};
    return Lower(chars[q + 1]);
}

bt::bt() : UserControl("bt") {}

bt::~bt() {
    // A hooked window must never call back into a destroyed button.
    try {
        // A destructor that let an exception out would end the program, so failures here are
        // dropped.
        UnhookAll();
    } catch (...) {
    }
}

void bt::SetAccessKeys() {
    UserControl::SetAccessKeys("");
    UserControl::SetAccessKeys(AccessKeyOf(mCaption));
}

void bt::Register(ui::ControlRegistry& registry) {
    registry.Add("bt", [] { return std::make_unique<bt>(); });
}

void bt::About() {
    ui::Dialogs::MessageBox("bt 多风格按钮：十六种外观，可作复选按钮。", ui::vbInformation, "关于");
}

void bt::BackColor(OleColor New_BackColor) {
    mBackColor = New_BackColor;
    Redraw();
    PropertyChanged("BackColor");
}

// Each step follows the new style number in turn: its colours, the container clear, the window
// region, then a redraw.
void bt::ButtonStyle(std::int32_t New_ButtonStyle) {
    mButtonStyle = New_ButtonStyle;
    SetStyleColors();
    ClearToContainerColour();
    BuildRegion();
    Redraw();
    PropertyChanged("ButtonStyle");
}

void bt::Caption(const std::string& New_Caption) {
    mCaption = New_Caption;
    SetAccessKeys();
    Redraw();
    PropertyChanged("Caption");
}

void bt::CaptionAlign(std::int32_t New_CaptionAlign) {
    mCaptionAlign = New_CaptionAlign;
    Redraw();
    PropertyChanged("CaptionAlign");
}

// Leaving check-box mode drops a down state but keeps mValue. Value is announced too, since its
// setter behaves differently by mode.
void bt::CheckBoxMode(bool New_CheckBoxMode) {
    mCheckBoxMode = New_CheckBoxMode;
    if (!New_CheckBoxMode) mState = 0;
    Redraw();
    PropertyChanged("Value");
    PropertyChanged("CheckBoxMode");
}

void bt::Enabled(bool New_Enabled) {
    mEnabled = New_Enabled;
    UserControl::SetEnabled(New_Enabled);
    Redraw();
    PropertyChanged("Enabled");
}

// mFont_FontChanged then pushes the font to the surface and redraws once more, so
// PropertyChanged("Font") is raised twice.
void bt::Font(const gdi::Font& New_Font) {
    mFont = New_Font;
    Refresh();
    Redraw();
    PropertyChanged("Font");
    mFont_FontChanged("");
}

void bt::mFont_FontChanged(const std::string&) {
    UserControl::SetFont(mFont);
    Refresh();
    Redraw();
    PropertyChanged("Font");
}

void bt::ForeColor(OleColor New_ForeColor) {
    mForeColor = New_ForeColor;
    UserControl::SetForeColor(New_ForeColor);
    // Goes through Resize, which enforces the minimum size and rebuilds the region before
    // redrawing.
    Resize();
    PropertyChanged("ForeColor");
}

void bt::HandPointer(bool New_HandPointer) {
    mHandPointer = New_HandPointer;
    // Switched on while running, the hand shows from then on, not only after a reload.
    if (mHandPointer && mHandCursor == 0 && Ambient().UserMode()) LoadHandCursor();
    PropertyChanged("HandPointer");
}

void bt::MaskColor(OleColor New_MaskColor) {
    mMaskColor = New_MaskColor;
    Redraw();
    PropertyChanged("MaskColor");
}

void bt::MouseIcon(const PicturePtr& New_MouseIcon) {
    UserControl::SetMouseIcon(New_MouseIcon);
    // A null icon returns the pointer to the default.
    UserControl::SetMousePointer(New_MouseIcon ? ui::vbCustom : ui::vbDefault);
    PropertyChanged("MouseIcon");
}

void bt::MousePointer(std::int16_t New_MousePointer) {
    UserControl::SetMousePointer(New_MousePointer);
    PropertyChanged("MousePointer");
}

void bt::Picture(const PicturePtr& New_Picture) {
    mPicture = New_Picture;
    // Removing the picture goes through Resize, which rebuilds the region before it redraws.
    if (!New_Picture) {
        Resize();
        return;
    }
    Redraw();
    PropertyChanged("Picture");
}

void bt::PictureAlign(std::int32_t New_PictureAlign) {
    mPictureAlign = New_PictureAlign;
    if (mPicture) Redraw();
    PropertyChanged("PictureAlign");
}

void bt::PictureSize(std::int32_t New_PictureSize) {
    mPictureSize = New_PictureSize;
    Redraw();
    PropertyChanged("PictureSize");
}

void bt::PictureHover(const PicturePtr& New_PictureHover) {
    // Without a normal picture, the hover picture becomes the normal one as well.
    if (!mPicture) {
        mPicture = New_PictureHover;
        PropertyChanged("Picture");
    }
    mPictureHover = New_PictureHover;
    if (New_PictureHover)
        Redraw();
    else
        Resize();
    PropertyChanged("PictureHover");
}

void bt::ShowFocusRect(bool New_ShowFocusRect) {
    mShowFocusRect = New_ShowFocusRect;
    PropertyChanged("ShowFocusRect");
}

void bt::UseMaskColor(bool New_UseMaskColor) {
    mUseMaskColor = New_UseMaskColor;
    if (mPicture) Redraw();
    PropertyChanged("UseMaskColor");
}

void bt::Value(bool New_Value) {
    // Outside check-box mode mValue is left as it is; only the state is reset and the button
    // redrawn, with no change raised.
    if (!mCheckBoxMode) {
        mState = 0;
        Redraw();
        return;
    }
    mValue = New_Value;
    // Unchecking takes the down state (2) back to normal.
    if (!New_Value) mState = 0;
    Redraw();
    PropertyChanged("Value");
}

ui::AccessibleInfo bt::Accessible() const {
    ui::AccessibleInfo info;
    info.role = ui::AccessibleRole::PushButton;
    info.name = ui::Label::ShownText(mCaption);
    info.checkable = mCheckBoxMode;
    info.checked = mCheckBoxMode && mValue;
    return info;
}

void bt::Initialize() {
    ui::OSVERSIONINFO info;
    // Stays false if GetVersionEx fails.
    mIsNT = ui::GetVersionEx(info) && (info.dwPlatformId & ui::VER_PLATFORM_WIN32_NT) != 0;
}

void bt::InitProperties() {
    ShowFocusRect(true);
    Enabled(true);
    ButtonStyle(0);
    // The Caption setter also sets the access key from the display name.
    Caption(Ambient().DisplayName());
    UserControl::SetFontName("Tahoma");
    PictureAlign(1);
    CaptionAlign(1);
    UseMaskColor(false);
    MaskColor(kDefaultMaskColor);
    // The size is read after the setters, in the surface's scale units.
    mHeight = static_cast<std::int32_t>(ScaleHeight());
    mWidth = static_cast<std::int32_t>(ScaleWidth());
    SetStyleColors();
}

void bt::ReadProperties(ui::PropertyBag& PropBag) {
    // Every default here but Caption's equals the one WriteProperties passes. A value equal to its
    // default is not stored in the bag, so it reads back unchanged.
    mButtonStyle = PropBag.ReadProperty("ButtonStyle", 1);
    mShowFocusRect = PropBag.ReadProperty("ShowFocusRect", false);
    mFont = PropBag.ReadProperty("Font", Ambient().Font());
    UserControl::SetFont(mFont);
    mBackColor = PropBag.ReadProperty("BackColor", SystemColour(gdi::COLOR_BTNFACE));
    mEnabled = PropBag.ReadProperty("Enabled", true);
    // A bag with no Caption gives kStoredCaption, while a caption equal to it differs from the
    // write default and so is stored.
    mCaption = PropBag.ReadProperty("Caption", std::string(kStoredCaption));
    mValue = PropBag.ReadProperty("Value", false);
    UserControl::SetMousePointer(PropBag.ReadProperty("MousePointer", 0));
    mHandPointer = PropBag.ReadProperty("HandPointer", false);
    UserControl::SetMouseIcon(PropBag.ReadProperty("MouseIcon", PicturePtr{}));
    mPicture = PropBag.ReadProperty("Picture", PicturePtr{});
    mPictureHover = PropBag.ReadProperty("PictureHover", PicturePtr{});
    mPictureSize = PropBag.ReadProperty("PictureSize", 0);
    mMaskColor = PropBag.ReadProperty("MaskColor", kDefaultMaskColor);
    mUseMaskColor = PropBag.ReadProperty("UseMaskCOlor", false);
    mCheckBoxMode = PropBag.ReadProperty("CheckBoxMode", false);
    mPictureAlign = PropBag.ReadProperty("PictureAlign", 1);
    mCaptionAlign = PropBag.ReadProperty("CaptionAlign", 1);
    mForeColor = PropBag.ReadProperty("ForeColor", SystemColour(gdi::COLOR_BTNTEXT));

    UserControl::SetForeColor(mForeColor);
    UserControl::SetEnabled(mEnabled);
    // The fields above were set directly, not through the setters, so the access key, size, colour
    // and region are brought up to date here.
    SetAccessKeys();
    mHeight = static_cast<std::int32_t>(ScaleHeight());
    mWidth = static_cast<std::int32_t>(ScaleWidth());
    // Kept for Terminate, which unhooks this window; 0 without a parent.
    mParentHwnd = Parent() ? Parent()->hWnd() : 0;
    ClearToContainerColour();
    Resize();

    // The cursor, the tracking probe and the hooks are set up only when the host runs the form,
    // not at design time.
    if (Ambient().UserMode()) StartRunMode();
}

void bt::WriteProperties(ui::PropertyBag& PropBag) {
    PropBag.WriteProperty("ButtonStyle", mButtonStyle, 1);
    PropBag.WriteProperty("ShowFocusRect", mShowFocusRect, false);
    PropBag.WriteProperty("Enabled", mEnabled, true);
    PropBag.WriteProperty("Font", mFont, Ambient().Font());
    PropBag.WriteProperty("BackColor", mBackColor, SystemColour(gdi::COLOR_BTNFACE));
    PropBag.WriteProperty("Caption", mCaption, std::string(kUnwrittenCaption));
    PropBag.WriteProperty("ForeColor", mForeColor, SystemColour(gdi::COLOR_BTNTEXT));
    PropBag.WriteProperty("CheckBoxMode", mCheckBoxMode, false);
    PropBag.WriteProperty("Value", mValue, false);
    PropBag.WriteProperty("MousePointer", static_cast<int>(MousePointer()), 0);
    PropBag.WriteProperty("HandPointer", mHandPointer, false);
    PropBag.WriteProperty("MouseIcon", MouseIcon(), PicturePtr{});
    PropBag.WriteProperty("Picture", mPicture, PicturePtr{});
    PropBag.WriteProperty("PictureHover", mPictureHover, PicturePtr{});
    PropBag.WriteProperty("PictureAlign", mPictureAlign, 1);
    PropBag.WriteProperty("pictureSize", mPictureSize, 0);
    PropBag.WriteProperty("UseMaskCOlor", mUseMaskColor, false);
    PropBag.WriteProperty("MaskColor", mMaskColor, kDefaultMaskColor);
    PropBag.WriteProperty("CaptionAlign", mCaptionAlign, 1);
}

void bt::StartRunMode() {
    // LoadHandCursor turns HandPointer off if the cursor cannot be loaded.
    if (mHandPointer) LoadHandCursor();
    ProbeMouseTracking();
    // Hooks go in only when ProbeMouseTracking has set mTrackOK.
    if (mTrackOK) InstallHooks();
}

void bt::LoadHandCursor() {
    mHandCursor = ui::LoadCursor(ui::IDC_HAND);
    // The property is cleared here without PropertyChanged.
    if (mHandCursor == 0) mHandPointer = false;
}

void bt::Resize() {
    // A control 150 high is raised to 220 before the region is built for its size.
    if (Height() < kMinimumTwips) SetHeight(kMinimumTwips);
    if (Width() < kMinimumTwips) SetWidth(kMinimumTwips);
    BuildRegion();
    Redraw();
}

void bt::Paint() {
    Redraw();
}

void bt::AmbientChanged(const std::string& PropertyName) {
    // mDisplayAsDefault is refreshed on every ambient change; only the two names below trigger a
    // redraw.
    mDisplayAsDefault = Ambient().DisplayAsDefault();
    if (PropertyName == "DisplayAsDefault") Redraw();
    if (PropertyName == "BackColor") {
        ClearToContainerColour();
        Redraw();
    }
}

void bt::Terminate() {
    if (!Ambient().UserMode()) return;
    try {
        // The parent and the button's own window are unhooked first, then UnhookAll handles
        // whatever records remain.
        UnhookWindow(mParentHwnd);
        UnhookWindow(hWnd());
        UnhookAll();
    } catch (...) {
        // Shut-down goes on whatever the hook tables hold.
    }
}

} // namespace kestrin
