#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/button/ButtonLook.h"
#include "controls/button/HookRecord.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Rect.h"
#include "platform/gdi/Region.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/UserControl.h"
#include "platform/ui/Window.h"

namespace kestrin {

// The multistyle owner-drawn push or check button. The model, properties and persisted
// property set live in bt.cpp, input in btInput.cpp, the window message hook in btHook.cpp,
// painting in btPaint.cpp and btCaption.cpp; the looks of the sixteen styles are the table in
// ButtonStyles.cpp and the renderers in styles/.
class bt : public ui::UserControl {
  public:
    using PicturePtr = std::shared_ptr<gdi::Picture>; // nullptr is "no picture"
    using OleColor = ui::OLE_COLOR;

    // Events; every argument is passed by reference so a handler may change it.
    struct Events {
        std::function<void()> Click, DblClick, MouseEnter, MouseLeave;
        using MouseHandler =
            std::function<void(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)>;
        using KeyHandler = std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)>;
        MouseHandler MouseMove, MouseUp, MouseDown;
        KeyHandler KeyDown, KeyUp;
        std::function<void(std::int16_t& KeyAcsii)> KeyPress; // declared, never raised
    };
    Events Event;

    bt();
    ~bt() override;
    // Makes the kind "bt" of a stored form description create a bt.
    static void Register(ui::ControlRegistry& registry);

    // Hook callback: a trampoline calls it before (bBefore true) or after the previous window
    // procedure of a hooked window, for the messages of the matching table.
    void zSubclass_Proc(bool bBefore, bool& bHandled, ui::LRESULT& lReturn, ui::HWND& lng_hWnd,
                        ui::UINT& uMsg, ui::WPARAM& wParam, ui::LPARAM& lParam);
    void About();

    // Properties, in their published order. Inside bt the surface's own values are reached as
    // UserControl::Enabled(), UserControl::Font() and so on.
    OleColor BackColor() const { return mBackColor; }
    void BackColor(OleColor New_BackColor);
    std::int32_t ButtonStyle() const { return mButtonStyle; }
    void ButtonStyle(std::int32_t New_ButtonStyle);
    const std::string& Caption() const { return mCaption; }
    void Caption(const std::string& New_Caption);
    std::int32_t CaptionAlign() const { return mCaptionAlign; }
    void CaptionAlign(std::int32_t New_CaptionAlign);
    bool CheckBoxMode() const { return mCheckBoxMode; }
    void CheckBoxMode(bool New_CheckBoxMode);
    bool Enabled() const { return mEnabled; }
    void Enabled(bool New_Enabled);
    const gdi::Font& Font() const { return mFont; }
    void Font(const gdi::Font& New_Font);
    void mFont_FontChanged(const std::string& PropertyName);
    OleColor ForeColor() const { return mForeColor; }
    void ForeColor(OleColor New_ForeColor);
    bool HandPointer() const { return mHandPointer; }
    void HandPointer(bool New_HandPointer);
    ui::HWND hwnd() const { return hWnd(); }
    OleColor MaskColor() const { return mMaskColor; }
    void MaskColor(OleColor New_MaskColor);
    PicturePtr MouseIcon() const { return UserControl::MouseIcon(); }
    void MouseIcon(const PicturePtr& New_MouseIcon);
    std::int16_t MousePointer() const { return static_cast<std::int16_t>(UserControl::MousePointer()); }
    void MousePointer(std::int16_t New_MousePointer);
    const PicturePtr& Picture() const { return mPicture; }
    void Picture(const PicturePtr& New_Picture);
    std::int32_t PictureAlign() const { return mPictureAlign; }
    void PictureAlign(std::int32_t New_PictureAlign);
    std::int32_t PictureSize() const { return mPictureSize; }
    void PictureSize(std::int32_t New_PictureSize);
    const PicturePtr& PictureHover() const { return mPictureHover; }
    void PictureHover(const PicturePtr& New_PictureHover);
    bool ShowFocusRect() const { return mShowFocusRect; }
    void ShowFocusRect(bool New_ShowFocusRect);
    bool UseMaskColor() const { return mUseMaskColor; }
    void UseMaskColor(bool New_UseMaskColor);
    bool Value() const { return mValue; }
    void Value(bool New_Value);

    // Host handlers.
    // A push button named by its caption; in check-box mode it is checkable and checked by Value.
    ui::AccessibleInfo Accessible() const override;
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(ui::PropertyBag& PropBag) override;
    void WriteProperties(ui::PropertyBag& PropBag) override;
    void Resize() override;
    void Paint() override;
    void AmbientChanged(const std::string& PropertyName) override;
    void Terminate() override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void DblClick() override;
    void KeyDown(std::int16_t KeyCode, std::int16_t Shift) override;
    void KeyUp(std::int16_t KeyCode, std::int16_t Shift) override;
    void AccessKeyPress(std::int16_t KeyAscii) override;
    void GotFocus() override;
    void LostFocus() override;

    // The window message hook.
    int FindHook(ui::HWND hWnd, bool forAdd) const;
    int HookWindow(ui::HWND hWnd);
    void HookMessage(ui::HWND hWnd, std::int32_t uMsg, int When);
    void UnhookWindow(ui::HWND hWnd);
    void UnhookAll();

    // The access key a caption marks with "&" ("&&" is a literal ampersand), in lower case;
    // empty when there is none.
    static std::string AccessKeyOf(const std::string& caption);

    bool IsFunctionExported(const std::string& FunctionName, const std::string& ModuleName);
    void TrackMouseLeave(ui::HWND hWnd);

    // The paint entry: gathers the look once and hands it to the style's renderer and the caption step.
    void Redraw();
    // A bitmap becomes an opaque grey copy; an icon keeps its transparent parts. The whole picture is
    // scaled to width x height (-1: its own size). False when there was nothing to draw.
    static bool DrawGreyPicture(gdi::Dc& hDC, const gdi::Picture& handle, int x, int y, int width,
                                int height);

  private:
    friend struct btTestAccess; // tests set up and read the members below through it

    // Painting (btPaint.cpp, btCaption.cpp; the renderers in styles/).
    ButtonLook GatherLook();
    CaptionLayout LayOutCaption();
    void BuildRegion();
    void SetStyleColors();
    void ClearToContainerColour();
    static void DrawCaptionAndPicture(gdi::Dc& dc, const ButtonLook& look);

    void SetAccessKeys();
    void StartRunMode();
    void LoadHandCursor();
    void ProbeMouseTracking();
    void InstallHooks();
    void SetHandCursor();
    HookRecord& RecordOf(ui::HWND hWnd);

    // Property backing.
    OleColor mBackColor = 0;
    std::int32_t mButtonStyle = 0;
    std::string mCaption;
    std::int32_t mCaptionAlign = 1;
    bool mCheckBoxMode = false;
    bool mEnabled = true;
    OleColor mForeColor = 0;
    bool mHandPointer = false;
    OleColor mMaskColor = 0xE0E0E0;
    PicturePtr mPicture;
    std::int32_t mPictureAlign = 1;
    std::int32_t mPictureSize = 0;
    PicturePtr mPictureHover;
    bool mShowFocusRect = false;
    bool mUseMaskColor = false;
    bool mValue = false;

    // State (names used throughout input, hook and painting).
    std::int32_t mState = 0; // 0 normal, 1 hot, 2 down (pressed or checked)
    bool mLeftDown = false;
    bool mHover = false;
    bool mHasFocus = false;
    bool mSpaceDown = false;
    bool mDisplayAsDefault = false;
    bool mParentActive = false;
    ui::HWND mParentHwnd = 0;
    bool mIsNT = true;
    ui::HCURSOR mHandCursor = 0;
    bool mTrackOK = false;
    bool mTrackUser32 = false;
    std::int32_t mPicWidth = 0;
    std::int32_t mPicHeight = 0;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    gdi::RECT mClientRect{};
    gdi::RECT mCaptionRect{};
    gdi::Region mRegion;
    std::int16_t mLastButton = 0;
    std::int16_t mLastShift = 0;
    float mLastX = 0;
    float mLastY = 0;
    gdi::Font mFont;

    // Hook tables.
    std::vector<HookRecord> mHooks;
};

} // namespace kestrin
